#pragma once
// One parking slot of the gameplay scene: whether it is open, which vehicle holds it (from the
// moment the vehicle starts driving to it until the full vehicle leaves), the two way points of
// the drive into it, and the outlines that show it closed (an ad offer) or open. Owned by the
// gameplay scene; the parking-lot manager lists the slots.
#include <vector>

#include "gameplay/ParkingLotType.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

class BusObject;

class ParkingLot : public engine::Behaviour {
public:
    int ID = 0;  // its position in ParkingLotManager::ParkingLots
    engine::Ref<::BusObject> BusObject;
    bool IsAvaible = false;
    ::ParkingLotType ParkingLotType = ::ParkingLotType::NOMAL;
    engine::Ref<engine::Transform> enterPoint;
    engine::Ref<engine::Transform> stopPoint;
    engine::Ref<engine::GameObject> outlineAds;
    engine::Ref<engine::GameObject> outlineNormal;

    void Open();
    // Raises nothing: closing happens only between levels and in the layout.
    void Close();
    void ReleaseParklot();
    // [enter point, stop point] in world space.
    std::vector<engine::Vector3> ParkingPoints() const;
    void Park(::BusObject* bus);
    bool HasBus() const { return static_cast<bool>(BusObject); }
    bool IsAdsSlot() const { return HasFlag(ParkingLotType, ::ParkingLotType::ADS); }
    bool IsVipSlot() const { return HasFlag(ParkingLotType, ::ParkingLotType::HELICOPTER_VIP); }

    FIELDS(ParkingLot, engine::Behaviour, ID, IsAvaible, ParkingLotType, enterPoint, stopPoint, outlineAds,
           outlineNormal)
};
