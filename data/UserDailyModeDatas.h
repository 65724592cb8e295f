#pragma once
// The daily challenge: today's flags, the month's points and one record per day cleared. Owned by
// GameDatas (key 23).
#include <cstdint>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"

// One calendar day with at least one clear; the decoder builds it from its day, which counts the
// first clear, so a record without its second element reads as one clear.
class UserDailyModeData {
public:
    int64_t timeStamp = 0;
    int32_t clearCount = 1;
    SAVE_KEYS(UserDailyModeData, CTOR_KEY(0, timeStamp), KEY(1, clearCount))

    explicit UserDailyModeData(int64_t timeStamp) : timeStamp(timeStamp), clearCount(1) {}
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
};
