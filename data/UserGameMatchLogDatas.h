#pragma once
// The match log: per level and level type, every closed match with its results, boosters, opened
// parking slots and taps. Owned by UserGameDatas (its key 5). Member spellings (_attemp,
// _histroyVehicleClick, _passengetIndex) are those of the save file and of analytics. It only
// listens to the puzzle (through GameplaySignals); nothing in the puzzle waits for it. Main thread
// only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data/BaseUserData.h"
#include "data/CostType.h"
#include "data/EndGameStatus.h"
#include "data/LevelType.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/Event.h"

class LogMatch_AttempResultDetail {
public:
    std::optional<std::string> _result;  // "Win", "Lose" or empty
    int32_t _passengerIndexWhenResult = 0;
    SAVE_KEYS(LogMatch_AttempResultDetail, KEY(0, _result), KEY(1, _passengerIndexWhenResult))

    static constexpr const char* WIN = "Win";
    static constexpr const char* LOSE = "Lose";

    static std::string GetStringResult(EndGameStatus status);
    static engine::save::ValueList<LogMatch_AttempResultDetail> CloneList(
        const engine::save::ValueList<LogMatch_AttempResultDetail>& origin);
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

    static engine::save::ValueList<LogMatch_BoosterUsage> CloneList(
        const engine::save::ValueList<LogMatch_BoosterUsage>& origin);
};

class LogMatch_ParkingSlotUnlock {
public:
    int32_t _slotIndex = 0;
    int32_t _passengetIndex = 0;
    SAVE_KEYS(LogMatch_ParkingSlotUnlock, KEY(0, _slotIndex), KEY(1, _passengetIndex))

    static engine::save::ValueList<LogMatch_ParkingSlotUnlock> CloneList(
        const engine::save::ValueList<LogMatch_ParkingSlotUnlock>& origin);
};

// One match, from its start to its close.
class LogMatchData {
public:
    int32_t _level = 0;
    std::optional<std::string> _finalResult{std::in_place};
    int32_t _passengerIndexWhenResult = -1;
    engine::save::ValueList<LogMatch_AttempResultDetail> _detailedResult{std::in_place};
    int32_t _attemp = 0;
    LevelType _levelType = LevelType::NORMAL;
    engine::save::ValueList<LogMatch_BoosterUsage> _boosterUsage{std::in_place};
    engine::save::ValueList<LogMatch_ParkingSlotUnlock> _slotsAdding{std::in_place};
    engine::save::List<int32_t> _histroyVehicleClick{std::in_place};
    std::optional<std::string> _gameSnapshot{std::in_place};
    SAVE_KEYS(LogMatchData, KEY(0, _level), KEY(1, _finalResult), KEY(2, _passengerIndexWhenResult),
              KEY(3, _detailedResult), KEY(4, _attemp), KEY(5, _levelType), KEY(6, _boosterUsage),
              KEY(7, _slotsAdding), KEY(8, _histroyVehicleClick), KEY(9, _gameSnapshot))

    // Not saved: frame-clock seconds at creation, and from then to the latest end of play or the
    // close (so a record read back from the save has a zero duration).
    float _timeStart = 0;
    double _gameDurationTimespan = 0;

    // A single match never needs more entries than this in one of its lists; beyond it the
    // oldest go, so a stuck board tapped for hours cannot grow the save without end.
    static constexpr std::size_t MAX_LIST_ENTRIES = 2000;

    static std::unique_ptr<LogMatchData> CreateInitial(int level, int attemp, LevelType levelType,
                                                       int addingSlot);
    static std::unique_ptr<LogMatchData> Clone(const LogMatchData& data);

    void SetDuration();
    void SetResultTemporary(const std::string& result, int passengerIndex);
    void AddSuccessVehicleClickRecord(int busID);
    void AddBoosterUsageRecord(const std::string& boostingType, int passengerIndex, const std::string& reason,
                               const std::string& sink);
    void UnlockNewParkingSlot(int slotIndex, int passengerIndex);
    void TakeSnapshotOfGame(const std::string& jsonSnapShot);

    // The record as analytics gets it ("GameDetail"): its fields by name in declaration order,
    // no spaces, "_timeStart" last; the duration is not written.
    std::string ToJson() const;
};

// The history of one (level, level type) pair.
class LogLevelData {
public:
    int32_t _level = 0;
    LevelType _levelType = LevelType::NORMAL;
    int32_t _attemp = 0;
    engine::save::ValueList<LogMatchData> _detailedAttemps{std::in_place};  // oldest first
    SAVE_KEYS(LogLevelData, KEY(0, _level), KEY(1, _levelType), KEY(2, _attemp), KEY(3, _detailedAttemps))

    // The closed matches kept per history; older ones go (the count in _attemp goes on).
    static constexpr std::size_t MAX_DETAILED_ATTEMPS = 100;

    static std::unique_ptr<LogLevelData> Create(int level, LevelType type, int attempTried);
    // Counts the match and appends it (the oldest is dropped past the bound).
    LogMatchData* LogNewMatch(std::unique_ptr<LogMatchData> record);
};

class UserGameMatchLogDatas : public BaseUserData {
public:
    engine::save::ValueList<LogLevelData> logLevelData;  // made by the fresh profile
    SAVE_KEYS(UserGameMatchLogDatas, KEY(0, logLevelData))

    static constexpr int LEVEL_ERROR = -1;

    // Each closed match (the stored record itself) with its snapshot, and a copy of the playing
    // match at each loss.
    static engine::Event<LogMatchData&, const std::string&> _onGameLogComplete;
    static engine::Event<LogMatchData&, const std::string&> _onGameFailLogComplete;

    static UserGameMatchLogDatas* Instance();

    UserGameMatchLogDatas() = default;
    UserGameMatchLogDatas(const UserGameMatchLogDatas&) = delete;
    UserGameMatchLogDatas& operator=(const UserGameMatchLogDatas&) = delete;
    // Takes its hooks down: the events are static and outlive the part.
    ~UserGameMatchLogDatas() override;

    void Init() override;
    // Subscribes the four hooks that live as long as the part.
    void OpenGame() override;

    // The gameplay hooks.
    void StartGame(int level, LevelType levelType, int openExtraSlot);
    void BeginGamePlay();
    void CompleteLevel();
    void FailLevel(EndGameStatus s);
    void UserTempporaryEndGame(EndGameStatus status);
    void UserClickCar(std::optional<int> busID, bool isMoveSuccess);
    void UserUseBoosting(int levelID, LevelType levelType, const std::string& boostingType,
                         int passengerIndex, const std::string& reason, const std::string& sink);
    void UserOpenExtraSlot(int slotIndex);
    void SaveGameSnapshot(const std::string& gameSnapshot);

    std::pair<bool, LogLevelData*> GetLogLevel(int level, LevelType levelType);
    LogLevelData* CreateASaveNewLogLevelInstance(int level, LevelType levelType);
    // The playing record; with none, a placeholder (level -1, attempt -1, type -1) is made, kept
    // and logged, so a late event never fails.
    LogMatchData* PlayingMatchInstance();
    void SetPlayingMatchInstance(std::unique_ptr<LogMatchData> record);
    bool HasPlayingMatch() const { return _playingMatchInstance != nullptr; }
    float TimeStartGame() const { return _timeStartGame; }
    static int TryGetPassengerIndex();

private:
    void SubscribeMatchHooks();
    void UnsubscribeMatchHooks();
    void UnsubscribeAll();

    std::unique_ptr<LogMatchData> _playingMatchInstance;
    float _timeStartGame = 0;
};
