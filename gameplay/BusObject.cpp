/*
 * Runs one vehicle from a tap to its departure. A tap sweeps the vehicle's box forward: a board
 * edge ahead leads to a drive into a free slot, another vehicle to a short bump and return. The
 * slot is taken when the drive starts, and the arrival is announced when its tween ends.
 * Passengers reserve seats and later report that they sit; the last report starts the drive off
 * the board. BusStates and IsClickable decide whether a tap counts, and Init must run first
 * because the sweep uses the box size it measures.
 */
#include "gameplay/BusObject.h"

#include <cmath>

#include "gameplay/BoundObject.h"
#include "gameplay/BusManager.h"
#include "gameplay/ParkingLot.h"
#include "gameplay/ParkingLotManager.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/SoundManager.h"

float BusObject::BusSpeed = 45.0f;
const engine::Vector3 BusObject::OutMapPos(34.5f, 1.359f, 2.2f);

namespace {

constexpr float kLookAheadDistance = 100.0f;
constexpr float kBumpSeconds = 0.15f;
// Both look-ahead values are a share of the path, so the vehicle faces a point just in front of
// it; the larger departure value turns it into a corner slightly sooner.
constexpr float kDriveInLookAhead = 0.001f;
constexpr float kDepartureLookAhead = 0.01f;

// Adds the gaps between neighbouring points, so an empty or one-point path gives 0. Points
// (0,0,0), (3,0,0) and (3,0,4) give 3 + 4 = 7.
float PathLength(const std::vector<engine::Vector3>& path) {
    float length = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) length += engine::Vector3::Distance(path[i - 1], path[i]);
    return length;
}

void PlaySound(std::string_view name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play(name);
}

}  // namespace

void BusObject::Init() {
    if (isInited) return;
    isInited = true;
    IsClickable = true;
    OriginScale = transform()->localScale();
    PassengersInBus.clear();
    Seats.clear();
    // Measured once here: a later change of scale does not reach the sweeps, the bump or the top
    // position.
    if (boxCollider) BusBoxSize = engine::Vector3::Scale(boxCollider->size(), transform()->lossyScale());
    for (const auto& anchor : SeatConfigs)
        Seats.push_back(std::make_unique<BusSeat>(BusSeat{anchor, true, false}));
    if (RGBSmoke) RGBSmoke->SetActive(false);
    if (NormalSmoke) NormalSmoke->SetActive(true);
    goSeats.clear();
    if (gameObject()->childCount() == 0) return;
    for (engine::Renderer* mesh :
         gameObject()->GetChild(0)->GetComponentsInChildren<engine::Renderer>(true)) {
        engine::GameObject* visual = mesh->gameObject();
        // Searching backwards from position 0 can match only at the start of the name. The
        // matching objects stay hidden until ShowSeats.
        if (visual->name().rfind("Seat", 0) != 0) continue;
        goSeats.emplace_back(visual);
        visual->SetActive(false);
    }
}

// Without a collider this reports no hit, which a tap takes as nothing ahead and IsMoveable as a
// clear way.
bool BusObject::SweepAhead(engine::RaycastHit& hit, engine::LayerMask mask) const {
    if (!boxCollider) return false;
    const engine::OrientedBox box = boxCollider->worldBox();
    return engine::Physics::BoxCast(box.center, BusBoxSize * 0.5f, transform()->forward(), hit,
                                    transform()->rotation(), kLookAheadDistance, mask);
}

void BusObject::PerformBoxRaycast() {
    // Only a vehicle still standing on the board answers: one set down in the helicopter's slot
    // keeps its collider but is already being filled.
    if (!IsClickable || BusStates != BusState::Free) return;
    engine::RaycastHit hit;
    if (!SweepAhead(hit, engine::LayerMask::Everything())) {
        engine::Log::Info("No hit detected.");
        return;
    }
    BusManager* manager = BusManager::Instance();
    if (!manager) return;
    // While vehicles may not move, a tap can only pick one for the grab, and the first one picked
    // is kept.
    if (!manager->BusMoveable) {
        if (manager->IsGrabbingBus && !manager->BusGrabbed) manager->BusGrabbed = this;
        return;
    }
    engine::GameObject* hitObject = hit.gameObject();
    if (auto* edge = hitObject ? hitObject->GetComponentInParent<BoundObject>() : nullptr) {
        ParkingLot* slot = nullptr;
        ParkingLotManager* slots = ParkingLotManager::Instance();
        if (slots && slots->TryGetFreeSlot(slot)) {
            const engine::Vector3 position = transform()->position();
            // The first leg runs to the hit point on the edge at the vehicle's own height; the
            // edge's points then lead on to those of the slot.
            std::vector<engine::Vector3> path{position, {hit.point.x, position.y, hit.point.z}};
            for (const engine::Vector3& p : edge->ListMovePoint()) path.push_back(p);
            for (const engine::Vector3& p : slot->ParkingPoints()) path.push_back(p);
            MovePath(path);
            // The slot is claimed at departure, not on arrival, so the manager lists the vehicle
            // as parked while it is still driving.
            SetParkingLot(slot);
            PlaySound("ClickBus");
        }
    } else if (auto* blocker = hitObject ? hitObject->GetComponentInParent<BusObject>() : nullptr) {
        PlaySound("select_fail");
        const engine::Vector3 position = transform()->position();
        const float d = engine::Vector2::Distance({position.x, position.z}, {hit.point.x, hit.point.z});
        const engine::Vector3 f = transform()->forward();
        const float length = BusBoxSize.z;
        // Stops half a length short, so that the nose and not the centre reaches the hit distance.
        // With a hit 10 units ahead and a length of 4, the centre moves 8 and the contact point
        // lies at 10.
        const engine::Vector3 pos = position + f * d - f * (length / 2.0f);
        MoveToColliderBus(pos, pos + f * (length / 2.0f), blocker);
    }
    // The flag is true only if a drive began, since MovePath has already changed the state; a
    // bump, or an edge with no free slot, reports false.
    BusManager::OnBusStartMove.Invoke(this, BusStates != BusState::Free);
}

void BusObject::MovePath(const std::vector<engine::Vector3>& path) {
    PlaySound("BusEngine");
    // Taken out of the physics so that the sweeps of other vehicles pass through the one driving
    // away.
    if (boxCollider) boxCollider->SetEnabled(false);
    BusStates = BusState::Moving;
    Drive(path, kDriveInLookAhead, [this] { OnArrived(); });
}

void BusObject::Drive(const std::vector<engine::Vector3>& path, float lookAhead,
                      std::function<void()> arrived) {
    // The duration follows the length, which keeps the speed constant: 90 units at 45 a second
    // take 2 seconds.
    const float duration = PathLength(path) / BusSpeed;
    auto tween =
        engine::DOPath(transform(), path, duration).SetEase(engine::Ease::Linear).SetLookAt(lookAhead);
    if (arrived) tween.OnComplete(std::move(arrived));
}

void BusObject::OnArrived() {
    // The look-at leaves the vehicle facing along its last leg; the slot's rotation replaces that.
    // If the slot is gone, the facing stays.
    if (ParkingLot* slot = CurrentParkinglot.Get()) transform()->SetRotation(slot->transform()->rotation());
    OnParked();
    // Comes after OnParked, so listeners find the vehicle already in the state Arrived.
    if (BusManager* manager = BusManager::Instance()) BusManager::OnBusCome.Invoke(manager->BusParked());
}

// A null slot still lists the vehicle as parked and shows its seats, but leaves it with no current
// slot.
void BusObject::SetParkingLot(ParkingLot* slot) {
    if (BusManager* manager = BusManager::Instance()) manager->AddBusParked(this);
    if (slot) slot->Park(this);
    CurrentParkinglot = slot;
    ShowSeats();
}

void BusObject::OnParked() {
    BusStates = BusState::Arrived;
    if (ParkingLotManager* slots = ParkingLotManager::Instance())
        ParkingLotManager::OnParkinglotAvaibleChange.Invoke(slots->RestAvaibleParkinglot());
    RemoveDecorator();
}

void BusObject::MoveToColliderBus(const engine::Vector3& pos, const engine::Vector3& posCollide,
                                  BusObject* busCollide) {
    if (!IsClickable) return;
    // Blocks taps for the 0.3 seconds out and back. A second bump in between would take a halfway
    // position as home and leave the vehicle there.
    IsClickable = false;
    const engine::Vector3 home = transform()->position();
    // Held by Ref and looked up on contact, because the other vehicle may be gone by then.
    engine::Ref<BusObject> blocker(busCollide);
    engine::DOMove(transform(), pos, kBumpSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, home, blocker, posCollide] {
            if (BusObject* other = blocker.Get()) other->OnGetHit();
            if (BusManager* manager = BusManager::Instance()) manager->CollideAt(posCollide);
            engine::DOMove(transform(), home, kBumpSeconds).SetEase(engine::Ease::Linear).OnComplete([this] {
                IsClickable = true;
            });
        });
}

void BusObject::OnGetHit() {
    // Completing a running wobble runs its OnComplete, which restores the rest rotation. Reading
    // the rotation in mid-swing instead would make the tilt permanent.
    engine::DOTween::Kill(WobbleId(), true);
    const engine::Quaternion rest = transform()->localRotation();
    engine::Transform* t = transform();
    // The turns add up to 10 - 20 + 10 = 0 degrees over 0.5 seconds; setting the rest rotation at
    // the end removes any rounding left over.
    engine::DOTween::Sequence()
        .Append(engine::DOLocalRotate(t, {0, 0, 10}, 0.125f, engine::RotateMode::LocalAxisAdd))
        .Append(engine::DOLocalRotate(t, {0, 0, -20}, 0.25f, engine::RotateMode::LocalAxisAdd))
        .Append(engine::DOLocalRotate(t, {0, 0, 10}, 0.125f, engine::RotateMode::LocalAxisAdd))
        .SetId(WobbleId())
        .OnComplete([t, rest] { t->SetLocalRotation(rest); });
}

bool BusObject::IsMoveable() const {
    engine::RaycastHit hit;
    return !SweepAhead(hit, engine::LayerMask::GetMask({"BusObject"}));
}

// A seat is reserved the moment it is handed out, so the next caller gets another one, or null
// when none is left. The pointer stays valid because each seat is allocated separately and Seats
// is filled only in Init.
BusObject::BusSeat* BusObject::GetEmptySeat() {
    for (auto& seat : Seats) {
        if (!seat->IsEmpty) continue;
        seat->IsEmpty = false;
        return seat.get();
    }
    return nullptr;
}

void BusObject::AddPassenger(std::shared_ptr<Passenger> passenger) {
    PassengersInBus.push_back(std::move(passenger));
}

void BusObject::OnTakeSeatVisual(BusSeat* seat) {
    if (seat) seat->Seated = true;
    PlaySound("GetIn");
    // Seated decides here, not IsEmpty: a reserved seat whose passenger is still walking holds the
    // vehicle back. With 4 seats, the third passenger's report returns here and the fourth goes
    // on.
    for (const auto& s : Seats)
        if (!s->Seated) return;
    // A repeated report must not start a second departure.
    if (isFullSlot) return;
    isFullSlot = true;
    std::vector<engine::Vector3> path{transform()->position()};
    if (ParkingLot* slot = CurrentParkinglot.Get()) path.push_back(slot->ParkingPoints().front());
    path.push_back(OutMapPos);
    BusManager::OnBusFullSeat.Invoke(this);
    PlaySound("BusFullSeat");
    PlaySound("BusEngine");
    // No completion is passed, so the end of this drive does not put the vehicle away;
    // DelayDisable and DestroySelf do that.
    Drive(path, kDepartureLookAhead, nullptr);
    if (RGBSmoke) RGBSmoke->SetActive(true);
    if (NormalSmoke) NormalSmoke->SetActive(false);
}

engine::Vector3 BusObject::GetHoodPosition() const {
    return Hood ? Hood->position() : transform()->position();
}

engine::Vector3 BusObject::GetTopPosition() const {
    // Uses the full box height along the vehicle's own up axis, so the point follows a tilt.
    return transform()->position() + transform()->up() * BusBoxSize.y;
}

void BusObject::ShowSeats() {
    for (const auto& visual : goSeats)
        if (visual) visual->SetActive(true);
}

void BusObject::RemoveDecorator() {
    for (const auto& decoration : RemoveableObject)
        if (decoration) decoration->SetActive(false);
}

// An id without a material leaves the present colour. The renderers share the manager's material
// instead of each getting a copy.
void BusObject::ChangeColor(int colorType) {
    BusManager* manager = BusManager::Instance();
    const auto material = manager ? manager->MaterialOf(colorType) : nullptr;
    if (!material) return;
    for (const auto& renderer : MeshColors)
        if (renderer) renderer->SetSharedMaterial(material);
}

engine::Task<> BusObject::DelayDisable(float delayTime) {
    co_await engine::Delay(delayTime, engine::GetCancellationTokenOnDestroy(this));
    ReleaseBus();
}

void BusObject::ReleaseBus() {
    for (const auto& passenger : PassengersInBus)
        if (passenger) passenger->Release();
    // Emptied after the release, so that a second call, as when DestroySelf follows DelayDisable,
    // releases no passenger twice.
    PassengersInBus.clear();
    gameObject()->SetActive(false);
}

void BusObject::DestroySelf() {
    ReleaseBus();
    engine::Destroy(gameObject());
}
