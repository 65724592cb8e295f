#pragma once
// The VIP screens: the levels dialog "Dialogs/VIPLevelDialogs" (the ladder with each level's
// privileges, the progress to the next level and a help text; the profile opens it) and the
// level-up dialog "Dialogs/VIPLevelUpDialog" (old and new level and the privileges now in force;
// the home queue opens it at a level-up). Both built once by the dialog manager and reused.
#include <functional>
#include <vector>

#include "data/FeatureConfigs.h"
#include "data/PrivilegeBoostHandler.h"
#include "home/RewardStepLayout.h"
#include "platform/core/AssetRef.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "widgets/ProgressWidgets.h"

class PrivilegeItemUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _imgIconPrivilege;
    engine::Ref<engine::Text> _tmpPrivilegeName;
    FIELDS(PrivilegeItemUI, engine::Behaviour, _imgIconPrivilege, _tmpPrivilegeName)

    void ParseData(const PrivilegeBoostingData& p);
};

// A list of privilege rows; rows are made on demand and reused, spare ones hidden.
class VIPPrivilegeListItem : public engine::Behaviour {
public:
    engine::AssetRef<engine::Template> rowTemplate;  // its root holds a PrivilegeItemUI
    engine::Ref<engine::Transform> panelItems;
    FIELDS(VIPPrivilegeListItem, engine::Behaviour, rowTemplate, panelItems)

    std::vector<engine::Ref<PrivilegeItemUI>> items;

    virtual void ParseData(const std::vector<PrivilegeBoostingData>* list);
};

// One level of the ladder: the common reward-step row, then the level's privileges; its panel
// grows with them.
class VIPStepItem : public RewardStepItem {
public:
    engine::Ref<VIPPrivilegeListItem> privilegeBoostUI;
    engine::Ref<engine::RectTransform> _panel;
    FIELDS(VIPStepItem, RewardStepItem, privilegeBoostUI, _panel)

    // The row's step config when it is a VIP level, else none.
    const VIPLevelConfig* vipLevelConfig = nullptr;

    void ParseData(RewardStepDatas* ladder, std::shared_ptr<const RewardStepConfig> step) override;
    // 50 per privilege + 40, kept within 150 and 400.
    static float PanelHeight(std::size_t privileges);
    // The marker keeps its place in the row; only its parent and scale change.
    void SetUserInfoStep(engine::Transform* panelUser) override;
};

class VIPLevelsDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/VIPLevelDialogs";

    engine::Ref<RewardStepLayout> rewardLayout;  // the ladder: the player's VIP reward steps
    engine::Ref<ProgressUI> progressUI;
    engine::Ref<engine::Text> txtLevelPass;
    engine::Ref<engine::Button> btnHowTo;
    engine::Ref<engine::Button> btnInfo;
    engine::Ref<engine::Button> btnClose;
    FIELDS(VIPLevelsDialogs, BaseDialog, rewardLayout, progressUI, txtLevelPass, btnHowTo, btnInfo, btnClose)

    static VIPLevelsDialogs* ShowDialow();
    void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) override;
    void ClickHowToLevelUp();
    void ClickInfo() {}

protected:
    void Awake() override;
};

class VIPLevelUpDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/VIPLevelUpDialog";

    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtLevelOld;
    engine::Ref<VIPPrivilegeListItem> rewardLayout;
    engine::Ref<engine::Button> btnContinue;
    FIELDS(VIPLevelUpDialog, BaseDialog, txtLevel, txtLevelOld, rewardLayout, btnContinue)

    // False when built; true for good 1 s after the first show has finished appearing.
    bool isCanCloseDialogs = false;

    static VIPLevelUpDialog* ShowDialog();
    // Called once when the dialog has closed; a callback given again replaces the earlier one.
    void SetCallbackOnClosed(std::function<void()> callback);
    void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) override;
    void OnCompleteShow() override;
    void ClickContinue();

protected:
    void Awake() override;

private:
    engine::Routine AllowCloseLater();
    bool waitingToAllowClose_ = false;
};
