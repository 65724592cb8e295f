#pragma once
// What the player data asks of features that sit above it in the build: the mission handler of
// the home layer (mission progress counted by grants and prices) and the reward pop-ups of the
// dialog framework (the reward list dialog and the reward detail dialog). Each feature installs
// its handler here when it starts; until one is installed a call does nothing, so nothing is
// counted or shown, and no caller is told of a success. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/RewardConfig.h"
#include "data/UserMissionDatas.h"
#include "platform/core/AssetKinds.h"

// Stands for MissionHandler::DoMissionStep and SetMissionValue.
class MissionRouter {
public:
    using Handler = std::function<void(MissionType, int64_t)>;

    static void DoMissionStep(MissionType type, int64_t value);
    static void SetMissionValue(MissionType type, int64_t value);
    // Empty handlers take the router back to doing nothing.
    static void Install(Handler doMissionStep, Handler setMissionValue);
    static bool IsInstalled();
};

// Stands for RewardDialogs::ShowDialog and the reward detail dialog.
class RewardDisplay {
public:
    using ShowRewardsHandler = std::function<void(const RewardList&)>;
    using ShowDetailHandler = std::function<void(
        const std::string& name, std::shared_ptr<engine::Sprite> icon, const std::string& description)>;

    static void ShowRewards(const RewardList& rewards);
    static void ShowRewardDetail(const std::string& name, std::shared_ptr<engine::Sprite> icon,
                                 const std::string& description);
    static void Install(ShowRewardsHandler showRewards, ShowDetailHandler showDetail);
    static bool IsInstalled();
};
