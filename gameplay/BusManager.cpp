/*
 * Builds a level's vehicles and garages, scales and frames them, then runs them through taps,
 * parking and departure. OnLoadLevel expects Clear to have run, since it empties only the vehicle
 * list and destroys nothing. CreateBus enters a vehicle in BusObjects, while the separate parked
 * list gains and loses it through AddBusParked and RemoveBusParked, which announce the new count.
 * The booster works in two halves joined by a static callback: OnFreeBus picks vehicles and
 * announces a position, and FinishFreeBus fills them when the callback runs.
 */
#include "gameplay/BusManager.h"

#include <algorithm>
#include <cmath>

#include "gameplay/ColorGenerator.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/D_R_LimitColorRemap.h"
#include "gameplay/IngameBoosterHandler.h"
#include "gameplay/ParkingLot.h"
#include "gameplay/PassengerManager.h"
#include "gameplay/T_Ultis.h"
#include "gameplay/TransformConverter.h"
#include "gameplay/VehConfigs.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/ui/EventSystem.h"
#include "shell/DeveloperBuild.h"
#include "shell/GameUtils.h"

engine::Event<const BusManager::BusList&> BusManager::OnBusCome;
engine::Event<BusObject*, bool> BusManager::OnBusStartMove;
engine::Event<BusObject*> BusManager::OnBusFullSeat;
engine::Event<engine::Vector3> BusManager::onBoosterFreeBus;
engine::Event<int> BusManager::onBusParkedChange;

namespace {

constexpr float kFreeBusWaitSeconds = 1.0f;

std::string PositionText(const engine::Vector3& p) {
    return TransformConverter::Vector3ToString(p.x, p.y, p.z);
}

std::string RotationText(const engine::Quaternion& q) {
    return TransformConverter::QuaternionToString(q.x, q.y, q.z, q.w);
}

}  // namespace

void BusManager::Init() {
    if (FXManager) FXManager->InitPool();
}

void BusManager::OnEnable() {
    // Static events outlive the scene, so the handler is registered under this object and taken
    // off again in OnDisable; otherwise it could call into a dead manager.
    OnBusFullSeat.Add(this, [this](BusObject* bus) { OnFullSeat(bus); });
}

void BusManager::OnDisable() {
    OnBusFullSeat.Remove(this);
}

void BusManager::OnDestroy() {
    // The fly-in callback is this manager's; a static must not outlive it (nor the run).
    IngameBoosterHandler::onCompleteCarBoosterAnimDone = nullptr;
    MonoSingleton<BusManager>::OnDestroy();
}

void BusManager::Start() {
    cam = engine::Camera::main();
}

engine::Camera* BusManager::MainCamera() {
    if (!cam) cam = engine::Camera::main();
    return cam.Get();
}

// ---------------------------------------------------------------- building the level

void BusManager::OnLoadLevel(const GameplayLevelConfigs& levelConfig, LevelType type, bool isSnapshot) {
    // Taken before any fitting, since the phone branch of ResizeCameraBound puts the camera back
    // here.
    if (engine::Camera* camera = MainCamera()) camOriginPos = camera->transform()->position();
    // Vehicle ids restart at 0 with the level; vehicles pushed by garages later go on counting
    // from there.
    BUS_COUNT = 0;
    isDoingShuffer = false;
    BusObjects.clear();
    // Must run before the records are read: a garage colours its label from these materials during
    // Init.
    SetupMaterial();
    BusMoveable = true;
    // Records hold world positions, so the vehicles are placed and measured at scale 1; the scale
    // set further down then moves and enlarges them together about this object's position.
    SetScale(1.0f);
    engine::Bounds box(engine::Vector3::zero, engine::Vector3::zero);
    for (const GameplayLevelConfigs::ParkingConfig& record : levelConfig.ParkingConfigs) {
        engine::GameObject* placed = nullptr;
        if (record.G) {
            const VehConfig* entry =
                VehConfigs::Instance()
                    ? VehConfigs::Instance()->GetVehById(GameplayLevelConfigs::ID_VEH_GARAGE)
                    : nullptr;
            placed = entry ? Spawn(entry->Template) : nullptr;
            if (auto* garage = placed ? placed->GetComponent<BusGarage>() : nullptr) {
                garage->Init(record.ListVehType, record.ListColorType);
                Garages.emplace_back(garage);
            }
        } else if (BusObject* bus = CreateBus(record.VehType, record.ColorType)) {
            placed = bus->gameObject();
        }
        if (!placed) continue;
        placed->transform()->SetPositionAndRotation(record.Pos, record.Rotation);
        box.Encapsulate(T_Ultis::GetBounds(placed));
    }
    const float r = ResizeCameraBound(box);
    // The distance of the ratio from 1 counts in both directions: with scaleFactor 1.1, ratios 0.5
    // and 1.5 both give 0.5 * 0.4 + 1.1 = 1.3, and a ratio of 1 gives 1.1.
    SetScale(std::fabs(1.0f - r) * 0.4f + scaleFactor);
    DoubleCheckBusOutside();
    // Snapshot records carry the colours the vehicles had when saved (see GetFreeBusToRawConfig),
    // so the limit is not applied to them a second time.
    if (type != LevelType::NORMAL && !isSnapshot) ApplyColorLimit();
}

void BusManager::ApplyColorLimit() {
    auto remap = std::make_shared<D_R_LimitColorRemap>();
    std::vector<int> colors;
    // A dead reference still adds a 0, which keeps colors and BusObjects aligned by index for the
    // loop that writes the results back.
    for (const auto& bus : BusObjects) colors.push_back(bus ? bus->ColorType : 0);
    remap->BusRemap(colors);
    for (std::size_t i = 0; i < BusObjects.size(); ++i) {
        if (BusObject* bus = BusObjects[i].Get()) {
            bus->ColorType = colors[i];
            bus->ChangeColor(colors[i]);
        }
    }
    std::vector<std::vector<int>*> queues;
    // The garages' own queues are passed by pointer so that the remap can rewrite them in place,
    // with the map left by BusRemap; hence the vehicles come first and the labels are recoloured
    // last.
    for (const auto& garage : Garages)
        if (garage) queues.push_back(&garage->ColorType);
    D_R_LimitColorRemap::RemapGarageColors(remap->GetMap(), queues);
    for (const auto& garage : Garages)
        if (garage) garage->SetGarageNextVehicleColor();
    BusRemapper = std::move(remap);
}

engine::GameObject* BusManager::Spawn(const std::string& templatePath) {
    auto prototype = engine::Assets::Get<engine::Template>(templatePath);
    if (!prototype) {
        engine::Log::Error("The vehicle template " + templatePath + " cannot be read.");
        return nullptr;
    }
    return prototype->Instantiate(gameObject());
}

BusObject* BusManager::CreateBus(int vehID, int colorType) {
    const auto catalogue = VehConfigs::Instance();
    const VehConfig* entry = catalogue ? catalogue->GetVehById(vehID) : nullptr;
    if (!entry) {
        engine::Log::Error("The vehicle catalogue has no vehicle type " + std::to_string(vehID) + ".");
        return nullptr;
    }
    engine::GameObject* copy = Spawn(entry->Template);
    auto* bus = copy ? copy->GetComponent<BusObject>() : nullptr;
    if (!bus) {
        if (copy) engine::DestroyImmediate(copy);
        engine::Log::Error("The template " + entry->Template + " of vehicle type " + std::to_string(vehID) +
                           " has no BusObject.");
        return nullptr;
    }
    bus->ColorType = colorType;
    bus->ChangeColor(colorType);
    bus->VehID = vehID;
    // Numbering comes after the checks, so a failed creation uses up no id.
    bus->SetBusID(BUS_COUNT++);
    BusObjects.emplace_back(bus);
    return bus;
}

void BusManager::SetScale(float scale) {
    transform()->SetLocalScale({scale, scale, scale});
}

// ---------------------------------------------------------------- camera fit

float BusManager::ResizeCameraBound(const engine::Bounds& box) {
    engine::Camera* camera = MainCamera();
    if (!camera) return 1.0f;
    const float aspect = camera->aspect();
    // Example for a phone with aspect 0.5 and a field size of 40: extents x 18 and z 15 need
    // max(18, 15 / 0.5) = 30, so the camera size is min(30, 40) = 30 and the result 30 / 40 =
    // 0.75, which OnLoadLevel turns into a scale of 0.25 * 0.4 + 1.1 = 1.2.
    const float need = std::max(box.extents.x, box.extents.z / aspect);
    const float field = GetBusBoundSize();
    if (T_Ultis::IsTablet()) {
        camera->SetOrthographicSize(std::max({need, kPhoneCameraSize, field}));
        camera->transform()->SetPosition(kTabletCameraPosition);
    } else {
        // The lower limit wins: a need under 22 gives 22 even on a smaller field, and only larger
        // needs are capped by the field.
        camera->SetOrthographicSize(need < kPhoneCameraSize ? kPhoneCameraSize : std::min(need, field));
        camera->transform()->SetPosition(camOriginPos);
    }
    // A scene without a field mesh has nothing to compare the board with: the plain scale.
    return field > 0.0f ? need / field : 1.0f;
}

float BusManager::GetBusBoundSize() {
    engine::Camera* camera = MainCamera();
    const engine::Renderer* field = (T_Ultis::IsTablet() ? BusFieldWide : BusField).Get();
    engine::Bounds box =
        field ? field->bounds() : engine::Bounds(engine::Vector3::zero, engine::Vector3::zero);
    box.Encapsulate(engine::Vector3::zero);
    const float aspect = camera ? camera->aspect() : 1.0f;
    return std::max(box.size().x / 2.0f, box.size().z / 2.0f / aspect);
}

void BusManager::DoubleCheckBusOutside() {
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    // Restarts from the fixed size, 22 on a phone or 26 on a tablet, so what lasts from
    // ResizeCameraBound is the camera position and the ratio.
    camera->SetOrthographicSize(T_Ultis::IsTablet() ? kTabletCameraSize : kPhoneCameraSize);
    if (!T_Ultis::CheckBusOutside(BusObjects, camera)) return;
    // Replaces the scale OnLoadLevel has just computed, so the vehicles are tested again at the
    // new scale before the camera grows.
    SetScale(kOutsideScale);
    for (int step = 0; T_Ultis::CheckBusOutside(BusObjects, camera); ++step) {
        // Reached after 60 steps of 0.5, so a phone camera stops at 22 + 30 = 52 and a tablet one
        // at 56.
        if (step == kCameraGrowLimit) {
            engine::Log::Warning("A vehicle stays outside the camera's view at size " +
                                 std::to_string(camera->orthographicSize()) +
                                 "; the camera grows no further.");
            return;
        }
        camera->SetOrthographicSize(camera->orthographicSize() + kCameraGrowStep);
    }
}

// ---------------------------------------------------------------- colours

void BusManager::SetupMaterial() {
    CachedMaterial.clear();
    ColorGenerator::GenerateRandomColors(ColorGenerator::COUNT_MAX_COLOR_DEFAULT);
    for (const auto& [id, color] : *ColorGenerator::ColorConfigs) {
        // Each colour gets its own copy, because tinting BusMaterial itself would carry over to
        // the other colours.
        auto material = BusMaterial ? std::make_shared<engine::Material>(*BusMaterial)
                                    : std::make_shared<engine::Material>();
        material->SetColor(color);
        material->SetName("Bus " + std::to_string(id));
        CachedMaterial[id] = std::move(material);
    }
}

std::shared_ptr<engine::Material> BusManager::MaterialOf(int colorId) const {
    const auto it = CachedMaterial.find(colorId);
    return it == CachedMaterial.end() ? nullptr : it->second;
}

engine::Color BusManager::TryGetColor(int colorId) const {
    const auto material = MaterialOf(colorId);
    return material ? material->color() : engine::Color::white;
}

// ---------------------------------------------------------------- parked list and leaving

void BusManager::AddBusParked(BusObject* bus) {
    if (!bus || std::find(busParked.begin(), busParked.end(), bus) != busParked.end()) return;
    busParked.emplace_back(bus);
    std::stable_sort(busParked.begin(), busParked.end(),
                     [](const engine::Ref<BusObject>& a, const engine::Ref<BusObject>& b) {
                         // Highest seat count first, and stable: seats 2, 4, 4 become 4, 4, 2 with
                         // the two fours in their earlier order. Sorting happens on insertion
                         // only, so a later change of Seat does not move a vehicle by itself.
                         return (a ? a->Seat : 0) > (b ? b->Seat : 0);
                     });
    onBusParkedChange.Invoke(static_cast<int>(busParked.size()));
}

void BusManager::RemoveBusParked(BusObject* bus) {
    const auto it = std::find(busParked.begin(), busParked.end(), bus);
    // A vehicle not in the list causes no event, so a repeated removal changes nothing.
    if (it == busParked.end()) return;
    busParked.erase(it);
    onBusParkedChange.Invoke(static_cast<int>(busParked.size()));
}

void BusManager::OnFullSeat(BusObject* bus) {
    if (!bus) return;
    RemoveBusParked(bus);
    if (ParkingLot* slot = bus->CurrentParkinglot.Get()) slot->ReleaseParklot();
    bus->DelayDisable(2.0f).Forget();
}

BusManager::BusList BusManager::GetFreeBus() const {
    BusList free;
    for (const auto& bus : BusObjects)
        if (bus && bus->BusStates == BusObject::BusState::Free) free.push_back(bus);
    return free;
}

std::vector<GameSnapshot::BusParkedData> BusManager::GetBusParkedData() const {
    std::vector<GameSnapshot::BusParkedData> parked;
    for (const auto& ref : busParked) {
        const BusObject* bus = ref.Get();
        if (!bus) continue;
        GameSnapshot::BusParkedData data;
        for (const auto& passenger : bus->PassengersInBus)
            if (passenger) data.passengerInBus.push_back(passenger->ColorType);
        data.ColorType = bus->ColorType;
        data.SlotID = bus->CurrentParkinglot ? bus->CurrentParkinglot->ID : -1;
        data.VehID = bus->VehID;
        parked.push_back(std::move(data));
    }
    return parked;
}

std::vector<VD> BusManager::GetFreeBusToRawConfig() const {
    std::vector<VD> records;
    for (const auto& bus : GetFreeBus()) {
        const engine::Transform* t = bus->transform();
        // A free vehicle becomes a record with one type and one colour; the garages below store
        // their remaining queues, front first, with the flag set to true.
        records.push_back(VD{
            {bus->VehID}, PositionText(t->position()), RotationText(t->rotation()), {bus->ColorType}, false});
    }
    for (const auto& garage : Garages) {
        if (!garage) continue;
        const engine::Transform* t = garage->transform();
        records.push_back(VD{garage->VehType, PositionText(t->position()), RotationText(t->rotation()),
                             garage->ColorType, true});
    }
    return records;
}

void BusManager::Clear() {
    for (const auto& bus : BusObjects)
        if (bus) bus->DestroySelf();
    BusObjects.clear();
    // Listeners get two calls: the old parked count here, while the list is still filled, then 0
    // once it is empty.
    onBusParkedChange.Invoke(static_cast<int>(busParked.size()));
    for (const auto& bus : busParked)
        if (bus) bus->DestroySelf();
    busParked.clear();
    onBusParkedChange.Invoke(0);
    for (const auto& garage : Garages)
        if (garage) engine::Destroy(garage->gameObject());
    Garages.clear();
}

// ---------------------------------------------------------------- complete-bus booster

void BusManager::ShufferBus(float /*duration*/) {
    OnFreeBus();
}

void BusManager::OnFreeBus() {
    // One run at a time: the flag stays set until FinishFreeBus clears it, so each early exit
    // below has to reset it itself. Loading a level resets it too.
    if (isDoingShuffer) return;
    isDoingShuffer = true;
    if (busParked.empty()) {
        engine::Log::Error("Bus parked count = 0");
        isDoingShuffer = false;
        return;
    }
    // Only vehicles standing in their slot with a seat still to give can be filled: one still
    // driving in, or whose last passengers are already walking to it, would take the booster for
    // nothing (or never finish its fill).
    BusList candidates;
    for (const auto& bus : busParked)
        if (bus && bus->BusStates == BusObject::BusState::Arrived && bus->Seat < bus->Slot)
            candidates.push_back(bus);
    const int n = engine::Random::Range(1, 3);
    auto picked = GameUtils::GetRandomElements(&candidates, n);
    if (!picked || picked->empty()) {
        isDoingShuffer = false;
        return;
    }
    for (const auto& bus : *picked) {
        if (!bus || bus->Seat >= bus->Slot) {
            isDoingShuffer = false;
            return;
        }
    }
    BusList chosen = *picked;
    // Stored before the event below, so a listener that finishes its animation at once already
    // finds it. The callback holds a reference and its own copy of the list, because the manager
    // may be gone when it runs.
    IngameBoosterHandler::onCompleteCarBoosterAnimDone = [self = engine::Ref<BusManager>(this), chosen] {
        if (self) self->FinishFreeBus(chosen).Forget();
    };
    onBoosterFreeBus.Invoke(chosen.front()->transform()->position());
}

engine::Task<> BusManager::FinishFreeBus(BusList picked) {
    for (const auto& bus : picked) {
        // Seats are checked again, as passengers may have taken the last ones during the
        // animation.
        if (bus && bus->Seat < bus->Slot)
            if (PassengerManager* passengers = PassengerManager::Instance())
                passengers->PassengerMoveByVip(bus.Get());
    }
    co_await engine::Delay(kFreeBusWaitSeconds, engine::GetCancellationTokenOnDestroy(this));
    isDoingShuffer = false;
}

void BusManager::CollideAt(const engine::Vector3& position) {
    if (FXManager) FXManager->PlayAt(position);
}

// ---------------------------------------------------------------- input

void BusManager::Update() {
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    // Touches on the interface are dropped before the ray is cast, so a button does not also tap
    // the vehicle behind it.
    if (engine::EventSystem::current().IsPointerOverGameObject(touch.fingerId)) return;
    if (touch.phase != engine::TouchPhase::Began) return;
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    engine::RaycastHit hit;
    const engine::Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y, 0});
    if (!engine::Physics::Raycast(ray, hit, kTapRayLength, engine::LayerMask::GetMask({"BusObject"}))) return;
    // The collider may sit on a child of the vehicle, hence the search up the parents.
    if (auto* bus = hit.gameObject() ? hit.gameObject()->GetComponentInParent<BusObject>() : nullptr)
        bus->PerformBoxRaycast();
}

void BusManager::LateUpdate() {
    // Developer builds answer the debug keys; the players' builds never see them.
    if (!IsDeveloperBuild() || !engine::Input::GetKeyDown(engine::KeyCode::A)) return;
    if (CoreGameManager* core = CoreGameManager::Instance()) core->OnEndGameAction(EndGameStatus::WIN);
}
