/*
 * Runs a ladder of numbered steps: points go into a saved counter, and when it reaches the current
 * step's goal, that goal is subtracted and the ladder moves on. Two lists are matched by step
 * number: the saved records with their claim status, and the attached designer steps with goals
 * and rewards. Steps must be attached again after a load and before UpdateProgress, because a step
 * without a configuration is passed for one point. The methods that add progress, move the step or
 * claim raise the event first and save afterwards.
 */
#include "data/RewardStepDatas.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/EconomyJson.h"
#include "data/EconomyNumbers.h"
#include "data/FeatureSeams.h"
#include "platform/codec/EnumNames.h"
#include "shell/LoaderUtility.h"

// ---------------------------------------------------------------- designer records

void RewardStepConfig::OnReward() const {
    RewardDisplay::ShowRewards(RewardConfig::GetUIFinalListReward(rewards, "RewardsStepRoot"));
}

// The pointer leads into the step's own list, so it holds only while the step lives and that list
// is unchanged.
const RewardConfig* RewardStepConfig::GetRewardView() const {
    return rewards.empty() ? nullptr : &rewards.front();
}

std::shared_ptr<RewardStepConfigs> RewardStepConfigs::GetInstance(const std::string& path) {
    // A broken file is reported by the asset store with its name; a missing one, as every
    // missing asset, is not. Either way the ladder gets no steps.
    if (auto asset = LoaderUtility::GetAsset<RewardStepConfigs>(path)) return asset;
    return std::make_shared<RewardStepConfigs>();
}

void from_json(const nlohmann::json& json, RewardConfig& reward) {
    reward =
        RewardConfig(economy::EnumField(json, "type", RewardType::Booster), economy::Int32Field(json, "id"),
                     economy::Int64Field(json, "value"), economy::Int32Field(json, "bonusRate"));
}

void from_json(const nlohmann::json& json, RewardStepConfig& config) {
    config.step = economy::Int32Field(json, "step");
    config.goalValue = economy::Int64Field(json, "goalValue");
    config.rewards = economy::ListField<RewardConfig>(json, "rewards");
}

void from_json(const nlohmann::json& json, RewardStepConfigs& configs) {
    // A missing or null list gives no steps; get on a null would throw.
    auto it = json.find("configs");
    configs.configs = it == json.end() || it->is_null() ? std::vector<RewardStepConfig>{}
                                                        : it->get<std::vector<RewardStepConfig>>();
}

// ---------------------------------------------------------------- step record

RewardStepData::RewardStepData(std::shared_ptr<const RewardStepConfig> attached, RewardStepStatus status)
    : step(attached ? attached->step : 0), status(status), config(std::move(attached)) {}

bool RewardStepData::IsCanClaim(int32_t currentStep) const {
    if (status == RewardStepStatus::CLAIM || status == RewardStepStatus::LOCK) return false;
    // Strictly below: with the ladder on step 3, step 2 can be claimed but step 3 cannot, as its
    // goal is still open.
    return step < currentStep;
}

// ---------------------------------------------------------------- ladder

void RewardStepDatas::Init() {
    // Replaces the old records, so pointers handed out by GetRewardByStep are dead after this.
    rewards.emplace();
    currentStep = 0;
    currentValue = 0;
}

void RewardStepDatas::AttachConfigs(std::vector<std::shared_ptr<const RewardStepConfig>> list,
                                    RewardStepStatus status) {
    configs = std::move(list);
    if (!rewards) rewards.emplace();
    // Detach everything first, or a record whose step is gone from the new list would keep its old
    // goal and TotalGoalValue would still count it.
    for (const auto& record : *rewards)
        if (record) record->SetConfig(nullptr);
    for (const auto& config : configs) {
        if (!config) continue;
        // Records added earlier in this loop are found too, so a step listed twice still gets a
        // single record.
        if (RewardStepData* record = GetRewardByStep(config->step)) {
            record->SetConfig(config);
            continue;
        }
        rewards->push_back(std::make_unique<RewardStepData>(config, status));
    }
    Save();
}

int32_t RewardStepDatas::TotalReward() const {
    return rewards ? static_cast<int32_t>(rewards->size()) : 0;
}

int64_t RewardStepDatas::GoalValue() const {
    const RewardStepConfig* config = GetRewardConfigByStep(currentStep);
    // The fallback of 1 matches what UpdateProgress charges for an unconfigured step. A configured
    // goal of 0 is returned as 0, so a caller that divides by it must allow for that.
    return config ? config->goalValue : 1;
}

int64_t RewardStepDatas::TotalGoalValue() const {
    int64_t total = 0;
    if (!rewards) return total;
    for (const auto& record : *rewards)
        if (record && record->config) total = economy::SaturatingAdd(total, record->config->goalValue);
    return total;
}

RewardStepData* RewardStepDatas::GetRewardByStep(int32_t step) const {
    if (!rewards) return nullptr;
    for (const auto& record : *rewards)
        if (record && record->step == step) return record.get();
    return nullptr;
}

bool RewardStepDatas::TryGetRewardByStep(int32_t step, RewardStepData*& record) const {
    record = GetRewardByStep(step);
    return record != nullptr;
}

const RewardStepConfig* RewardStepDatas::GetRewardConfigByStep(int32_t step) const {
    for (const auto& config : configs)
        if (config && config->step == step) return config.get();
    return nullptr;
}

bool RewardStepDatas::TryGetRewardConfigByStep(int32_t step, const RewardStepConfig*& config) const {
    config = GetRewardConfigByStep(step);
    return config != nullptr;
}

// Leftover points stay on the step where the climb stops. With goals 10, 20 and 50 on steps 0 to
// 2, 35 points on a fresh ladder leave 25, then 5, and the ladder rests on step 2 with 5.
bool RewardStepDatas::UpdateProgress(int64_t points) {
    int64_t v = economy::SaturatingAdd(currentValue, points);
    bool moved = false;
    constexpr int32_t lastStep = std::numeric_limits<int32_t>::max();
    while (currentStep < lastStep) {
        const RewardStepConfig* config = GetRewardConfigByStep(currentStep);
        if (config) {
            // A goal of 0 would be passed for free and a negative one would add points, so both
            // end the climb; the points are still kept.
            if (config->goalValue <= 0 || v < config->goalValue) break;
            v -= config->goalValue;
            ++currentStep;
            moved = true;
            continue;
        }
        // Unconfigured steps cost one point each: pass them in one stride up to the next
        // configured step, so a large grant beyond the ladder's end cannot spin for ever.
        if (v < 1) break;
        int64_t stride = static_cast<int64_t>(lastStep) - currentStep;
        // Looks for the nearest configured step above, whatever the order of the list. On step 5
        // with step 9 configured next and 3 points, the stride is min(4, 3) = 3, which ends on
        // step 8 with 0 left.
        for (const auto& later : configs)
            if (later && later->step > currentStep)
                stride = std::min<int64_t>(stride, later->step - currentStep);
        stride = std::min(stride, v);
        v -= stride;
        currentStep = static_cast<int32_t>(currentStep + stride);
        moved = true;
    }
    // Stored before the event so that listeners read the new state. The event is raised even when
    // no step was passed.
    currentValue = v;
    onChangeRewardStep.Invoke(CurrentReward());
    Save();
    return moved;
}

void RewardStepDatas::AddProgress(int64_t points) {
    // The value may end above the goal; the next UpdateProgress then passes the step, even when
    // called with 0 points.
    currentValue = economy::SaturatingAdd(currentValue, points);
    onChangeRewardStep.Invoke(CurrentReward());
    Save();
}

void RewardStepDatas::AddCurrentStep(int32_t count) {
    currentStep = economy::SaturatingAdd(currentStep, count);
    onChangeRewardStep.Invoke(CurrentReward());
    Save();
}

void RewardStepDatas::SetCurrentStep(int32_t step) {
    currentStep = step;
    onChangeRewardStep.Invoke(CurrentReward());
    Save();
}

void RewardStepDatas::ResetProgress() {
    // Cleared before the step is set, so the event raised there shows both at zero. Claim states
    // stay as they were.
    currentValue = 0;
    SetCurrentStep(0);
}

void RewardStepDatas::ClaimStep(int32_t step) {
    RewardStepData* record = GetRewardByStep(step);
    if (!record) return;
    // Marked before the rewards are granted, so anything the grant runs already gets false from
    // IsCanClaim.
    record->status = RewardStepStatus::CLAIM;
    if (const RewardStepConfig* config = GetRewardConfigByStep(step)) config->OnReward();
    onChangeRewardStep.Invoke(record);
    Save();
}

// Raises no event, so listeners do not learn of the new status from here.
void RewardStepDatas::SetAllRewardsStatus(RewardStepStatus status) {
    if (rewards)
        for (const auto& record : *rewards)
            if (record) record->status = status;
    Save();
}

void RewardStepDatas::SetRewardStatusByStep(int32_t step, RewardStepStatus status) {
    RewardStepData* record = GetRewardByStep(step);
    if (!record) return;
    record->status = status;
    Save();
}
