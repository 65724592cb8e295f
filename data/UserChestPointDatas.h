#pragma once
// The point chest: a points ladder and the step whose entry the chest shows. Owned by GameDatas
// (key 15).
#include <cstdint>
#include <memory>

#include "data/BaseUserData.h"
#include "data/RewardStepDatas.h"
#include "platform/codec/SaveKeys.h"

class UserChestPointDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserChestPointDatas* Instance();

    std::unique_ptr<RewardStepDatas> rewardDatas;  // made by the fresh profile
    int32_t currentStep = 0;
    int64_t dateStartSection = 0;
    SAVE_KEYS(UserChestPointDatas, KEY(0, rewardDatas), KEY(1, currentStep), KEY(2, dateStartSection))
};
