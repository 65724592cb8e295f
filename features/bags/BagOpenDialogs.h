#pragma once
// The bag opening dialog "Dialogs/OpenBagDialogs": the rewards of one opened bag (granted before
// it shows) revealed one tap at a time, then a summary with the offer to double them for an ad.
// BagsStartup installs it as the bag handler's presenter; one dialog at a time, the handler
// queues the rest. Built once by the dialog manager and reused.
#include <optional>
#include <vector>

#include "data/CostConfig.h"
#include "data/FeatureConfigs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "widgets/RewardItemUI.h"
#include "widgets/RewardLayoutUI.h"

class BagOpenItem : public RewardItemUI {
public:
    engine::Ref<engine::Text> txtName;

    FIELDS(BagOpenItem, RewardItemUI, txtName)

    void ParseData(const RewardConfig* value, bool isAnimation) override;
};

class BagOpenDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/OpenBagDialogs";

    engine::Ref<engine::Image> imgBag;
    engine::Ref<BagOpenItem> rewardItem;
    engine::Ref<engine::Transform> panelFrom;
    engine::Ref<engine::Transform> panelTo;
    engine::Ref<engine::Transform> panelSummary;
    engine::Ref<RewardLayoutUI> rewardLayout;
    engine::Ref<engine::Text> _tmpCostX2Rewad;
    engine::Ref<engine::GameObject> _gMultipleUIReward;
    engine::Ref<engine::Button> btnOpen;      // the whole dialog: a tap reveals the next reward
    engine::Ref<engine::Button> btnDouble;    // bound to OnClickDoubleReward
    engine::Ref<engine::Button> btnNoDouble;  // bound to OnClickNoDoubleReward

    FIELDS(BagOpenDialogs, BaseDialog, imgBag, rewardItem, panelFrom, panelTo, panelSummary, rewardLayout,
           _tmpCostX2Rewad, _gMultipleUIReward, btnOpen, btnDouble, btnNoDouble)

    int32_t bagId = 0;
    RewardList rewards;       // still to reveal
    RewardList cacheRewards;  // all rewards of this opening
    const BagConfig* bagConfig = nullptr;
    bool isCanClick = false;
    bool isDone = false;
    CostConfig costX2Reward{CostType::ADS, 0, 0};

    void ParseData(int32_t bagId, const RewardList& rewards);
    void ClickOpen();
    void OnClickDoubleReward();
    void OnClickNoDoubleReward();

    void AnimationShow() override;
    void AnimationHide() override { OnCompleteHide(); }
    void OnCompleteHide() override;

    // Opens the dialog for a bag just granted and hands the queue back when it closes.
    static void Present(int32_t bagId, const RewardList& rewards);

protected:
    void Awake() override;

private:
    void ResetRewardItem();
    void ShowSummary();
};
