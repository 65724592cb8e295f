#pragma once
// The rewarded-ad bonus ladder: which step the next ad claims, restarted each day. Owned by
// GameDatas (key 12).
#include <cstdint>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/Event.h"

class UserAdsBonusDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserAdsBonusDatas* Instance();

    int32_t currentStep = 0;
    int64_t timeCreate = 0;  // local midnight of the day the ladder (re)started
    SAVE_KEYS(UserAdsBonusDatas, KEY(0, currentStep), KEY(1, timeCreate))

    static engine::Event<int32_t> callbackAdsReward;

    void Init() override;
    // A new day (of the year) starts the ladder again, silently.
    void OpenGame() override;
    bool IsNewDay() const;
    int32_t GetCurrentStep() const { return currentStep; }
    // Seconds left of the ladder's window; an expired window restarts the ladder.
    double GetTimeRemain();
    void ResetData();
    // Only the current step can be claimed.
    bool ClaimStep(int32_t step);
};
