#pragma once
// The daily challenge: today's flags, the month's points and one record per day cleared. Owned by
// GameDatas (key 23).
#include <cstdint>

#include <vector>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"

// One calendar day with at least one clear; the decoder builds it from its day, which counts the
// first clear, so a record without its second element reads as one clear.
class UserDailyModeData {
public:
    int64_t timeStamp = 0;
    int32_t clearCount = 1;
    SAVE_KEYS(UserDailyModeData, CTOR_KEY(0, timeStamp), KEY(1, clearCount))

    explicit UserDailyModeData(int64_t timeStamp) : timeStamp(timeStamp), clearCount(1) {}

    int64_t TimeStamp() const { return timeStamp; }
    int32_t ClearCount() const { return clearCount; }
    void UpdateClearCount() { clearCount += 1; }
    // The day of the month (1-31) of the record's day, local time.
    int Date() const;
};

class UserDailyModeDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserDailyModeDatas* Instance();

    bool isPlayedFree = false;
    int32_t totalPoint = 0;
    int64_t timeStartMonth = 0;  // 0: no month period
    bool isWonToday = false;
    int64_t timeLastPlay = 0;  // 0: never
    engine::save::List<UserDailyModeData> dailyDatas;
    SAVE_KEYS(UserDailyModeDatas, KEY(0, isPlayedFree), KEY(1, totalPoint), KEY(2, timeStartMonth),
              KEY(3, isWonToday), KEY(4, timeLastPlay), KEY(5, dailyDatas))

    // A day got its first clear, or points were added.
    static engine::Event<> onDailyUpdateCallback;

    int32_t TotalPoint() const { return totalPoint; }
    void Init() override;
    void OpenGame() override;
    void StartNewMonth();
    void StartNewDay();
    // A new month or day is a later calendar month or date than the stored one: years count, so
    // a play on 20 December is free again on 21 December, and a period begun in December ends in
    // January.
    bool IsEndSession() const;
    bool IsNewDay() const;
    bool IsCanPlayFree() const { return !isPlayedFree; }
    bool IsWonToday() const { return isWonToday; }
    void JoinMonthDaily();
    // One clear for the local day of `dateTime`.
    void WinDaily(const engine::DateTime& dateTime);
    void AddPoint(int point);
    UserDailyModeData* GetDailyData(const engine::DateTime& date);
    bool TryGetDailyData(const engine::DateTime& date, UserDailyModeData*& data);
    std::vector<UserDailyModeData*> GetDailyDataByMonth(int month, int year);
};
