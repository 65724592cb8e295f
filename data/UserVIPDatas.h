#pragma once
// VIP: a ladder whose current step is the VIP level and whose value is the points toward the
// next. Owned by GameDatas (key 20).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/BaseUserData.h"
#include "data/PrivilegeBoostHandler.h"
#include "data/RewardStepDatas.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/Event.h"

class VIPLevelConfig;

class UserVIPDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserVIPDatas* Instance();

    std::unique_ptr<RewardStepDatas> rewardDatas = std::make_unique<RewardStepDatas>();
    SAVE_KEYS(UserVIPDatas, KEY(0, rewardDatas))

    // Level, points, the old boosts and the new level's boosts.
    static engine::Event<int32_t, int64_t, std::vector<PrivilegeBoostingData>,
                         std::vector<PrivilegeBoostingData>>
        onChangeVIPLevel;
    engine::Event<int32_t, int64_t> onChangeVIPPoint;  // of the instance: level, points

    int32_t CurrentVIPLevel() const;
    int64_t CurrentVP() const;
    const VIPLevelConfig* Config();
    const std::vector<PrivilegeBoostingData>* CurrentPrivilege();
    int64_t GoalVP();
    float ProgressFill();
    std::string Progress();
    // Adds points; one level-up (pop-up and boost swap) however many levels they cover.
    void AddVP(int64_t vp);
    void Init() override;
    // Attaches the levels and informs the boost table of the current level's privileges.
    void OpenGame() override;

    // How the level-up pop-up is shown: by the home queue once the home layer installs it.
    using LevelUpPresenter = std::function<void(int32_t level)>;
    static void SetLevelUpPresenter(LevelUpPresenter presenter);
    static bool HasLevelUpPresenter();

private:
    void LevelUp(const std::vector<PrivilegeBoostingData>& oldBoosts);
    std::shared_ptr<const VIPLevelConfig> _config;
};
