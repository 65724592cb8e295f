#pragma once
// The daily login calendar: one record per day reached and the day the player is on. Owned by
// GameDatas (key 8).
#include <cstdint>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"

enum class MissingDayActionType : int32_t;

class DailyRewardData : public BaseUserData {
public:
    int32_t dayIndex = 0;
    bool isClaimed = false;
    SAVE_KEYS(DailyRewardData, KEY(0, dayIndex), KEY(1, isClaimed))

    DailyRewardData() = default;
    DailyRewardData(int32_t dayIndex, bool isClaimed) : dayIndex(dayIndex), isClaimed(isClaimed) {}
    bool isCanClaimed() const { return !isClaimed; }
};

class UserDailyRewardDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserDailyRewardDatas* Instance();

    engine::save::List<DailyRewardData> dailyRewardDatas;  // normally dayIndex = position
    int32_t currentDayIndex = 0;
    int64_t timeLogin = 0;
    SAVE_KEYS(UserDailyRewardDatas, KEY(0, dailyRewardDatas), KEY(1, currentDayIndex), KEY(2, timeLogin))

    bool IsResetWhenMissing() const;
    bool IsClaimMissingByAds() const;
    bool IsClaimContinueOldDay() const;
    int32_t CurrentDayIndex() const { return currentDayIndex; }
    bool IsCanClaim() const;
    bool IsMissingReward() const;
    DailyRewardData* GetData(int32_t dayIndex);
    bool OnClaimDailyReward(int32_t dayIndex);
    void ResetData();
    void AddDays(int32_t addDays);
    bool IsNewDay(int32_t& addDays) const;
    void Init() override;
    void OpenGame() override;

private:
    int32_t _missingActionDay = 0;  // the configured MissingDayActionType; not saved
};
