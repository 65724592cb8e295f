/*
 * Runs one queue of passengers standing along a bent path, from the pick point over the corner to
 * the spawn point. OnTakePassenger and CreateSlots must come before LoadPassenger, which fills the
 * places from the waiting list. GetListPassengerHasBus assigns passengers to vehicles and shifts
 * the queue in data alone; PassengerMoveFW then brings the figures after it. A passenger leaving
 * the waiting list is held by its place and also recorded in PassengerMoved.
 */
#include "gameplay/PassengerLevelMoveStrategy.h"

#include <cmath>

#include "gameplay/BusObject.h"
#include "gameplay/Passenger.h"
#include "gameplay/PassengerManager.h"
#include "platform/core/Log.h"

using engine::Vector3;

void PassengerLevelMoveStrategy::OnTakePassenger(
    const std::vector<std::shared_ptr<Passenger>>& originPassenger) {
    Passengers = originPassenger;
}

int PassengerLevelMoveStrategy::PlacesOnLeg(float length, float spacing) {
    if (spacing <= 0.0f) return 0;
    // Halves go to the even number, so 2.5 places make 2 and 3.5 make 4.
    const double ratio = static_cast<double>(length) / static_cast<double>(spacing);
    double rounded = std::round(ratio);
    // std::round sends halves away from zero, 2.5 to 3, so they are rounded again at half size:
    // 2.5 / 2 = 1.25 rounds to 1 and doubles to 2.
    if (std::fabs(ratio - std::trunc(ratio)) == 0.5) rounded = 2.0 * std::round(ratio / 2.0);
    return rounded > 0.0 ? static_cast<int>(rounded) : 0;
}

void PassengerLevelMoveStrategy::CreateSlots() {
    PassengerSlots.clear();
    if (!PickPoint || !MidPoint || !SpawnPoint) return;
    const Vector3 points[] = {PickPoint->position(), MidPoint->position(), SpawnPoint->position()};
    for (int leg = 0; leg < 2; ++leg) {
        const Vector3 p = points[leg];
        const Vector3 q = points[leg + 1];
        const int count = PlacesOnLeg((q - p).magnitude(), spacing);
        const Vector3 dir = (q - p).normalized();
        // Places start at the leg's near end and face back towards it. A leg of 10 with spacing 2
        // gets 5 of them, at 0, 2, 4, 6 and 8; the corner at 10 is the first place of the next
        // leg, so it is not used twice.
        for (int i = 0; i < count; ++i) {
            auto slot = CreatePassengerSlot(p + dir * (spacing * static_cast<float>(i)), -dir);
            slot->InitPosition(points[2], points[1], points[0]);
            // This is the leg number, 0 or 1, not the position in the list, which IndexOf gives.
            slot->SlotID = leg;
            PassengerSlots.push_back(std::move(slot));
        }
    }
}

std::unique_ptr<PassengerSlot> PassengerLevelMoveStrategy::CreatePassengerSlot(
    const Vector3& pos, const Vector3& dirLookAt) const {
    auto slot = std::make_unique<PassengerSlot>();
    slot->Position = pos;
    slot->DirectionLookAt = dirLookAt;
    return slot;
}

void PassengerLevelMoveStrategy::LoadPassenger() {
    for (std::size_t k = 0; k < PassengerSlots.size(); ++k) {
        PassengerSlot& slot = *PassengerSlots[k];
        // Index 0 serves every place because loading erases that entry and the next waiting
        // passenger moves to the front.
        if (!Passengers.empty() && !slot.HasPassenger())
            LoadPassengerToSlot(slot, 0, true, static_cast<int>(k));
        slot.UpdatePassengerPosition(Passenger::PassengerSpeed);
    }
}

void PassengerLevelMoveStrategy::LoadPassengerToSlot(PassengerSlot& slot, int index, bool isLoadGame,
                                                     int currentPassengerLoadIndex) {
    if (Passengers.empty() || index < 0 || index >= static_cast<int>(Passengers.size())) return;
    std::shared_ptr<Passenger> passenger = Passengers[index];
    passenger->moveStrategy = this;
    slot.Passenger = passenger;
    PassengerMoved.push_back(passenger);
    Passengers.erase(Passengers.begin() + index);

    Vector3 position;
    if (isLoadGame) {
        const PassengerSlot& last = *PassengerSlots.back();
        // At load the figures start in a line behind the last place: with spacing 2, the passenger
        // for place 3 appears 6 units behind it.
        position =
            last.Position - last.DirectionLookAt * (static_cast<float>(currentPassengerLoadIndex) * spacing);
    } else {
        // Several passengers may enter the same place in one boarding before any figure has moved,
        // so the count keeps them apart: 0 puts the figure on the place, 1 puts it one spacing
        // behind.
        position =
            slot.Position - slot.DirectionLookAt * (static_cast<float>(slot.PassengerStackCount) * spacing);
    }
    if (PassengerManager* manager = PassengerManager::Instance())
        manager->CreatePassengerAnim(*passenger, position, FacingOf(slot));
    slot.PassengerStackCount += 1;
}

BusObject* PassengerLevelMoveStrategy::ChooseVehicle(const std::vector<engine::Ref<BusObject>>& vehicles,
                                                     const Passenger& passenger) {
    // When several vehicles fit, the first in list order wins.
    for (const auto& ref : vehicles) {
        BusObject* bus = ref.Get();
        if (bus && bus->ColorType == passenger.ColorType && bus->Seat < bus->Slot &&
            bus->BusStates == BusObject::BusState::Arrived)
            return bus;
    }
    return nullptr;
}

std::vector<std::shared_ptr<Passenger>> PassengerLevelMoveStrategy::GetListPassengerHasBus(
    const std::vector<engine::Ref<BusObject>>& vehicles, int slotIndex, bool checkNextPassenger) {
    std::vector<std::shared_ptr<Passenger>> boarded;
    PassengerSlot* place = SlotAt(slotIndex);
    if (!place) {
        engine::Log::Error("First slot null");
        return boarded;
    }
    BusObject* bus = place->Passenger ? ChooseVehicle(vehicles, *place->Passenger) : nullptr;
    while (bus && bus->Seat < bus->Slot) {
        std::shared_ptr<Passenger> passenger = place->Passenger;
        if (!passenger) break;
        boarded.push_back(passenger);
        bus->IncreaseSeat();
        BusObject::BusSeat* seat = bus->GetEmptySeat();
        passenger->Seat = -1;
        // The seat is kept as an index, found by comparing addresses.
        for (std::size_t i = 0; i < bus->Seats.size(); ++i) {
            if (bus->Seats[i].get() == seat) passenger->Seat = static_cast<int>(i);
        }
        passenger->BusTarget = bus;
        // The shift empties the last place and the refill then uses it; in the other order the
        // newcomer would replace a passenger still standing there.
        PassengerMoveForward(*place);
        LoadPassengerToSlot(*PassengerSlots.back(), 0, false, 0);
        if (!place->Passenger) continue;  // the queue is used up: the loop ends at its test
        // Without checkNextPassenger a call boards one passenger at most.
        if (!checkNextPassenger) break;
        // The next passenger may have another colour, so the vehicle is chosen anew: red, red,
        // blue can all board in one call when both vehicles wait with seats. No match gives null
        // and ends the loop.
        bus = ChooseVehicle(vehicles, *place->Passenger);
    }
    return boarded;
}

std::vector<std::shared_ptr<Passenger>> PassengerLevelMoveStrategy::PassengerMoveQueue(
    const std::vector<engine::Ref<BusObject>>& busObjects, int slotIndex, bool checkNextPassenger) {
    return GetListPassengerHasBus(busObjects, slotIndex, checkNextPassenger);
}

void PassengerLevelMoveStrategy::PassengerMoveForward(const PassengerSlot& fromSlot) {
    const int from = IndexOf(fromSlot);
    if (from < 0) return;
    const int last = static_cast<int>(PassengerSlots.size()) - 1;
    // Going from front to back, each place reads its successor before that one is overwritten: A,
    // B, C, D shifted from index 1 becomes A, C, D and an empty place. Passengers ahead of the
    // index stay put.
    for (int i = from; i < last; ++i) PassengerSlots[i]->Passenger = PassengerSlots[i + 1]->Passenger;
    PassengerSlots[last]->Passenger = nullptr;
}

bool PassengerLevelMoveStrategy::FirstSlotIsEmpty() const {
    // A queue without places counts as empty too.
    return PassengerSlots.empty() || !PassengerSlots.front()->HasPassenger();
}

void PassengerLevelMoveStrategy::PassengerMoveFW() {
    for (const auto& slot : PassengerSlots) {
        // Newcomers no longer need stacking once the figures are sent to their places, so the next
        // boarding starts again from 0.
        slot->PassengerStackCount = 0;
        slot->UpdatePassengerPosition(Passenger::PassengerSpeed);
    }
}

PassengerSlot* PassengerLevelMoveStrategy::SlotAt(int index) const {
    if (index < 0 || index >= static_cast<int>(PassengerSlots.size())) return nullptr;
    return PassengerSlots[index].get();
}

int PassengerLevelMoveStrategy::IndexOf(const PassengerSlot& slot) const {
    for (std::size_t i = 0; i < PassengerSlots.size(); ++i) {
        // Compares addresses, so a copy of a place would not be found and gives -1.
        if (PassengerSlots[i].get() == &slot) return static_cast<int>(i);
    }
    return -1;
}

engine::Quaternion PassengerLevelMoveStrategy::FacingOf(const PassengerSlot& slot) const {
    // LookRotation needs a direction; a vector shorter than about 0.00001 has none to offer and
    // gives the unrotated facing.
    if (slot.DirectionLookAt.sqrMagnitude() < 1e-10f) return engine::Quaternion::identity;
    return engine::Quaternion::LookRotation(slot.DirectionLookAt);
}
