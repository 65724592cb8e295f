#pragma once
// Behaviour counters for analytics: sessions, ads watched, money and gems spent. Owned by
// GameDatas (key 22).
#include <cstdint>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"

class UserBehaviorDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserBehaviorDatas* Instance();

    int32_t _sessionSinceInstall = 0;
    int32_t _totalAdsWatch = 0;
    int32_t _sessionFirstWatchAds = 0;
    float _totalIAPMoney = 0;
    float _highestIAPInTransaction = 0;
    int32_t _totalIAPTransaction = 0;
    int64_t _sessionFirstIAP = 0;
    int64_t _totalGemSpent = 0;
    int64_t _highestGemInTransaction = 0;
    int32_t _totalGemTransaction = 0;
    int64_t _sessionFirstGemUsed = 0;
    SAVE_KEYS(UserBehaviorDatas, KEY(0, _sessionSinceInstall), KEY(1, _totalAdsWatch),
              KEY(2, _sessionFirstWatchAds), KEY(3, _totalIAPMoney), KEY(4, _highestIAPInTransaction),
              KEY(5, _totalIAPTransaction), KEY(6, _sessionFirstIAP), KEY(7, _totalGemSpent),
              KEY(8, _highestGemInTransaction), KEY(9, _totalGemTransaction), KEY(10, _sessionFirstGemUsed))

    void Init() override;
    void OpenGame() override;
    void Save() override;
};
