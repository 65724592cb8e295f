/*
 * Answers questions about the parking slots by scanning their list, and changes them on level
 * load, unlock, tap and restore. The free-slot search, the counts and IsFull share the IsUsable
 * test, so they agree on which slots are in play. A tap is found by a physics ray in Update and
 * goes to RequestAdsParkingSlot, which opens the slot once the payment succeeds. Listeners hear of
 * changes through the two static events.
 */
#include "gameplay/ParkingLotManager.h"

#include "data/CostConfig.h"
#include "data/UserGameMatchLogDatas.h"
#include "gameplay/BusManager.h"
#include "gameplay/BusObject.h"
#include "gameplay/Passenger.h"
#include "gameplay/CoreGameManager.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "shell/GameManager.h"

engine::Event<int> ParkingLotManager::OnParkingLotOpen;
engine::Event<int> ParkingLotManager::OnParkinglotAvaibleChange;

namespace {

const char* const kParkSlotPlacement = "Booster_ParkSlot";

bool Shown(const ParkingLot& slot) {
    return slot.gameObject()->activeInHierarchy();
}

}  // namespace

bool ParkingLotManager::IsUsable(const ParkingLot& slot) {
    return slot.IsAvaible && !slot.IsVipSlot() && Shown(slot);
}

bool ParkingLotManager::TryGetFreeSlot(ParkingLot*& result) const {
    result = nullptr;
    for (const auto& ref : ParkingLots) {
        ParkingLot* slot = ref.Get();
        if (!slot || slot->HasBus() || !IsUsable(*slot)) continue;
        result = slot;
        return true;
    }
    return false;
}

int ParkingLotManager::RestAvaibleParkinglot() const {
    int rest = 0;
    for (const auto& ref : ParkingLots) {
        const ParkingLot* slot = ref.Get();
        if (slot && !slot->HasBus() && IsUsable(*slot)) ++rest;
    }
    return rest;
}

// Occupied slots count here, unlike in RestAvaibleParkinglot; IsFull needs this number for its
// comparison.
int ParkingLotManager::TotalParkinglotAvaible() const {
    int total = 0;
    for (const auto& ref : ParkingLots) {
        const ParkingLot* slot = ref.Get();
        if (slot && IsUsable(*slot)) ++total;
    }
    return total;
}

// Looks at hidden, closed and VIP slots as well, so a vehicle in the helicopter's slot also keeps
// the board from counting as empty.
bool ParkingLotManager::IsAllFree() const {
    for (const auto& ref : ParkingLots) {
        if (ref && ref->HasBus()) return false;
    }
    return true;
}

bool ParkingLotManager::IsFull() const {
    int blocked = 0;
    for (const auto& ref : ParkingLots) {
        const ParkingLot* slot = ref.Get();
        if (!slot || !IsUsable(*slot)) continue;
        const BusObject* bus = slot->BusObject.Get();
        // A vehicle blocks its slot once it has arrived and still has seats left. One still
        // driving in may yet take passengers, and a filled one is due to leave, so neither counts:
        // with 4 usable slots, 3 waiting vehicles and 1 driving give 3, and the board is not full.
        if (bus && bus->BusStates == BusObject::BusState::Arrived && bus->Seat < bus->Slot) ++blocked;
    }
    // With no usable slot at all both sides are 0 and the answer is true.
    return blocked == TotalParkinglotAvaible();
}

ParkingLot* ParkingLotManager::VipSlot() const {
    for (const auto& ref : ParkingLots) {
        if (ref && ref->IsVipSlot()) return ref.Get();
    }
    return nullptr;
}

void ParkingLotManager::SetActiveAdsSlot(bool isActive) {
    for (const auto& ref : ParkingLots) {
        ParkingLot* slot = ref.Get();
        if (!slot || !slot->IsAdsSlot()) continue;
        slot->gameObject()->SetActive(isActive);
        // Closed whether shown or hidden, so a slot opened in one level does not stay open in the
        // next.
        slot->Close();
    }
}

void ParkingLotManager::OnLoadLevel(const GameplayLevelConfigs* /*levelConfig*/, LevelType type) {
    if (ParkingLot* vip = VipSlot()) vip->gameObject()->SetActive(false);
    const bool normal = type == LevelType::NORMAL;
    // Ads slots appear in the normal mode alone; for other level types they are hidden and the
    // whole lot moves to the daily pivot.
    SetActiveAdsSlot(normal);
    const engine::Ref<engine::Transform>& pivot = normal ? NormalPivot : DailyPivot;
    if (Parent && pivot) Parent->SetPosition(pivot->position());
}

void ParkingLotManager::Clear() {
    for (const auto& ref : ParkingLots) {
        ParkingLot* slot = ref.Get();
        if (!slot) continue;
        slot->ReleaseParklot();
        // Slots without the ads flag keep their open state; they are just emptied.
        if (slot->IsAdsSlot()) slot->Close();
    }
}

void ParkingLotManager::UnlockFirstParkingSlotIfCan() {
    for (std::size_t i = 0; i < ParkingLots.size(); ++i) {
        ParkingLot* slot = ParkingLots[i].Get();
        if (!slot || !slot->IsAdsSlot() || slot->IsAvaible || !Shown(*slot)) continue;
        slot->Open();
        // Sent after Open, which has already announced the new free count, so a listener finds the
        // slot open.
        OnParkingLotOpen.Invoke(static_cast<int>(i));
        return;
    }
}

void ParkingLotManager::UnlockAllParkingSlotIfCan() {
    for (std::size_t i = 0; i < ParkingLots.size(); ++i) {
        ParkingLot* slot = ParkingLots[i].Get();
        // Same conditions as the single unlock, but the loop goes on, so the event is raised once
        // for each slot opened.
        if (!slot || !slot->IsAdsSlot() || slot->IsAvaible || !Shown(*slot)) continue;
        slot->Open();
        OnParkingLotOpen.Invoke(static_cast<int>(i));
    }
}

void ParkingLotManager::RequestAdsParkingSlot(ParkingLot* slot) {
    if (!slot) return;
    const CostConfig cost(CostType::ADS, 0, 0);
    GameManager::OnButtonClicked.Invoke(kParkSlotPlacement);
    // Named from the wallet before the payment: paying may spend the last skip-ads ticket.
    const std::string costName = cost.GetCostNameNoLanguage();
    const std::string sink = LogMatch_BoosterUsage::HelperGetSink(cost.type);
    // The payment may finish after the slot is gone, so the callback looks it up again and then
    // does nothing.
    engine::Ref<ParkingLot> target(slot);
    cost.Use(kParkSlotPlacement, [target, costName, sink](bool success) {
        ParkingLot* opened = target.Get();
        if (!success || !opened) return;
        opened->Open();
        if (CoreGameManager* core = CoreGameManager::Instance())
            core->InformUseBoosting(costName, LogMatch_BoosterUsage::Reason_BoostGamer, sink);
    });
}

void ParkingLotManager::Update() {
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    // Reacting to the start of the touch gives one request per tap, not one per frame while the
    // finger rests.
    if (touch.phase != engine::TouchPhase::Began) return;
    // Touches on the UI belong to the UI; without this test, pressing a button drawn over a closed
    // slot would also request that slot.
    if (engine::EventSystem::current().IsPointerOverGameObject(touch.fingerId)) return;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::RaycastHit hit;
    const engine::Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y, 0});
    if (!engine::Physics::Raycast(ray, hit, kTapRayLength, engine::LayerMask::GetMask({"ParkingLot"})))
        return;
    ParkingLot* slot = hit.gameObject() ? hit.gameObject()->GetComponent<ParkingLot>() : nullptr;
    if (!slot || slot->IsAvaible || slot->IsVipSlot()) return;
    RequestAdsParkingSlot(slot);
}

void ParkingLotManager::LoadSnapshot(const GameSnapshot::StateSnapShot& state) {
    for (int id : state.ParkingSlotOpened) {
        // A negative id becomes a huge unsigned value and fails the bound, so it gives null just
        // like an id past the end.
        ParkingLot* slot = static_cast<std::size_t>(id) < ParkingLots.size() ? ParkingLots[id].Get() : nullptr;
        if (slot && !slot->IsAvaible) slot->Open();
    }
    ::BusManager* buses = ::BusManager::Instance();
    if (!buses) return;
    for (const auto& parked : state.BusParkedDatas) {
        ParkingLot* slot =
            static_cast<std::size_t>(parked.SlotID) < ParkingLots.size() ? ParkingLots[parked.SlotID].Get() : nullptr;
        // Tested before CreateBus, so no vehicle is made that has no place to stand.
        if (!slot || slot->HasBus()) continue;
        BusObject* bus = buses->CreateBus(parked.VehID, parked.ColorType);
        if (!bus) continue;
        bus->transform()->SetPositionAndRotation(slot->transform()->position(), slot->transform()->rotation());
        bus->IsClickable = false;
        bus->SetParkingLot(slot);
        for (int colour : parked.passengerInBus) {
            BusObject::BusSeat* seat = bus->GetEmptySeat();
            // Recorded riders beyond the vehicle's free seats are left out.
            if (!seat) break;
            seat->Seated = true;
            bus->IncreaseSeat();
            bus->AddPassenger(Passenger::Create(colour));
        }
        bus->OnParked();
    }
    // Counted after the loop, so the number takes in the vehicles just parked.
    OnParkinglotAvaibleChange.Invoke(RestAvaibleParkinglot());
}
