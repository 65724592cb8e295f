/*
 * Switches a slot between open and closed, records the vehicle holding it, and reports the new
 * free-slot count when it opens or is released.
 */
#include "gameplay/ParkingLot.h"

#include "gameplay/BusObject.h"
#include "gameplay/ParkingLotManager.h"
#include "platform/core/Transform.h"
#include "widgets/Shown.h"

namespace {
using widgets::Show;

void AnnounceRest() {
    if (ParkingLotManager* manager = ParkingLotManager::Instance())
        ParkingLotManager::OnParkinglotAvaibleChange.Invoke(manager->RestAvaibleParkinglot());
}

}  // namespace

void ParkingLot::Open() {
    Show(outlineAds, false);
    Show(outlineNormal, true);
    // Set before the announcement, whose count reads this flag; otherwise the slot just opened
    // would be left out.
    IsAvaible = true;
    AnnounceRest();
}

void ParkingLot::Close() {
    Show(outlineAds, true);
    Show(outlineNormal, false);
    IsAvaible = false;
}

void ParkingLot::ReleaseParklot() {
    BusObject = nullptr;
    AnnounceRest();
}

std::vector<engine::Vector3> ParkingLot::ParkingPoints() const {
    const engine::Vector3 here = transform()->position();
    // A missing point falls back to the slot's own position, so the result has two entries either
    // way.
    return {enterPoint ? enterPoint->position() : here, stopPoint ? stopPoint->position() : here};
}

void ParkingLot::Park(::BusObject* bus) {
    BusObject = bus;
}
