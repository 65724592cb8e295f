#pragma once
// Achievements: mission records with tiers. Owned by GameDatas (key 7).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/BaseUserData.h"
#include "data/UserMissionDatas.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/Event.h"

class AchievementConfig;

// Keeps the mission record's keys 0-4 and adds the tier being worked on.
class AchievementData : public MissionData {
public:
    int32_t step = 0;
    SAVE_KEYS(AchievementData, KEY(0, missionId), KEY(1, type), KEY(2, currentValue), KEY(3, isClaim),
              KEY(4, guidId), KEY(5, step))

    AchievementData() = default;
    explicit AchievementData(std::shared_ptr<const AchievementConfig> config);

    // goals[step] while tiers remain; 0 once every tier is claimed.
    int64_t GoalValue() const override;
    int64_t LastGoal() const;
    // The achievement config, found by mission id on first use.
    const MissionConfig* Config() const override;
    const AchievementConfig* AchievementConfigOf() const;
    int32_t SortIndex() const override;
    // Pays the tier and moves to the next; the last tier marks the achievement claimed.
    void ClaimMission() override;
    std::string GetMissionDescription() const override;
    std::string GetProgress() const override;

private:
    mutable std::shared_ptr<const AchievementConfig> achievementConfig_;
    mutable bool looked_ = false;
};

class UserAchievementDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserAchievementDatas* Instance();

    engine::save::List<AchievementData> achievements;
    SAVE_KEYS(UserAchievementDatas, KEY(0, achievements))

    static engine::Event<AchievementData*> onChangeAchivementCallback;

    // A fresh profile: one record per configured achievement, then a LOGIN.
    void Init() override;
    void OpenGame() override {}
    void LoadAllAchievement();
    void AddAchievement(const AchievementConfig& config, bool isSaving);
    std::vector<std::unique_ptr<AchievementData>>& GetAllAchievement();
    bool IsCanClaim() const;
    AchievementData* GetAchievementById(const std::string& guidId);
    bool TryGetAchievement(const std::string& guidId, AchievementData*& data);
    void DoAchievement(const std::string& guidId, int64_t value);
    void DoAchievementByType(MissionType type, int64_t value);
    void SetAchievementByType(MissionType type, int64_t value);
    void ClaimAchievement(const std::string& guidId);
};
