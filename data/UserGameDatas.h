#pragma once
// In-game data: the tutorial flag, per-board booster counters, lives, the win streak, the rating
// flag and the match log. Owned by GameDatas (key 16).
#include <cstdint>
#include <memory>

#include "data/BaseUserData.h"
#include "data/RewardStepDatas.h"
#include "data/UserBoosters.h"
#include "data/UserGameMatchLogDatas.h"
#include "platform/codec/SaveKeys.h"

class BoosterValueData {
public:
    BoosterType type = BoosterType::Coin;
    int32_t value = 0;
    SAVE_KEYS(BoosterValueData, CTOR_KEY(0, type), CTOR_KEY(1, value))

    BoosterValueData() = default;
    BoosterValueData(BoosterType type, int32_t value) : type(type), value(value) {}
};

class UserGameBoardData : public BaseUserData {
public:
    int32_t id = 0;
    engine::save::List<BoosterValueData> counterUseBooster;
    SAVE_KEYS(UserGameBoardData, KEY(0, id), RETIRED(1), RETIRED(2), RETIRED(3), KEY(4, counterUseBooster))
};

// Lives. Times are file-time ticks; 0 or less means no period or window runs.
class UserLiveDatas : public BaseUserData {
public:
    int64_t currentLive = 0;
    int64_t timeWaitingAddLive = 0;
    float totalTimeUnlimited = 0;  // seconds
    int64_t currentTimeUnlimited = 0;
    SAVE_KEYS(UserLiveDatas, KEY(0, currentLive), KEY(1, timeWaitingAddLive), KEY(2, totalTimeUnlimited),
              KEY(3, currentTimeUnlimited))
};

class UserWinStreakData : public BaseUserData {
public:
    std::unique_ptr<RewardStepDatas> rewardStep = std::make_unique<RewardStepDatas>();
    int64_t currentStreak = 0;
    int64_t totalStreak = 0;
    SAVE_KEYS(UserWinStreakData, KEY(0, rewardStep), KEY(1, currentStreak), KEY(2, totalStreak))
};

class UserGameDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserGameDatas* Instance();

    bool inGameTut = false;
    engine::save::List<UserGameBoardData> gameBoardDatas{std::in_place};
    std::unique_ptr<UserLiveDatas> userLiveDatas = std::make_unique<UserLiveDatas>();
    std::unique_ptr<UserWinStreakData> winGameStreak = std::make_unique<UserWinStreakData>();
    bool isUserRate5Stars = false;
    std::unique_ptr<UserGameMatchLogDatas> _userGameLogDatas = std::make_unique<UserGameMatchLogDatas>();
    SAVE_KEYS(UserGameDatas, KEY(0, inGameTut), KEY(1, gameBoardDatas), KEY(2, userLiveDatas),
              KEY(3, winGameStreak), KEY(4, isUserRate5Stars), KEY(5, _userGameLogDatas))

    // A new part starts with one board record, id 0.
    UserGameDatas() { gameBoardDatas->push_back(std::make_unique<UserGameBoardData>()); }
};
