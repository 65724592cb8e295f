#pragma once
// The point chest: a points ladder and the step whose entry the chest shows. Owned by GameDatas
// (key 15).
#include <cstdint>
#include <memory>

#include "data/BaseUserData.h"
#include "data/RewardStepDatas.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/Event.h"

class UserChestPointDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserChestPointDatas* Instance();

    std::unique_ptr<RewardStepDatas> rewardDatas;  // made by the fresh profile
    int32_t currentStep = 0;
    int64_t dateStartSection = 0;
    SAVE_KEYS(UserChestPointDatas, KEY(0, rewardDatas), KEY(1, currentStep), KEY(2, dateStartSection))

    static constexpr const char* PATH_CONFIG = "Configs/PointChestConfigs";
    static engine::Event<int32_t> onChangeProgress;

    RewardStepDatas* RewardStepData();
    std::shared_ptr<RewardStepConfigs> Configs();
    void Init() override;
    void OpenGame() override;
    void AddPoint(int64_t point);
    int64_t GoalValue();
    int64_t CurrentValue();
    ::RewardStepData* CurrentStepData();
    ::RewardStepData* GetCanReward();
    bool IsCanClaim() { return GetCanReward() != nullptr; }
    float GetFill();
    std::string GetProgress();
    // Pays the first reached step and empties the chest.
    bool ClaimReward();
    void ResetMe();

private:
    void ResetStepRewards();
    std::shared_ptr<RewardStepConfigs> configs_;
};
