#pragma once
// The scrolling list of a saved reward ladder (the player-level track, VIP levels, the point
// chest, the win streak, live events): one row per step with its reward, its progress bar and
// its claim button, the player's marker on the current step, and the centring of a row in its
// scroll view. Rows are made from the layout's row template once and reused; a row template may
// carry a row class derived from RewardStepItem. Components of the features' templates; the
// ladder (RewardStepDatas) belongs to the feature's saved part. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "data/RewardStepDatas.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "widgets/ProgressWidgets.h"
#include "widgets/RewardItemUI.h"

// Centres an item of a scroll view on the view's centre marker.
class ScrollMoveToTarget : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> centerTrans;   // the point to centre on
    engine::Ref<engine::RectTransform> panelContent;  // the scrolled content

    FIELDS(ScrollMoveToTarget, engine::Behaviour, _scrollRect, centerTrans, panelContent)

    // After the end of the frame and 0.1 s, so the layout has placed the rows.
    void OnMoveToCenter(engine::RectTransform* target);
    // At once, without animation.
    void CenterOnItem(engine::RectTransform* target);
    engine::Vector3 CenterWorldPos() const;

private:
    engine::Routine MoveToCenter(engine::Ref<engine::RectTransform> target);
};

using RewardStepClaimCallback = std::function<void(const RewardStepConfig&)>;

class RewardStepItem : public engine::Behaviour {
public:
    engine::Ref<RewardItemUI> rewardItem;
    engine::Ref<ProgressUI> progressUI;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::GameObject> panelCanClaim;
    engine::Ref<engine::GameObject> panelClaim;
    engine::Ref<engine::Button> btnClaim;  // optional: the row's claim button

    std::shared_ptr<const RewardStepConfig> config;
    RewardStepDatas* datas = nullptr;  // the ladder, owned by its feature's saved part
    int currentStep = 0;
    int64_t currentValue = 0;
    int64_t goalValue = 1;
    RewardStepClaimCallback _cbOnClaim;

    FIELDS(RewardStepItem, engine::Behaviour, rewardItem, progressUI, txtLevel, panelCanClaim, panelClaim,
           btnClaim)

    virtual void ParseData(RewardStepDatas* ladder, std::shared_ptr<const RewardStepConfig> step);
    virtual void SetCallbackClaimReward(RewardStepClaimCallback callback);
    virtual void UpdateProgress();
    virtual void ClickClaim();
    // Puts the player's marker on this row.
    virtual void SetUserInfoStep(engine::Transform* panelUser);

    // The saved entry of the row's step, or none.
    RewardStepData* CurrentRewardStep() const;
    // Claimable: neither claimed nor locked, and the ladder has reached the row's step.
    bool IsCanClaim() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The ladder belongs to the player's data, which goes before the screens at the end of the
    // run: the row lets go of it while it is still there.
    void OnApplicationQuit() override;

private:
    void Subscribe();
};

class RewardStepLayout : public engine::Behaviour {
public:
    engine::Ref<RewardStepItem> itemTemplate;  // the row template
    engine::Ref<engine::Transform> panelItem;  // the rows' container
    engine::Ref<ScrollMoveToTarget> scroll;
    engine::Ref<engine::Transform> panelUser;  // the player's marker
    std::vector<engine::Ref<RewardStepItem>> items;
    RewardStepDatas* datas = nullptr;
    RewardStepClaimCallback _cbOnClaim;

    FIELDS(RewardStepLayout, engine::Behaviour, itemTemplate, panelItem, scroll, panelUser)

    // Empty here; layouts that follow the ladder override it.
    virtual void OnChangeRewardStep(RewardStepData* /*changed*/) {}
    // Rows are made with the callback set at that moment, so set it before the first fill.
    virtual void ParseData(RewardStepDatas* ladder);
    virtual void SetCallbackClaimReward(RewardStepClaimCallback callback);

    // The ladder's current step; -1 without a ladder.
    int CurrentStep() const;
    // The row whose step is `step`, or none.
    RewardStepItem* GetCurrentStepItem(int step) const;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnApplicationQuit() override;  // as the rows do

private:
    void UpdateCurrentItem();
};

// A list that scrolls; nothing is added.
class RewardStepScrollLayout : public RewardStepLayout {
public:
    FIELDS(RewardStepScrollLayout, RewardStepLayout)
};
