#include "gameplay/GameSnapshot.h"

#include <nlohmann/json.hpp>

#include "gameplay/BusManager.h"
#include "gameplay/ParkingLotManager.h"
#include "gameplay/PassengerManager.h"

GameSnapshot::StateSnapShot GameSnapshot::GetLevelRawConfig() const {
    StateSnapShot state;
    if (::BusManager* buses = BusManager.Get()) {
        state.RawConfig.VD = buses->GetFreeBusToRawConfig();
        state.BusParkedDatas = buses->GetBusParkedData();
    }
    if (::PassengerManager* passengers = PassengerManager.Get())
        state.RawConfig.pc = passengers->GetAvaiblePassengerID();
    if (ParkingLotManager* slots = ParkingLotManager::Instance()) {
        for (const auto& slot : slots->ParkingLots)
            if (slot && slot->IsAvaible) state.ParkingSlotOpened.push_back(slot->ID);
    }
    return state;
}

std::string GameSnapshot::StateSnapShot::ToJson() const {
    nlohmann::ordered_json parked = nlohmann::ordered_json::array();
    for (const BusParkedData& bus : BusParkedDatas) {
        parked.push_back({{"SlotID", bus.SlotID},
                          {"VehID", bus.VehID},
                          {"passengerInBus", bus.passengerInBus},
                          {"ColorType", bus.ColorType}});
    }
    const nlohmann::ordered_json root = {{"LevelType", static_cast<int>(LevelType)},
                                         {"RawConfig", RawConfig.ToJson()},
                                         {"BusParkedDatas", std::move(parked)},
                                         {"ParkingSlotOpened", ParkingSlotOpened}};
    return root.dump();
}

void GameSnapshot::Inject(const engine::Resolver& resolver) {
    BusManager = resolver.Resolve<::BusManager>();
    PassengerManager = resolver.Resolve<::PassengerManager>();
}
