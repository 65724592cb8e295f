#pragma once
// VIP: a ladder whose current step is the VIP level and whose value is the points toward the
// next. Owned by GameDatas (key 20).
#include <memory>

#include "data/BaseUserData.h"
#include "data/RewardStepDatas.h"
#include "platform/codec/SaveKeys.h"

class UserVIPDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserVIPDatas* Instance();

    std::unique_ptr<RewardStepDatas> rewardDatas = std::make_unique<RewardStepDatas>();
    SAVE_KEYS(UserVIPDatas, KEY(0, rewardDatas))
};
