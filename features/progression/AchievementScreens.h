#pragma once
// The achievements list ("Dialogs/AchievementDialogs"), one row per achievement with its tier's
// progress and rewards, and the achievement home button with its badge. The tiers, counts and
// claims are the saved part's; the list only draws them and asks it to claim.
#include <functional>
#include <vector>

#include "data/FeatureConfigs.h"
#include "data/UserAchievementDatas.h"
#include "home/MissionDialogs.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclableScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "widgets/BaseButton.h"
#include "widgets/ProgressWidgets.h"
#include "widgets/RewardItemUI.h"

// One achievement row: the shared mission row's parts plus the tier's reward cells.
// One achievement's row: the mission row with every reward of the achievement and its tier's
// progress.
class AchievementItem : public MissionItem, public engine::ICell {
public:
    using Callback = std::function<void(AchievementData*)>;
    engine::Ref<RewardItemUI> rewardPf;  // inactive prototype reward cell
    engine::Ref<engine::Transform> panelReward;
    std::vector<engine::Ref<RewardItemUI>> items;
    std::string guidId;  // the shown achievement, found again by id (the list re-orders in place)
    int index = -1;
    Callback onDoAchievement;
    Callback onClaimAchievement;

    FIELDS(AchievementItem, MissionItem, rewardPf, panelReward)

    AchievementData* Achievement() const;
    using MissionItem::ParseData;
    void ParseData(AchievementData* data, int rowIndex, Callback onDo, Callback onClaim);
    void UpdateStateClaim();
    void ClickDoMisison() override;
    void ClickClaim() override;

protected:
    // The row follows the achievements' change event, not the daily missions' one.
    void OnEnable() override;
    void OnDisable() override;
};

class AchievementDialogs : public BaseDialog, public engine::IRecyclableScrollRectDataSource {
public:
    static constexpr const char* kPath = "Dialogs/AchievementDialogs";
    // The list view is put on `listView` when the dialog is built, over the template's viewport,
    // content and inactive row prototype.
    engine::Ref<engine::GameObject> listView;
    engine::Ref<engine::RectTransform> listContent;
    engine::Ref<AchievementItem> cellPf;
    float cellSpacing = 16;
    engine::Ref<engine::RecyclableScrollRect> recyclableScrollRect;
    std::vector<std::string> achievements;  // the guid ids, in the order of this opening

    FIELDS(AchievementDialogs, BaseDialog, listView, listContent, cellPf, cellSpacing)

    static AchievementDialogs* ShowDialog();
    void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) override;
    void ParseData();
    int GetItemCount() override;
    void SetCell(engine::ICell* cell, int index) override;
    void OnClickDo(AchievementData*) { ClickCloseDialog(); }
    void onClaimDo(AchievementData*) {}

protected:
    void Awake() override;
};

class AchievementIcon : public BaseButton {
public:
    engine::Ref<engine::Text> txtLabel;
    FIELDS(AchievementIcon, BaseButton, txtLabel)
    void ClickButton() override;
    void CheckNoti() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
