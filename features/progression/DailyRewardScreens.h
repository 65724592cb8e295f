#pragma once
// The daily login calendar's dialog ("Dialogs/DailyRewardDialog"), its day cards and the home
// icon. The calendar itself (day index, missed-day policy, claims) is the saved part and the
// data layer's DailyRewardHandler; these screens draw it, claim through the handler and redraw
// on its change event. A missed day under the ad policy is claimed after a rewarded ad.
#include <vector>

#include "data/CostConfig.h"
#include "data/FeatureConfigs.h"
#include "data/UserDailyRewardDatas.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "widgets/BaseButton.h"
#include "widgets/RewardItemUI.h"

// A reward row that remembers the last reward it showed.
class DailyRewardUI : public RewardItemUI {
public:
    std::optional<RewardConfig> _rewardConfig;
    FIELDS(DailyRewardUI, RewardItemUI)
    void ParseData(const RewardConfig* value, bool isAnimation) override;
};

class DailyRewardItem : public engine::Behaviour {
public:
    static constexpr const char* kWhere = "Popup_DailyLogin";
    engine::Ref<engine::Text> _tmpDayIndex;
    engine::Ref<engine::Text> _tmpAdsTitle;
    engine::Ref<engine::Button> buttonClaim;
    engine::Ref<engine::Button> buttonClaimAds;
    engine::Ref<engine::GameObject> iconCheckClaimed;
    engine::Ref<engine::GameObject> focusTomorrow;
    engine::Ref<engine::Transform> rewardItemsContent;
    engine::Ref<DailyRewardUI> rewardUIPf;  // inactive prototype in the template
    std::vector<engine::Ref<DailyRewardUI>> rewardUIList;
    bool _isParseConfigFirstTime = false;
    int32_t dayIndex = -1;  // the configured day this card shows; -1 before the first fill
    const DailyRewardData* _dailyRewardData = nullptr;  // the saved entry, owned by the saved part
    CostConfig costAds{CostType::ADS, 1, 1};
    bool _isCurrentDay = false;
    bool _isNextDay = false;

    FIELDS(DailyRewardItem, engine::Behaviour, _tmpDayIndex, _tmpAdsTitle, buttonClaim, buttonClaimAds,
           iconCheckClaimed, focusTomorrow, rewardItemsContent, rewardUIPf)

    void ParseData(const DailyRewardData* data, const DailyRewardDayConfig* config, int32_t configDay,
                   int32_t currentDayIndex);
    void B_ClickClaim();
    void B_WatchAds();
    bool IsCanClaim() const;
    bool IsCanWatchAds() const;
    void OnDailyDataChange(int32_t changedDay);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawVisuals();
    bool hasConfig_ = false;
};

class DailyRewardDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/DailyRewardDialog";
    engine::Ref<DailyRewardItem> dailyRewardPf;  // inactive prototype card
    engine::Ref<engine::RectTransform> rewardContent;
    engine::Ref<engine::RectTransform> tomorrowFocusRect;
    std::vector<engine::Ref<DailyRewardItem>> dailyRewardItems;

    FIELDS(DailyRewardDialog, BaseDialog, dailyRewardPf, rewardContent, tomorrowFocusRect)

    // DailyRewardHandler's Button_ShowDialog: opens the dialog and fills it.
    static DailyRewardDialog* ShowDialog();
    void ParseData();
};

class DailyRewardIcon : public BaseButton {
public:
    engine::Ref<engine::Text> txtLabel;
    FIELDS(DailyRewardIcon, BaseButton, txtLabel)

    void ClickButton() override;
    void CheckNoti() override;
    void OnLanguageReloaded();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

// The controller's readiness: set once the player's data has loaded (DailyRewardHandler's
// InitHandler), which also raises the change event with day 0.
class DailyRewardReadiness {
public:
    static void Install();
    static bool IsLoadDone();
};
