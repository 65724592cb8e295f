#pragma once
// A reward ladder's saved progress: the step reached, the progress inside it and one status per
// step. Owned by the part that runs the ladder (level track, win streak, VIP, point chest, events).
#include <cstdint>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"

enum class RewardStepStatus : int32_t {
    UNLOCK = 1,
    CLAIM = 2,
    LOCK = 3,
};
ENUM_NAMES(RewardStepStatus, UNLOCK, CLAIM, LOCK)

class RewardStepData {
public:
    int32_t step = 0;
    RewardStepStatus status = RewardStepStatus::UNLOCK;
    SAVE_KEYS(RewardStepData, KEY(0, step), KEY(1, status))
};

class RewardStepDatas : public BaseUserData {
public:
    engine::save::List<RewardStepData> rewards{std::in_place};
    int32_t currentStep = 0;
    int64_t currentValue = 0;
    SAVE_KEYS(RewardStepDatas, KEY(0, rewards), KEY(1, currentStep), KEY(2, currentValue))
};
