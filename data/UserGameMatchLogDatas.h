#pragma once
// The match log: per level and level type, every closed match with its results, boosters, opened
// parking slots and taps. Owned by UserGameDatas (its key 5). Member spellings (_attemp,
// _histroyVehicleClick, _passengetIndex) are those of the save file and of analytics.
#include <cstdint>
#include <optional>
#include <string>

#include "data/BaseUserData.h"
#include "data/CostType.h"
#include "data/LevelType.h"
#include "platform/codec/SaveKeys.h"

class LogMatch_AttempResultDetail {
public:
    std::optional<std::string> _result;  // "Win", "Lose" or empty
    int32_t _passengerIndexWhenResult = 0;
    SAVE_KEYS(LogMatch_AttempResultDetail, KEY(0, _result), KEY(1, _passengerIndexWhenResult))
};

class LogMatch_BoosterUsage {
public:
    static constexpr const char* Reason_BoostGamer = "BoostGame";
    static constexpr const char* Reason_Revive = "Revive";
    static constexpr const char* Sink_Owning = "Own";
    static constexpr const char* Sink_Monetize = "Monetize";

    // How a booster of that price kind is paid, read from the wallet as it stands, so callers ask
    // before paying: "Monetize" for an ad watched (an ADS price with no skip-ads ticket held),
    // "Own" for everything the player already holds.
    static std::string HelperGetSink(CostType costType);

    std::optional<std::string> _boostType;
    int32_t _passengerIndex = 0;
    std::optional<std::string> _reason;
    std::optional<std::string> _sink;
    SAVE_KEYS(LogMatch_BoosterUsage, KEY(0, _boostType), KEY(1, _passengerIndex), KEY(2, _reason),
              KEY(3, _sink))
};

class LogMatch_ParkingSlotUnlock {
public:
    int32_t _slotIndex = 0;
    int32_t _passengetIndex = 0;
    SAVE_KEYS(LogMatch_ParkingSlotUnlock, KEY(0, _slotIndex), KEY(1, _passengetIndex))
};

// One match, from its start to its close.
class LogMatchData {
public:
    int32_t _level = 0;
    std::optional<std::string> _finalResult{std::in_place};
    int32_t _passengerIndexWhenResult = -1;
    engine::save::List<LogMatch_AttempResultDetail> _detailedResult{std::in_place};
    int32_t _attemp = 0;
    LevelType _levelType = LevelType::NORMAL;
    engine::save::List<LogMatch_BoosterUsage> _boosterUsage{std::in_place};
    engine::save::List<LogMatch_ParkingSlotUnlock> _slotsAdding{std::in_place};
    engine::save::List<int32_t> _histroyVehicleClick{std::in_place};
    std::optional<std::string> _gameSnapshot{std::in_place};
    SAVE_KEYS(LogMatchData, KEY(0, _level), KEY(1, _finalResult), KEY(2, _passengerIndexWhenResult),
              KEY(3, _detailedResult), KEY(4, _attemp), KEY(5, _levelType), KEY(6, _boosterUsage),
              KEY(7, _slotsAdding), KEY(8, _histroyVehicleClick), KEY(9, _gameSnapshot))
};

// The history of one (level, level type) pair.
class LogLevelData {
public:
    int32_t _level = 0;
    LevelType _levelType = LevelType::NORMAL;
    int32_t _attemp = 0;
    engine::save::List<LogMatchData> _detailedAttemps{std::in_place};  // oldest first
    SAVE_KEYS(LogLevelData, KEY(0, _level), KEY(1, _levelType), KEY(2, _attemp), KEY(3, _detailedAttemps))
};

class UserGameMatchLogDatas : public BaseUserData {
public:
    engine::save::List<LogLevelData> logLevelData;  // made by the fresh profile
    SAVE_KEYS(UserGameMatchLogDatas, KEY(0, logLevelData))
};
