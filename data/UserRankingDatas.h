#pragma once
// The player's simulated rankings, one entry per ranking name. Owned by GameDatas (key 17).
#include <cstdint>
#include <optional>
#include <string>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"

class UserRankingData {
public:
    std::optional<std::string> key;  // the ranking's name
    int64_t value = 0;
    int32_t rank = 300;     // 0 to 300, lower is better
    int64_t startDate = 0;  // UTC file time; 0 = not started
    double endTime = 0;     // file-time ticks of the last second of the entry's month
    SAVE_KEYS(UserRankingData, KEY(0, key), KEY(1, value), KEY(2, rank), KEY(3, startDate), KEY(4, endTime))
};

class UserRankingDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserRankingDatas* Instance();

    engine::save::List<UserRankingData> rankings{std::in_place};
    SAVE_KEYS(UserRankingDatas, KEY(0, rankings))
};
