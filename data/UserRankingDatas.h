#pragma once
// The player's simulated rankings, one entry per ranking name. Owned by GameDatas (key 17).
#include <cstdint>
#include <optional>
#include <string>

#include <vector>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"

enum class RankingID : int32_t {
    None = -1,
    MonthDailyRank = 0,
    StarLevelRank = 1,
};
ENUM_NAMES(RankingID, None, MonthDailyRank, StarLevelRank)

class UserRankingData {
public:
    std::optional<std::string> key;  // the ranking's name
    int64_t value = 0;
    int32_t rank = 300;     // 0 to 300, lower is better
    int64_t startDate = 0;  // UTC file time; 0 = not started
    double endTime = 0;     // file-time ticks of the last second of the entry's month
    SAVE_KEYS(UserRankingData, KEY(0, key), KEY(1, value), KEY(2, rank), KEY(3, startDate), KEY(4, endTime))

    // The period has ended once the local clock is past the last second of the entry's month
    // (endTime is written from the local clock taken as UTC, so it is compared the same way). An
    // entry never started (startDate 0) has not ended.
    bool IsEndRank() const;
};

class UserRankingDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserRankingDatas* Instance();

    engine::save::List<UserRankingData> rankings{std::in_place};
    SAVE_KEYS(UserRankingDatas, KEY(0, rankings))

    static constexpr int32_t LAST_RANK = 300;

    // Fresh profile: both rankings at 0 points and the last place.
    void Init() override;
    // Every opening moves both positions down a little (a missing entry is made instead).
    void OpenGame() override;

    void FakeCreateRank(RankingID id, int startingPoint, int lastRankPos);
    void FakeHandleMonthlyLocalRank();
    void FakeHandleLevelLocalRank();
    bool TryGetRankingDataByKey(RankingID key, UserRankingData*& data);
    bool TryGetRankingDataByKey(const std::string& key, UserRankingData*& data);
    UserRankingData* GetRankingByKey(const std::string& key);
    void AddOrUpdateRank(RankingID key, int64_t value, int32_t rank, double endTime);
    void AddOrUpdateRank(const std::string& key, int64_t value, int32_t rank, double endTime);
    // +2..5 places, clamped to 0..300; no save request (the opening writes afterwards).
    void TryDecreaseRank_FakeRank(RankingID key);
    // Adds the points and climbs 1..3 places; no save request of its own.
    void TryAddPointToExistRank_FakeRank(RankingID key, int64_t value);
    std::vector<UserRankingData*> RankEndSessions();
    int32_t GetUserMonthlyRank();

    // The file time of the last second of the current local month, taken as UTC.
    static double EndOfCurrentMonth();
    static std::string KeyOf(RankingID id);
};
