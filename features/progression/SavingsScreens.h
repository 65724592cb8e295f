#pragma once
// The piggy bank's dialog and home button, the idle-income controller with its dialog and home
// button, and the ads-bonus ladder's dialog, cards and home button. The banked gems, the claim
// clock and the ladder position are saved parts; these screens draw them, pay the prices and
// grant through the reward list.
#include <vector>

#include "data/CostConfig.h"
#include "data/FeatureConfigs.h"
#include "data/UserAdsBonusDatas.h"
#include "data/UserIdleIncomeDatas.h"
#include "data/UserPiggyBankData.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "shell/MonoSingleton.h"
#include "widgets/BaseButton.h"
#include "widgets/BoosterWidgets.h"
#include "widgets/ProgressWidgets.h"
#include "widgets/RewardItemUI.h"
#include "widgets/RewardLayoutUI.h"

// ---------------------------------------------------------------- piggy bank

// One buy level's marker on the bank's bar.
class MilestoneBoosterItem : public IBoosterUI {
public:
    FIELDS(MilestoneBoosterItem, IBoosterUI)
    using IBoosterUI::ParseData;
    MilestoneBoosterItem* ParseData(float ratioPos, const RewardConfig& reward, engine::RectTransform* bar);

private:
    engine::Routine Place(float ratioPos, engine::Ref<engine::RectTransform> bar);
};

class PiggyBankDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/PiggyBankDialog";
    static constexpr const char* kWhere = "Popup_Piggy";
    engine::Ref<engine::Text> tmpTimerLeft;
    engine::Ref<engine::Text> tmpCurrentGem;
    engine::Ref<engine::Text> tmpTitleDescribe;
    std::vector<engine::Ref<engine::Text>> tmpCostLevels;
    std::vector<engine::Ref<engine::Text>> tmpBonuses;
    engine::Ref<MilestoneBoosterItem> milestonePf;  // inactive prototype marker
    engine::Ref<engine::RectTransform> milestoneContent;
    std::vector<engine::Ref<MilestoneBoosterItem>> milestoneItems;
    engine::Ref<ProgressUI> progress;
    std::vector<engine::Ref<engine::Button>> btnBuys;
    engine::Ref<engine::Button> btnDetail;
    engine::Ref<VIPPointUIItem> privillegePointUI;
    float timer = 0;
    int64_t durationSectionBySec = 0;
    std::string timeFormat;

    FIELDS(PiggyBankDialog, BaseDialog, tmpTimerLeft, tmpCurrentGem, tmpTitleDescribe, tmpCostLevels,
           tmpBonuses, milestonePf, milestoneContent, progress, btnBuys, btnDetail, privillegePointUI)

    static PiggyBankDialog* ShowDialog();
    void ParseData();
    void Button_ClickLevel(int i);
    void Button_ClickDetail();

protected:
    void Awake() override;
    void Update() override;
};

class PiggyBankIcon : public BaseButton {
public:
    std::string animateKey = "IsCanClaim";
    bool animateOn = false;  // the animator's boolean parameter, as the button last set it
    // The gems banked since the last flight are the saved part's UserPiggyBankData::pendingFlyAmount.
    static engine::Ref<engine::Transform> iconTf;

    FIELDS(PiggyBankIcon, BaseButton, animateKey)

    void ClickButton() override;
    void CheckNoti() override;
    static void AniamateCollectGemsDelay(const RewardConfig* reward);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// ---------------------------------------------------------------- idle income

class IdleIncomeHandler : public MonoSingleton<IdleIncomeHandler> {
public:
    static constexpr const char* kDialogPath = "Dialogs/IdleIncomeDialog";
    static constexpr const char* kWhere = "Popup_IdleEarn";
    static constexpr float kQueueAfterSeconds = 3600;
    FIELDS(IdleIncomeHandler, engine::Behaviour)

    bool _isLoadDone = false;
    bool IsLoadDone() const { return _isLoadDone; }

    static float GetTotalTimeHasIdle();
    static float GetMaxTimeIdleAllowStack();
    static RewardList GetRewardStacked();
    static RewardList OnClaimReward();
    static RewardList OnClaimAds();
    static void ShowDialog();
    // Queues the dialog on the home screen; the home layer installs it.
    static void SetQueuePresenter(std::function<void()> presenter);
    static bool HasQueuePresenter();
    void OnDataLoaded();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class IdleIncomeValueItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> tmpValueIncomePerMinute;
    FIELDS(IdleIncomeValueItem, engine::Behaviour, tmpValueIncomePerMinute)
    void ParseData(const IdleIncomeConfig& config);
};

class IdleIncomeDialog : public BaseDialog {
public:
    static constexpr const char* kPath = IdleIncomeHandler::kDialogPath;
    engine::Ref<ProgressUI> _progressWaiting;
    std::vector<engine::Ref<IdleIncomeValueItem>> _itemsIncome;
    engine::Ref<RewardLayoutUI> _layoutReward;
    engine::Ref<engine::Button> _btnClaim;
    engine::Ref<engine::Button> _btnClaimAds;
    float _totalIdleTime = -1;
    float _maxTimeAllowStack = -1;
    CostConfig _costClaimFree{CostType::FREE, 0, 0};
    CostConfig _costClaimAds{CostType::ADS, 0, 0};

    FIELDS(IdleIncomeDialog, BaseDialog, _progressWaiting, _itemsIncome, _layoutReward, _btnClaim,
           _btnClaimAds)

    void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) override;
    void OnCloseDialog() override;
    void ParseData();
    void RefreshRewardEarned();
    void OnClickClaimReward();
    void OnClickClaimAds();

protected:
    void Awake() override;
    void Update() override;

private:
    void DrawWaiting();
    // The earnings are redrawn whenever they grow, so the amount on screen is the amount a claim
    // pays; the appear animation plays only when the dialog fills.
    void ShowEarnings(bool isShowAnimation);
    void Claim(const CostConfig& cost, bool withAd);
    RewardList _shownEarnings;
    engine::Routine RefreshAtFrameEnd();
};

class IdleIncomeIcon : public BaseButton {
public:
    engine::Ref<engine::GameObject> Icon;
    FIELDS(IdleIncomeIcon, BaseButton, Icon)
    void ClickButton() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// ---------------------------------------------------------------- ads bonus

class AdsBonusItem : public engine::Behaviour {
public:
    engine::Ref<RewardItemUI> rewardItem;
    engine::Ref<engine::Text> txtRewardName;
    engine::Ref<engine::GameObject> claimedPanel;
    engine::Ref<engine::GameObject> blockPanel;
    engine::Ref<engine::GameObject> arrowNext;
    engine::Ref<engine::GameObject> focusPanel;
    engine::Ref<engine::GameObject> arrowDown;
    engine::Ref<engine::GameObject> arrowLeft;
    engine::Ref<engine::Button> btnClaim;
    std::optional<AdsBonusConfig> config;

    FIELDS(AdsBonusItem, engine::Behaviour, rewardItem, txtRewardName, claimedPanel, blockPanel, arrowNext,
           focusPanel, arrowDown, arrowLeft, btnClaim)

    void ParseData(const AdsBonusConfig& entry);
    void HideArrows();
    void OnClickClaimAdsBonus();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void WriteName();
};

class AdsBonusDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/AdsBonusDialogV2";
    static constexpr const char* kWhere = "Popup_AdsBonus";
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtAdsBonusRemainTime;
    engine::Ref<engine::Text> tmpWatchAds;
    engine::Ref<engine::GameObject> btnWatchAdsContain;
    engine::Ref<engine::Button> btnWatchAds;
    engine::Ref<engine::GameObject> desComplete;
    engine::Ref<AdsBonusItem> itemPf;  // inactive prototype card
    engine::Ref<engine::RectTransform> panelItemsContainer;
    std::vector<engine::Ref<AdsBonusItem>> adsBonusItems;
    std::vector<AdsBonusConfig> adsBonusConfigs;
    double remainTime = 0;

    FIELDS(AdsBonusDialog, BaseDialog, txtTitle, txtAdsBonusRemainTime, tmpWatchAds, btnWatchAdsContain,
           btnWatchAds, desComplete, itemPf, panelItemsContainer)

    static AdsBonusDialog* ShowDialog();
    void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) override;
    virtual void LoadConfig();
    virtual void ParseItemData(int itemIndex);
    virtual void ParseData();
    virtual void ScrollToCenter(int currentStep);
    virtual void RefreshAdsBonus();
    virtual void OnNextAdsBonusAvailable(int nextStep);
    virtual void ClickWatchAds();

    // Grants and shows a ladder entry's reward, then advances the ladder past it when it is the
    // current step and counts one watched video.
    static void GrantEntry(const AdsBonusConfig& entry);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void WriteTitle();
};

// The ladder laid out as a snake of rows of three.
class AdsBonusDialogV2 : public AdsBonusDialog {
public:
    FIELDS(AdsBonusDialogV2, AdsBonusDialog)
    void ParseItemData(int itemIndex) override;
    void ScrollToCenter(int currentStep) override;
};

class AdsBonusIcon : public BaseButton {
public:
    FIELDS(AdsBonusIcon, BaseButton)
    void ClickButton() override;
};
