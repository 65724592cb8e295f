/*
 * Keeps the achievement records: builds them from the configs, counts progress, sorts them for
 * display and claims their goals one after another. A record walks through its config's goals by
 * its step index, and progress is not reset between goals. Changes go through
 * UserAchievementDatas, which updates the record, raises the change event with it and then asks
 * for a save. Init has to load the records before the login is counted.
 */
#include <algorithm>
#include <climits>

#include "data/FeatureConfigs.h"
#include "data/UserAchievementDatas.h"
#include "platform/core/TextFormat.h"
#include "shell/GameUtils.h"

engine::Event<AchievementData*> UserAchievementDatas::onChangeAchivementCallback;

// The base class is initialised first and takes a copy of the pointer, so moving it into the
// member afterwards is sound.
AchievementData::AchievementData(std::shared_ptr<const AchievementConfig> config)
    : MissionData(config), achievementConfig_(std::move(config)), looked_(true) {}

const AchievementConfig* AchievementData::AchievementConfigOf() const {
    // A config that was found is kept, while a miss is looked up again on the next call.
    if (!looked_ || !achievementConfig_) {
        looked_ = true;
        auto configs = AchievementConfigs::Instance();
        const AchievementConfig* found = configs ? configs->GetMissionById(missionId) : nullptr;
        // Shares the loader's asset, so the config lives as long as the record.
        achievementConfig_ = found ? std::shared_ptr<const AchievementConfig>(configs, found) : nullptr;
    }
    return achievementConfig_.get();
}

const MissionConfig* AchievementData::Config() const {
    return AchievementConfigOf();
}

// Zero means there is no current goal: no config, or a step outside the list. With goals 10 and
// 50, step 1 gives 50 and step 2 gives 0.
int64_t AchievementData::GoalValue() const {
    const AchievementConfig* config = AchievementConfigOf();
    if (!config || step < 0 || step >= static_cast<int32_t>(config->goals.size())) return 0;
    return config->goals[static_cast<std::size_t>(step)];
}

int64_t AchievementData::LastGoal() const {
    const AchievementConfig* config = AchievementConfigOf();
    return config && !config->goals.empty() ? config->goals.back() : 0;
}

// Sorts claimable records to the top and finished ones to the bottom, with the rest by percentage:
// a fill of 0.456 gives 45. The claimable test comes first and wins over the finished flag.
int32_t AchievementData::SortIndex() const {
    if (IsCanClaim()) return INT32_MAX;
    if (isClaim) return -1;
    return static_cast<int32_t>(GetFill() * 100.0f);
}

void AchievementData::ClaimMission() {
    const AchievementConfig* config = AchievementConfigOf();
    if (!config) return;
    config->Claim();
    ++step;
    // With goals 10 and 50, the first claim moves to step 1 and the second to step 2, which equals
    // the goal count and finishes the record. The current value stays as it is, so progress
    // carries on towards the next goal.
    if (step >= static_cast<int32_t>(config->goals.size())) isClaim = true;
}

std::string AchievementData::GetMissionDescription() const {
    std::string text = MissionData::GetMissionDescription();
    if (text.empty()) return text;
    // After the last goal GoalValue is 0, so the text goes on showing the last goal instead of a
    // zero.
    const int64_t goal = GoalValue() != 0 ? GoalValue() : LastGoal();
    try {
        return engine::FormatText(text, {GameUtils::ToIddleUnitString(goal)});
    } catch (const std::exception&) {
        // A text that cannot be formatted is shown with its placeholders rather than failing the
        // caller.
        return text;
    }
}

std::string AchievementData::GetProgress() const {
    const int64_t goal = GoalValue();
    // A finished record reads as full, such as 50/50, whatever its counted value is.
    if (goal == 0) return engine::FormatText("{0}/{1}", {LastGoal(), LastGoal()});
    return engine::FormatText("{0}/{1}", {currentValue, goal});
}

void UserAchievementDatas::Init() {
    LoadAllAchievement();
    DoAchievementByType(MissionType::LOGIN, 1);
}

void UserAchievementDatas::LoadAllAchievement() {
    // Replaces the whole list, so progress held in earlier records is dropped.
    achievements.emplace();
    auto configs = AchievementConfigs::Instance();
    if (!configs) return;
    for (const AchievementConfig& config : configs->LoadAllAchievement()) AddAchievement(config, false);
}

void UserAchievementDatas::AddAchievement(const AchievementConfig& config, bool isSaving) {
    if (!achievements) achievements.emplace();
    // The record gets its own copy of the config and does not depend on how long the caller's
    // reference lives.
    achievements->push_back(std::make_unique<AchievementData>(std::make_shared<AchievementConfig>(config)));
    if (isSaving) Save();
}

std::vector<std::unique_ptr<AchievementData>>& UserAchievementDatas::GetAllAchievement() {
    if (!achievements) achievements.emplace();
    // Sorts the stored list itself, so positions can change between calls, while pointers to the
    // records stay valid. Null entries rank below the -1 of finished records and end up last.
    std::sort(achievements->begin(), achievements->end(), [](const auto& a, const auto& b) {
        const int64_t ia = a ? a->SortIndex() : INT64_MIN;
        const int64_t ib = b ? b->SortIndex() : INT64_MIN;
        return ia > ib;
    });
    return *achievements;
}

bool UserAchievementDatas::IsCanClaim() const {
    if (!achievements) return false;
    return std::any_of(achievements->begin(), achievements->end(),
                       [](const auto& a) { return a && a->IsCanClaim(); });
}

AchievementData* UserAchievementDatas::GetAchievementById(const std::string& guidId) {
    if (!achievements) return nullptr;
    for (auto& a : *achievements)
        if (a && a->guidId && *a->guidId == guidId) return a.get();
    return nullptr;
}

bool UserAchievementDatas::TryGetAchievement(const std::string& guidId, AchievementData*& data) {
    data = GetAchievementById(guidId);
    return data != nullptr;
}

void UserAchievementDatas::DoAchievement(const std::string& guidId, int64_t value) {
    AchievementData* record = GetAchievementById(guidId);
    if (!record) return;
    record->currentValue += value;
    onChangeAchivementCallback.Invoke(record);
    Save();
}

// Raises one event per matching record but asks for at most one save, and for none when no record
// has this type.
void UserAchievementDatas::DoAchievementByType(MissionType type, int64_t value) {
    if (!achievements) return;
    bool any = false;
    for (auto& a : *achievements) {
        if (!a || a->type != type) continue;
        a->currentValue += value;
        onChangeAchivementCallback.Invoke(a.get());
        any = true;
    }
    if (any) Save();
}

void UserAchievementDatas::SetAchievementByType(MissionType type, int64_t value) {
    if (!achievements) return;
    bool any = false;
    for (auto& a : *achievements) {
        if (!a || a->type != type) continue;
        // Overwrites the count instead of adding to it: a record at 7 that is set to 3 ends at 3.
        a->currentValue = value;
        onChangeAchivementCallback.Invoke(a.get());
        any = true;
    }
    if (any) Save();
}

void UserAchievementDatas::ClaimAchievement(const std::string& guidId) {
    AchievementData* record = GetAchievementById(guidId);
    if (!record) return;
    record->ClaimMission();
    onChangeAchivementCallback.Invoke(record);
    Save();
}
