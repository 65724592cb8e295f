/*
 * Turns experience into player levels and holds the unlocks of levels reached until the home
 * screen can run them. AddExp feeds the reward ladder, queues the levels passed, then reports and
 * saves. OpenGame attaches the configs and hooks the home-scene signal, whose handler runs each
 * queued level's action and empties the queue. Levels count from 0 inside and from 1 on screen.
 */
#include "data/UserLevelDatas.h"

#include <exception>
#include <string>

#include "data/HomeSceneSignals.h"
#include "data/LevelConfigs.h"
#include "platform/core/Log.h"

engine::Event<int32_t, int64_t, int64_t> UserLevelDatas::onLevelCallback;

namespace {
// The key of the level track's home-init handler: one subscription however often it opens.
const int kHomeInitTag = 0;
}  // namespace

int32_t UserLevelDatas::CurrentLevel() const {
    return rewardDatas ? rewardDatas->currentStep : 0;
}

int32_t UserLevelDatas::CurrentLevelUI() const {
    return CurrentLevel() + 1;
}

int32_t UserLevelDatas::ShownLevel() {
    const UserLevelDatas* track = Instance();
    return track ? track->CurrentLevelUI() : 1;
}

int64_t UserLevelDatas::CurrentExp() const {
    return rewardDatas ? rewardDatas->currentValue : 0;
}

int64_t UserLevelDatas::GoalEXP() const {
    return GetLevelConfigByLevel(CurrentLevel())->goalValue;
}

std::shared_ptr<const std::vector<LevelConfig>> UserLevelDatas::Configs() {
    std::shared_ptr<LevelConfigs> track = LevelConfigs::Instance();
    if (!track) return std::make_shared<const std::vector<LevelConfig>>();
    // The pointer aims at the list but shares ownership of the whole asset, so the list stays
    // alive as long as a caller holds the result.
    return std::shared_ptr<const std::vector<LevelConfig>>(track, &track->levels);
}

std::shared_ptr<LevelConfig> UserLevelDatas::GetLevelConfigByLevel(int32_t lv) {
    if (std::shared_ptr<LevelConfigs> track = LevelConfigs::Instance()) {
        for (LevelConfig& config : track->levels)
            if (config.step == lv) return std::shared_ptr<LevelConfig>(track, &config);
    }
    // GoalEXP, GetRewardConfigByLevel and the unlock loop dereference the result untested, so a
    // level outside the track must still get an object.
    auto fallback = std::make_shared<LevelConfig>();
    fallback->step = lv;
    fallback->goalValue = 1;
    return fallback;
}

bool UserLevelDatas::TryGetLevelConfigByLevel(int32_t lv, std::shared_ptr<LevelConfig>& config) {
    config = GetLevelConfigByLevel(lv);
    return config != nullptr;
}

std::vector<RewardConfig> UserLevelDatas::GetRewardConfigByLevel(int32_t lv) {
    return GetLevelConfigByLevel(lv)->rewards;
}

void UserLevelDatas::Init() {
    BaseUserData::Init();
    rewardDatas = std::make_unique<RewardStepDatas>();
    if (!lvsNotShowUnlockFeature) lvsNotShowUnlockFeature.emplace();
}

void UserLevelDatas::OpenGame() {
    BaseUserData::OpenGame();
    if (!rewardDatas) rewardDatas = std::make_unique<RewardStepDatas>();
    // Only an absent list is replaced: levels still queued from an earlier run are kept for the
    // home-screen handler.
    if (!lvsNotShowUnlockFeature) lvsNotShowUnlockFeature.emplace();
    rewardDatas->SetConfig(*Configs(), RewardStepStatus::UNLOCK);
    const engine::EventKey key = engine::EventKey::Tag(&kHomeInitTag);
    HomeSceneSignals::onSceneInitCallback.Remove(key);
    // The handler looks the instance up when the signal fires instead of capturing this, so it
    // holds no pointer to an object that may have been replaced.
    HomeSceneSignals::onSceneInitCallback.Add(key, [] {
        if (UserLevelDatas* level = UserLevelDatas::Instance()) level->OnLoadHomeSceneDoneCheck();
    });
}

void UserLevelDatas::QueueLevel(int32_t level) {
    if (!lvsNotShowUnlockFeature) lvsNotShowUnlockFeature.emplace();
    lvsNotShowUnlockFeature->push_back(level);
}

void UserLevelDatas::LevelUp() {
    if (GetLevelConfigByLevel(CurrentLevel())) QueueLevel(CurrentLevel());
    Save();
}

void UserLevelDatas::AddExp(int64_t exp) {
    if (exp < 0) {
        engine::Log::Error("UserLevelDatas: a negative experience gain (" + std::to_string(exp) +
                           ") is refused");
        return;
    }
    if (!rewardDatas) rewardDatas = std::make_unique<RewardStepDatas>();
    const int32_t before = rewardDatas->currentStep;
    if (rewardDatas->UpdateProgress(exp)) {
        // Every level passed on the way is queued, so a large gain cannot skip a level's unlocks;
        // levels the track does not configure have none and are left out.
        const auto track = Configs();
        // Going from step 2 to step 5, this loop queues 3 and 4, and LevelUp below queues 5, so
        // the level reached is not queued twice.
        for (int32_t lv = before + 1; lv < rewardDatas->currentStep; ++lv)
            for (const LevelConfig& config : *track)
                if (config.step == lv) {
                    QueueLevel(lv);
                    break;
                }
        LevelUp();
    }
    if (onLevelCallback.Count() > 0) onLevelCallback.Invoke(CurrentLevel(), CurrentExp(), GoalEXP());
    Save();
}

void UserLevelDatas::OnLoadHomeSceneDoneCheck() {
    if (!lvsNotShowUnlockFeature || lvsNotShowUnlockFeature->empty()) return;
    // The actions run over a copy, so an action that queues a level cannot invalidate this loop.
    const std::vector<int32_t> queued = *lvsNotShowUnlockFeature;
    try {
        for (int32_t level : queued) GetLevelConfigByLevel(level)->DoAction();
    } catch (const std::exception& e) {
        // The whole queue stays for the next home-screen init, which runs it from the start.
        engine::Log::Exception(e.what());
        return;
    }
    lvsNotShowUnlockFeature->clear();
    Save();
}

void UserLevelDatas::UpdateLevel(int32_t lv) {
    if (!rewardDatas) rewardDatas = std::make_unique<RewardStepDatas>();
    rewardDatas->SetCurrentStep(lv);
    Save();
}

void UserLevelDatas::SetCurrentLevelUi(int32_t level) {
    if (!rewardDatas) rewardDatas = std::make_unique<RewardStepDatas>();
    // Shown level 1 is step 0. The step is written directly and the experience in currentValue
    // stays as it was.
    rewardDatas->currentStep = level - 1;
}
