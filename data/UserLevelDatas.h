#pragma once
// The player-level track: a reward ladder whose current step is the player level counted from 0,
// and the levels reached whose feature unlocks are still to run. Owned by GameDatas (key 5). The
// level configs come from "Configs/LevelConfigs" and are attached again at every opening. The
// unlocks of levels reached during play run at the next home-screen init. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/BaseUserData.h"
#include "data/RewardConfig.h"
#include "data/RewardStepDatas.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/Event.h"

class LevelConfig;

class UserLevelDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserLevelDatas* Instance();

    std::unique_ptr<RewardStepDatas> rewardDatas = std::make_unique<RewardStepDatas>();
    engine::save::List<int32_t> lvsNotShowUnlockFeature{std::in_place};  // duplicates possible
    SAVE_KEYS(UserLevelDatas, RETIRED(0), RETIRED(1), RETIRED(2), RETIRED(3), KEY(4, rewardDatas),
              KEY(5, lvsNotShowUnlockFeature))

    // Level (from 0), experience and goal, read after every experience gain.
    static engine::Event<int32_t, int64_t, int64_t> onLevelCallback;

    // The player level counted from 0 (the ladder's step), and as shown, counted from 1: the
    // number of the next normal level the player plays.
    int32_t CurrentLevel() const;
    int32_t CurrentLevelUI() const;
    // The running game's shown level; 1, the first level of a fresh game, before its data exists.
    static int32_t ShownLevel();
    int64_t CurrentExp() const;
    int64_t GoalEXP() const;
    // The level list of the track asset (sharing it); empty when the asset is missing.
    static std::shared_ptr<const std::vector<LevelConfig>> Configs();

    // The track's config of that level, else one made on the spot with goal 1 and nothing to
    // grant or unlock (not added to the asset).
    static std::shared_ptr<LevelConfig> GetLevelConfigByLevel(int32_t lv);
    static bool TryGetLevelConfigByLevel(int32_t lv, std::shared_ptr<LevelConfig>& config);
    static std::vector<RewardConfig> GetRewardConfigByLevel(int32_t lv);

    void Init() override;
    void OpenGame() override;

    // Adds experience, passing levels at their goals; every level passed is queued for its
    // unlocks. A negative or zero amount passes nothing but still reports.
    void AddExp(int64_t exp);
    // Queues the level just reached.
    void LevelUp();
    // Runs the queued levels' unlocks in the order reached, then empties the queue. An action
    // that fails leaves the whole queue for the next home-screen init.
    void OnLoadHomeSceneDoneCheck();
    void UpdateLevel(int32_t lv);
    // The server's or the developer panel's level: no event, no write, nothing queued.
    void SetCurrentLevelUi(int32_t level);

private:
    void QueueLevel(int32_t level);
};
