/*
 * Moves a passenger's borrowed visual by tweens, along its queue, to its vehicle and into its
 * seat. PassengerMoveToTargetBus builds the path and runs it through Move; the end of the walk
 * starts JumpOnBus, and the end of the jump runs the caller's callback and sits the figure down.
 * BusTarget and Seat must be set before that chain starts. The tween callbacks look their objects
 * up again, since passenger, visual or vehicle may be gone by then.
 */
#include "gameplay/Passenger.h"

#include "gameplay/BusObject.h"
#include "gameplay/PassengerAnim.h"
#include "gameplay/PassengerLevelMoveStrategy.h"
#include "gameplay/PassengerManager.h"
#include "gameplay/T_Ultis.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/ShortcutExtensions.h"

namespace {

// Walks this short or shorter are a shuffle on the spot: no walking animation.
constexpr float kMinAnimatedWalk = 0.05f;
constexpr float kJumpPower = 1.0f;
constexpr float kJumpSeconds = 0.2f;

BusObject::BusSeat* SeatAt(BusObject& bus, int index) {
    // A passenger without a reservation has index -1 and gets null here, so JumpOnBus aims at the
    // hood instead.
    if (index < 0 || index >= static_cast<int>(bus.Seats.size())) return nullptr;
    return bus.Seats[index].get();
}

}  // namespace

std::shared_ptr<Passenger> Passenger::Create(int colorType) {
    auto passenger = std::make_shared<Passenger>();
    passenger->ColorType = colorType;
    return passenger;
}

void Passenger::Move(std::vector<engine::Vector3> PosMove, float duration, std::function<void()> OnComplete) {
    // An older walk left running would pull the visual against the new one.
    KillTween();
    ::PassengerAnim* visual = PassengerAnim.Get();
    // Without a visual no walk starts and OnComplete is not called.
    if (!visual) return;
    IsMoving = true;
    visual->ChangeColor(ColorType);
    if (duration > kMinAnimatedWalk) visual->Run();
    // A strong pointer held by the tween would keep a dropped passenger alive until the walk ends.
    std::weak_ptr<Passenger> weak = weak_from_this();
    tweenCache = engine::DOPath(visual->transform(), std::move(PosMove), duration, engine::PathType::Linear)
                     .SetLookAt(0.01f)
                     .SetEase(engine::Ease::Linear)
                     .SetId(visual->GetInstanceID())
                     .OnComplete([weak, onComplete = std::move(OnComplete)] {
                         auto self = weak.lock();
                         if (!self) return;
                         if (auto* anim = self->PassengerAnim.Get()) anim->Idle();
                         // Cleared before the callback, which may start another walk and set it
                         // again.
                         self->IsMoving = false;
                         if (onComplete) onComplete();
                     });
}

void Passenger::KillTween() {
    // Move and JumpOnBus tag their tweens with the visual's instance id, which finds them here;
    // the stored handle still works once the visual is gone.
    if (::PassengerAnim* visual = PassengerAnim.Get()) engine::DOTween::Kill(visual->GetInstanceID());
    tweenCache.Kill();
}

void Passenger::PassengerMoveToTargetBus(float speed, std::function<void()> onMoveCompleted) {
    BusObject* bus = BusTarget.Get();
    ::PassengerAnim* visual = PassengerAnim.Get();
    if (!bus || !visual) return;
    const engine::Vector3 from = visual->transform()->position();
    std::vector<engine::Vector3> points;
    if (PassengerLevelMoveStrategy* queue = moveStrategy.Get();
        queue && queue->PickPoint && queue->MidPoint) {
        const engine::Vector3 pick = queue->PickPoint->position();
        const engine::Vector3 mid = queue->MidPoint->position();
        if (T_Ultis::IsTwoPointPerpendicular(from, visual->transform()->forward(), pick, mid))
            points.push_back(mid);
        points.push_back(pick);
    }
    points.push_back(bus->GetHoodPosition());

    std::vector<engine::Vector3> walked = {from};
    walked.insert(walked.end(), points.begin(), points.end());
    // The start point counts towards the length although the tween does not receive it: 10 units
    // to the pick point and 20 to the hood at speed 30 take 1 second. A speed of 0 or less gives a
    // duration of 0.
    const float duration = speed > 0.0f ? T_Ultis::GetTotalDistance(walked) / speed : 0.0f;
    std::weak_ptr<Passenger> weak = weak_from_this();
    Move(std::move(points), duration, [weak, done = std::move(onMoveCompleted)] {
        auto self = weak.lock();
        if (!self) return;
        self->JumpOnBus([weak, done] {
            if (done) done();
            auto seated = weak.lock();
            if (seated && seated->PassengerAnim) seated->PassengerAnim->Sit();
        });
    });
}

void Passenger::JumpOnBus(std::function<void()> OnCompleted) {
    KillTween();
    BusObject* bus = BusTarget.Get();
    ::PassengerAnim* visual = PassengerAnim.Get();
    if (!bus || !visual) return;
    // The passenger joins the riders at take-off, not at landing. shared_from_this needs a
    // shared_ptr owner, which Create provides.
    bus->AddPassenger(shared_from_this());

    engine::Transform* body = visual->transform();
    BusObject::BusSeat* seat = SeatAt(*bus, Seat);
    engine::Transform* anchor = seat && seat->Trans ? seat->Trans.Get() : nullptr;
    const engine::Vector3 target = anchor ? anchor->position() : bus->GetHoodPosition();
    if (anchor) body->SetRotation(engine::Quaternion::LookRotation(anchor->forward()));
    // Keeps the world position while changing parent, so the jump starts where the walk ended and
    // the figure then travels with the vehicle.
    if (bus->PassengerContainer) body->SetParent(bus->PassengerContainer.Get(), true);

    engine::Ref<BusObject> vehicle(bus);
    const int seatIndex = Seat;
    tweenCache = engine::DOJump(body, target, kJumpPower, 1, kJumpSeconds)
                     .SetEase(engine::Ease::OutQuad)
                     .SetId(visual->GetInstanceID())
                     .OnComplete([vehicle, seatIndex, done = std::move(OnCompleted)] {
                         if (BusObject* arrived = vehicle.Get())
                             arrived->OnTakeSeatVisual(SeatAt(*arrived, seatIndex));
                         if (done) done();
                     });
}

void Passenger::Release() {
    ::PassengerAnim* visual = PassengerAnim.Get();
    if (!visual) {
        PassengerAnim = nullptr;
        return;
    }
    // Must come before the reference is cleared, because KillTween takes the tween id from the
    // visual. A tween left alive would go on moving a figure already returned to the pool.
    KillTween();
    PassengerAnim = nullptr;
    PassengerManager::ReleaseVisual(visual);
}
