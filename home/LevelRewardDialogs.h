#pragma once
// The player-level track's screens: the level reward dialog (one row per player level with its
// rewards and the icon of what the level unlocks), its row and unlock widget, and the level-up
// dialog, which nothing opens yet. Dialog templates under "Dialogs/".
#include <string>

#include "data/LevelConfigs.h"
#include "home/RewardStepLayout.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "shell/BaseDialog.h"
#include "widgets/RewardLayoutUI.h"

class LevelUnlockItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgIcon;

    FIELDS(LevelUnlockItem, engine::Behaviour, imgIcon)

    void ParseData(const UnlockLevelConfig* config);
};

class LevelRewardStepItem : public RewardStepItem {
public:
    engine::Ref<LevelUnlockItem> levelUnlockUI;

    FIELDS(LevelRewardStepItem, RewardStepItem, levelUnlockUI)

    void ParseData(RewardStepDatas* ladder, std::shared_ptr<const RewardStepConfig> step) override;
};

class LevelRewardDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/LevelRewardDialogs";

    engine::Ref<RewardStepLayout> rewardLayout;
    engine::Ref<engine::Button> btnHowToLevelUp;  // optional
    engine::Ref<engine::Button> btnInfo;          // optional

    FIELDS(LevelRewardDialogs, BaseDialog, rewardLayout, btnHowToLevelUp, btnInfo)

    void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) override;
    void ParseData();
    void ClickHowToLevelUp();
    void ClickInfo() {}

protected:
    void Awake() override;
};

class LevelUpDialogs : public BaseDialog {
public:
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<RewardLayoutUI> rewardLayout;

    FIELDS(LevelUpDialogs, BaseDialog, txtLevel, rewardLayout)

    bool isCanCloseDialogs = false;

    void ParseData(int level, const RewardList& rewards);
    void OnCompleteShow() override;
    void ClickContinue();

private:
    engine::Routine AllowCloseLater();
};
