#pragma once
// The reward pop-ups. RewardDialogs lists what the player has just received (the caller has
// granted it already); RewardItemInfoDialog names and explains one reward; RewardsPopupDialog is
// the bubble that shows a chest's contents beside the chest; StepInfoDialog explains a reward
// step. Each is a dialog template under "Dialogs/", built once and reused by the dialog manager.
#include <memory>
#include <string>
#include <vector>

#include "data/RewardConfig.h"
#include "platform/core/AssetRef.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "shell/InfoDialogs.h"
#include "widgets/RewardLayoutUI.h"

class RewardDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/RewardDialogs";
    static constexpr float kCloseDelay = 0.3f;  // after the show animation, before Continue works

    engine::Ref<RewardLayoutUI> rewardLayout;
    engine::Ref<engine::Button> btnContinue;  // bound to ClickContinue
    bool isCanCloseDialogs = false;

    FIELDS(RewardDialogs, BaseDialog, rewardLayout, btnContinue)

    // None, with nothing shown, while the pop-up is open: the rewards were granted already.
    static RewardDialogs* ShowDialog(const RewardList& rewards);

    void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) override;
    void OnCompleteShow() override;
    void OnCompleteHide() override;
    virtual engine::Routine OnWaitingCanCloseDialog();
    virtual void ParseData(const RewardList& rewards);
    virtual void ClickContinue();

protected:
    void Awake() override;
};

class RewardItemInfoDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/RewardItemInfoDialog";

    engine::Ref<engine::Text> tmpTitle;
    engine::Ref<engine::Text> tmpInfos;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Image> itemBG;
    engine::AssetRef<engine::Sprite> bgDefault;

    FIELDS(RewardItemInfoDialog, BaseDialog, tmpTitle, tmpInfos, itemIcon, itemBG, bgDefault)

    static RewardItemInfoDialog* ShowDialog();
    // `bg` none: the template's default background.
    RewardItemInfoDialog* ParseData(const std::string& name, engine::SpriteRef icon,
                                    const std::string& message, engine::SpriteRef bg = nullptr);
};

class RewardsPopupDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/RewardsPopupDialog";

    engine::AssetRef<engine::Template> rewardItemPf;  // its root holds a RewardItemUI
    engine::Ref<engine::RectTransform> rewardContent;
    std::vector<engine::Ref<RewardItemUI>> listRewards;
    engine::Ref<engine::RectTransform> rewardPopup;  // the anchor at the requested position
    engine::Ref<engine::RectTransform> popupBody;    // the visible bubble

    FIELDS(RewardsPopupDialog, BaseDialog, rewardItemPf, rewardContent, rewardPopup, popupBody)

    static RewardsPopupDialog* ShowDialog(const engine::Vector3& position, const RewardList& rewards);
    void ParseData(const engine::Vector3& position, const RewardList& rewards);

    void AnimationShow() override { OnCompleteShow(); }
    void AnimationHide() override { OnCompleteHide(); }
    void ClickCloseDialog() override;

private:
    engine::Routine Placement();
};

class StepInfoDialog : public InfoDialogs {
public:
    static constexpr const char* kStepPath = "Dialogs/StepInfoDialog";

    FIELDS(StepInfoDialog, InfoDialogs)

    static StepInfoDialog* ShowStepDialog();
    void ParseData(const std::string& title, const std::string& detail) override {
        InfoDialogs::ParseData(title, detail);
    }
};
