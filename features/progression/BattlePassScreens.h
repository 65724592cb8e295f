#pragma once
// The battle-pass screen: the season header (time left, step, points bar), the track of steps
// with a free and a paid cell each, the buy-pro button, the purchase dialog of the paid track,
// the extra-reward panel and the new-season dialog. The same layout sits in the dialog
// "Dialogs/BattlePassDialog" and on the home pager's pass page. The screens only read the saved
// pass and ask it to claim or record the purchase; they redraw on its progress event.
#include <vector>

#include "data/CostConfig.h"
#include "data/FeatureConfigs.h"
#include "data/UserBattlePassDatas.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "widgets/BaseButton.h"
#include "widgets/ProgressWidgets.h"
#include "widgets/RewardItemUI.h"
#include "widgets/TabBase.h"

// One track cell showing the item's first reward.
class BattlePassItemUI : public engine::Behaviour {
public:
    engine::Ref<RewardItemUI> rewardItem;
    engine::Ref<engine::GameObject> panelCanClaim;
    engine::Ref<engine::GameObject> panelClaimed;
    engine::Ref<engine::GameObject> panelLock;
    engine::Ref<engine::Button> btnCell;       // the cell's own tap target, bound to ClickClaim
    const BattlePassStepItem* data = nullptr;  // owned by the saved pass, which outlives the screen

    FIELDS(BattlePassItemUI, engine::Behaviour, rewardItem, panelCanClaim, panelClaimed, panelLock, btnCell)

    virtual void ParseData(const BattlePassStepItem* item);
    virtual void ClickClaim();
    virtual void CheckButton(bool isVip);

    bool IsCanClaimNow() const;

protected:
    void Awake() override;
    void DrawState(const engine::Ref<engine::GameObject>& lock,
                   const engine::Ref<engine::GameObject>& canClaim,
                   const engine::Ref<engine::GameObject>& claimed) const;
};

// One reward of a cell that shows every reward of its item.
class BattlePassRewardItemUI : public RewardItemUI {
public:
    engine::Ref<engine::GameObject> panelLock;
    engine::Ref<engine::GameObject> panelClaimed;
    engine::Ref<engine::GameObject> panelNoti;
    engine::Ref<engine::GameObject> _particleCanClaim;

    FIELDS(BattlePassRewardItemUI, RewardItemUI, panelLock, panelClaimed, panelNoti, _particleCanClaim)

    void SetCanClaim(bool canClaim);
    void Button_ShowDetail() override;
};

class BattlePassItemUIV2 : public BattlePassItemUI {
public:
    engine::Ref<BattlePassRewardItemUI> battlePassItemPf;  // inactive prototype in the template
    std::vector<engine::Ref<BattlePassRewardItemUI>> rewardItemUIs;
    engine::Color rewardColorBG{1, 1, 1, 1};
    engine::Ref<engine::Transform> panelContent;
    engine::Ref<engine::Button> btnClaim;

    FIELDS(BattlePassItemUIV2, BattlePassItemUI, battlePassItemPf, rewardColorBG, panelContent, btnClaim)

    void ParseData(const BattlePassStepItem* item) override;
    void ClickClaim() override;
    void CheckButton(bool isVip) override;

protected:
    void Awake() override;
};

// One step row: the step number, its free and paid cells and the progress marker.
class BattlePassItem : public engine::Behaviour {
public:
    engine::Ref<BattlePassItemUI> rewardFree;
    engine::Ref<BattlePassItemUI> rewardPro;
    engine::Ref<ProgressUI> progressUI;             // the row's stretch of the track's bar
    engine::Ref<engine::GameObject> sliderHandler;  // the marker on the current row's bar
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::GameObject> panelCurrent;
    int stepIndex = 0;
    const BattlePassData* datas = nullptr;

    FIELDS(BattlePassItem, engine::Behaviour, rewardFree, rewardPro, progressUI, sliderHandler, txtLevel,
           panelCurrent)

    virtual void ParseData(const BattlePassData* data);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BattlePassTabReward : public TabContent {
public:
    engine::Ref<BattlePassItem> itemPf;  // inactive prototype row in the template
    engine::Ref<engine::RectTransform> panelItem;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::RectTransform> contentPanelHighlight;
    engine::Ref<engine::RectTransform> panelHighlightBG;
    engine::Ref<engine::Button> btnBuyPass;
    std::vector<engine::Ref<BattlePassItem>> items;

    FIELDS(BattlePassTabReward, TabContent, itemPf, panelItem, scroll, contentPanelHighlight,
           panelHighlightBG, btnBuyPass)

    void ParseData();
    void ClickPurchase();
    void OnScrollRect();
    // The row the track centres on: the first claimable one, else the current step's; none.
    BattlePassItem* CenterTarget() const;
    void UpdateCenterItem();
    engine::Routine DeLaySetProgressBG(int count);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateBuyButton();
};

// The pass's leaderboard: the board "BP_LEADERBOARD", asked for each time the tab shows.
class BattlePassTabLeaderboard : public TabContent {
public:
    static constexpr const char* BP_LEADERBOARD = "BP_LEADERBOARD";
    engine::Ref<engine::GameObject> leaderboardLayout;  // the object carrying the board

    FIELDS(BattlePassTabLeaderboard, TabContent, leaderboardLayout)

    void OnShow(int index, std::any showData, std::function<void()> callback) override;
};

class BattlePassLayout : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgIconPass;
    engine::Ref<engine::Text> txtPassName;
    engine::Ref<engine::Text> txtTimeEnd;
    engine::Ref<engine::Text> txtLevelPass;
    engine::Ref<ProgressUI> progressUI;
    engine::Ref<BattlePassTabReward> tabReward;
    double timeRemain = 0;

    FIELDS(BattlePassLayout, engine::Behaviour, imgIconPass, txtPassName, txtTimeEnd, txtLevelPass,
           progressUI, tabReward)

    void ParseData();
    void UpdateProgress();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void WriteTime();
};

class BattlePassDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/BattlePassDialog";
    engine::Ref<BattlePassLayout> battlePassLayout;
    engine::Ref<engine::Button> btnDetail;

    FIELDS(BattlePassDialog, BaseDialog, battlePassLayout, btnDetail)

    // None (and nothing filled) while it is open already.
    static BattlePassDialog* ShowDialog();
    void ParseData();
    void Button_ClickShowDetail();

protected:
    void Awake() override;
};

class BattlePassPage : public engine::Behaviour {
public:
    engine::Ref<BattlePassLayout> battlePassLayout;
    FIELDS(BattlePassPage, engine::Behaviour, battlePassLayout)
};

class BattlePassPurchaseDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/BattlePassPurchaseDialog";
    static constexpr const char* kWhere = "Popup_BattlePass";
    engine::Ref<engine::Text> _tmpPrice;
    engine::Ref<engine::Button> btnPurchase;
    std::optional<CostConfig> _price;  // taken from the pass asset on first use and kept

    FIELDS(BattlePassPurchaseDialog, BaseDialog, _tmpPrice, btnPurchase)

    static BattlePassPurchaseDialog* ShowDialog();
    void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) override;
    void ClickPurchase();

protected:
    void Awake() override;

private:
    const CostConfig* Price();
    bool paying_ = false;  // a payment is on its way: a second tap charges nothing
};

class BattlePassNewSessionDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/BattlePassNewSessionDialogs";
    engine::Ref<engine::Button> btnContinue;
    FIELDS(BattlePassNewSessionDialogs, BaseDialog, btnContinue)

    void ParseData() {}
    void ClickContinue() { ClickCloseDialog(); }

protected:
    void Awake() override;
};

// Shown exactly while the paid track is not owned.
class BattlePassButtonActivePro : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;
    FIELDS(BattlePassButtonActivePro, engine::Behaviour, button)
    void OnClickButton();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
};

class BattlePassExtraUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> paneLock;
    engine::Ref<engine::GameObject> panelUnlock;
    engine::Ref<ProgressUI> progressUI;
    engine::Ref<engine::Text> _tmpPrice;
    std::optional<BattlePassExtraReward> config;
    FIELDS(BattlePassExtraUI, engine::Behaviour, paneLock, panelUnlock, progressUI, _tmpPrice)

    void ParseData(const BattlePassExtraReward* extra);
    void ClickUnlockPass();
    // The extra reward is granted by nothing; the button only sounds.
    void ClickClaim();
};
