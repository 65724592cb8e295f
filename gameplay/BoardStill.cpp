/*
 * Answers false at the first sign of motion, looking at board vehicles, then parked ones, then
 * passengers.
 */
#include "gameplay/BoardStill.h"

#include "gameplay/BusManager.h"
#include "gameplay/PassengerManager.h"

bool IsBoardStill(const BusManager& buses, const PassengerManager* passengers) {
    for (const auto& bus : buses.BusObjects) {
        if (!bus || !bus->gameObject()->activeInHierarchy()) continue;
        if (bus->BusStates == BusObject::BusState::Moving) return false;
        if (bus->BusStates == BusObject::BusState::Free && !bus->IsClickable) return false;
    }
    for (const auto& bus : buses.BusParked()) {
        if (!bus) continue;
        int seated = 0;
        for (const auto& seat : bus->Seats) seated += seat->Seated ? 1 : 0;
        // With Seat at 4 and three seats taken, one passenger is still on the way.
        if (seated != bus->Seat) return false;
    }
    // Without a passenger manager the walking check is skipped.
    if (passengers)
        for (const auto& passenger : passengers->PassengersOrigin)
            if (passenger && passenger->IsMoving) return false;
    return true;
}
