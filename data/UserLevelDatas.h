#pragma once
// The player-level track: a reward ladder whose current step is the player level counted from 0,
// and the levels reached whose feature unlocks are still to run. Owned by GameDatas (key 5).
#include <cstdint>
#include <memory>

#include "data/BaseUserData.h"
#include "data/RewardStepDatas.h"
#include "platform/codec/SaveKeys.h"

class UserLevelDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserLevelDatas* Instance();
    // The player level counted from 0 (the ladder's step; 0 without a ladder), and as shown,
    // counted from 1: the number of the next normal level the player plays.
    static int32_t CurrentLevel() {
        const UserLevelDatas* levels = Instance();
        return levels && levels->rewardDatas ? levels->rewardDatas->currentStep : 0;
    }
    static int32_t CurrentLevelUI() { return CurrentLevel() + 1; }

    std::unique_ptr<RewardStepDatas> rewardDatas = std::make_unique<RewardStepDatas>();
    engine::save::List<int32_t> lvsNotShowUnlockFeature{std::in_place};  // duplicates possible
    SAVE_KEYS(UserLevelDatas, RETIRED(0), RETIRED(1), RETIRED(2), RETIRED(3), KEY(4, rewardDatas),
              KEY(5, lvsNotShowUnlockFeature))
};
