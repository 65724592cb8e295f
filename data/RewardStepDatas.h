#pragma once
// A reward ladder: a saved progress counter climbing numbered steps, each with a goal and rewards
// claimable once the step is passed. Owned by the part that runs the ladder (level track, win
// streak, VIP, point chest, events). Only the progress and each step's claim state are saved;
// the owner attaches the steps (designer records) with SetConfig on a fresh profile and after
// every load. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/BaseUserData.h"
#include "data/RewardConfig.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/Event.h"

enum class RewardStepStatus : int32_t {
    UNLOCK = 1,
    CLAIM = 2,
    LOCK = 3,
};
ENUM_NAMES(RewardStepStatus, UNLOCK, CLAIM, LOCK)

// One step as the designer writes it; the level track and the VIP levels derive from it.
class RewardStepConfig {
public:
    int32_t step = 0;
    int64_t goalValue = 0;  // progress needed to pass the step; 0 stops the climb here
    RewardList rewards;

    RewardStepConfig() = default;
    RewardStepConfig(const RewardStepConfig&) = default;
    RewardStepConfig& operator=(const RewardStepConfig&) = default;
    virtual ~RewardStepConfig() = default;

    // Claims the rewards with the placement "RewardsStepRoot" and shows them in the reward dialog.
    void OnReward() const;
    // The reward to display for the step: the first one, or none.
    const RewardConfig* GetRewardView() const;
    bool EditorValidateGoalValue() const { return goalValue > 0; }
};

// A ladder asset: the steps in designer order.
class RewardStepConfigs {
public:
    std::vector<RewardStepConfig> configs;

    // The asset at the path (kept by the loader); an empty asset when the file is missing or
    // broken (the asset store logs a broken file with its name).
    static std::shared_ptr<RewardStepConfigs> GetInstance(const std::string& path);
};

void from_json(const nlohmann::json& json, RewardConfig& reward);
void from_json(const nlohmann::json& json, RewardStepConfig& config);
void from_json(const nlohmann::json& json, RewardStepConfigs& configs);

class RewardStepData {
public:
    int32_t step = 0;
    RewardStepStatus status = RewardStepStatus::UNLOCK;
    SAVE_KEYS(RewardStepData, KEY(0, step), KEY(1, status))

    RewardStepData() = default;
    RewardStepData(std::shared_ptr<const RewardStepConfig> config, RewardStepStatus status);

    const RewardStepConfig* Config() const { return config.get(); }
    void SetConfig(std::shared_ptr<const RewardStepConfig> attached) { config = std::move(attached); }
    void OnClaim() { status = RewardStepStatus::CLAIM; }
    // Claimable once the ladder has moved past the step, unless claimed or locked.
    bool IsCanClaim(int32_t currentStep) const;

    std::shared_ptr<const RewardStepConfig> config;  // the attached step; not saved
};

class RewardStepDatas : public BaseUserData {
public:
    engine::save::List<RewardStepData> rewards{std::in_place};
    int32_t currentStep = 0;
    int64_t currentValue = 0;
    SAVE_KEYS(RewardStepDatas, KEY(0, rewards), KEY(1, currentStep), KEY(2, currentValue))

    // Raised after every change of progress, step or claim, with the step's record (may be none).
    engine::Event<RewardStepData*> onChangeRewardStep;

    // Fresh ladder: no records, step 0, no progress; the attached steps are kept.
    void Init() override;
    // Nothing: the owner attaches the steps.
    void OpenGame() override {}

    // Attaches the steps (copies are kept, so the ladder never points into a released asset).
    // A step without a record gets one with `status`; saved records keep theirs; records whose
    // step is no longer configured stay, without a step attached.
    template <class T>
    void SetConfig(const std::vector<T>& list, RewardStepStatus status) {
        std::vector<std::shared_ptr<const RewardStepConfig>> copies;
        copies.reserve(list.size());
        for (const T& config : list) copies.push_back(std::make_shared<T>(config));
        AttachConfigs(std::move(copies), status);
    }
    // The attached steps as T; steps of another type are left out.
    template <class T>
    std::vector<std::shared_ptr<const T>> GetConfig() const {
        std::vector<std::shared_ptr<const T>> out;
        for (const auto& config : configs)
            if (auto typed = std::dynamic_pointer_cast<const T>(config)) out.push_back(std::move(typed));
        return out;
    }
    const std::vector<std::shared_ptr<const RewardStepConfig>>& Configs() const { return configs; }

    int32_t TotalReward() const;
    // The goal of the current step; 1 when no step is attached for it.
    int64_t GoalValue() const;
    // The sum of the goals of the records' attached steps (a record without one adds nothing).
    int64_t TotalGoalValue() const;
    RewardStepData* CurrentReward() const { return GetRewardByStep(currentStep); }
    RewardStepData* GetRewardByStep(int32_t step) const;
    bool TryGetRewardByStep(int32_t step, RewardStepData*& record) const;
    const RewardStepConfig* GetRewardConfigByStep(int32_t step) const;
    bool TryGetRewardConfigByStep(int32_t step, const RewardStepConfig*& config) const;
    const RewardStepConfig* GetNextRewardConfigStep() const { return GetRewardConfigByStep(currentStep + 1); }

    // Adds progress and passes every step whose goal it reaches; true when a step was passed.
    bool UpdateProgress(int64_t points);
    // Adds progress without passing steps.
    void AddProgress(int64_t points);
    void AddCurrentStep(int32_t count);
    void SetCurrentStep(int32_t step);
    void ResetProgress();
    // Marks the step claimed and grants its rewards; does not test IsCanClaim (owners do).
    void ClaimStep(int32_t step);
    void SetAllRewardsStatus(RewardStepStatus status);
    void SetRewardStatusByStep(int32_t step, RewardStepStatus status);

private:
    void AttachConfigs(std::vector<std::shared_ptr<const RewardStepConfig>> list, RewardStepStatus status);

    std::vector<std::shared_ptr<const RewardStepConfig>> configs;
};
