#pragma once
// The shop's saved state: today's purchase counters, the remove-ads flag and the ads loss rate.
// Owned by GameDatas (key 10).
#include <cstdint>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"

class UserStoreData {
public:
    int32_t id = 0;             // the shop item
    int32_t currentReward = 0;  // purchases of it today
    SAVE_KEYS(UserStoreData, KEY(0, id), KEY(1, currentReward))
};

class UserStoreDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserStoreDatas* Instance();

    engine::save::List<UserStoreData> stores{std::in_place};
    int64_t timeLogin = 0;
    bool isRemoveAds = false;
    bool isUnlock = false;
    bool isShowFxUnlock = false;
    float _adsLossRate = 1;
    bool isPurchased = false;
    SAVE_KEYS(UserStoreDatas, KEY(0, stores), KEY(1, timeLogin), KEY(2, isRemoveAds), KEY(3, isUnlock),
              KEY(4, isShowFxUnlock), KEY(5, _adsLossRate), KEY(6, isPurchased))

    float adsLossRateStep = 0.2f;  // not saved
};
