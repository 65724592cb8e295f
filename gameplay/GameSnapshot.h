#pragma once
// The board at the end of a level as one JSON text for the match log: what can still be played
// (vehicles never tapped, garages with their remaining queues, waiting passengers) in the level
// format, the parked vehicles with the passengers aboard, and the open slots. One instance per
// gameplay scope, holding the bus and passenger managers it reads.
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/LevelRawConfig.h"
#include "gameplay/LevelType.h"
#include "platform/codec/Result.h"
#include "platform/core/Ref.h"
#include "platform/inject/LifetimeScope.h"

class BusManager;
class PassengerManager;
class ParkingLotManager;

class GameSnapshot : public engine::IInjectable {
public:
    struct BusParkedData {
        int SlotID = 0;
        int VehID = 0;
        std::vector<int> passengerInBus;  // colour ids, in boarding order
        int ColorType = 0;
    };
    struct StateSnapShot {
        ::LevelType LevelType = ::LevelType::NORMAL;
        LevelRawConfig RawConfig;
        std::vector<BusParkedData> BusParkedDatas;
        std::vector<int> ParkingSlotOpened;

        // Compact, keys in the snapshot's order.
        std::string ToJson() const;
        // The reader of ToJson's text. Anything but that shape is a failure, never a part of a
        // board: a missing or mistyped key, a level type outside NORMAL..DAILY, a negative slot.
        // A list written as null reads as empty.
        static engine::Result<StateSnapShot> FromJson(std::string_view text);
    };

    engine::Ref<::BusManager> BusManager;
    engine::Ref<::PassengerManager> PassengerManager;

    StateSnapShot GetLevelRawConfig() const;
    void Inject(const engine::Resolver& resolver) override;
};
