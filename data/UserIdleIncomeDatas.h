#pragma once
// Idle income: when it was last collected. Owned by GameDatas (key 19).
#include <cstdint>
#include <memory>

#include "data/BaseUserData.h"
#include "data/RewardConfig.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/Event.h"

class IdleIncomeConfigs;

class UserIdleIncomeDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserIdleIncomeDatas* Instance();

    int64_t lastClaimTimeStamp = -1;  // -1: never
    bool isUnlock = false;
    SAVE_KEYS(UserIdleIncomeDatas, KEY(0, lastClaimTimeStamp), KEY(1, isUnlock))

    static engine::Event<bool> onUnlockCallback;

    std::shared_ptr<IdleIncomeConfigs> Configs();
    float MaxTimeAllowStack();
    float TotalBuffPercent() const { return 0; }
    // Seconds since the last claim, up to the stacking limit; 0 before the first unlock.
    float TotalSecondSinceLastClaim();
    RewardList CalculateOfflineEarn();
    // The rewards for the time idle; the stamp moves to now. The caller grants them.
    RewardList OnClaimReward();
    bool Unlock(bool isOn);
    // A stamp ahead of the clock (turned back) moves to now, so income accrues again at once.
    void OpenGame() override;
    void CheckUnlock();
    void OnFeatureUnlockInvoke(bool isOn);

private:
    std::shared_ptr<IdleIncomeConfigs> _configs;
};
