#pragma once
// A list of reward cells made from one cell template. Cells are made on demand and reused in
// order; surplus cells are deactivated, never destroyed. The dialog or screen that holds the
// list owns it.
#include <vector>

#include "data/RewardConfig.h"
#include "platform/core/AssetRef.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "widgets/RewardItemUI.h"

class RewardLayoutUI : public engine::Behaviour {
public:
    engine::AssetRef<engine::Template> itemTemplate;  // its root holds a RewardItemUI
    engine::Ref<engine::Transform> panelReward;       // the cells' parent; the list itself when none
    std::vector<engine::Ref<RewardItemUI>> items;

    FIELDS(RewardLayoutUI, engine::Behaviour, itemTemplate, panelReward)

    virtual void ParseData(const RewardList* rewards, bool isShowAnimation);
    void ParseData(const RewardList& rewards, bool isShowAnimation) { ParseData(&rewards, isShowAnimation); }
    // Deactivates every cell; the cells keep their rewards.
    void Clear();
    // The cells showing a bag reward, for the win dialog's bag animation.
    std::vector<RewardItemUI*> GetBagReward() const;
    // The active cells in order.
    std::vector<RewardItemUI*> ActiveItems() const;

protected:
    RewardItemUI* MakeItem();
};

// The level-up reward row: laid out again from scale 0 for the caller's pop-in.
class InGameStageUpRewardLayout : public RewardLayoutUI {
public:
    engine::Ref<engine::ContentSizeFitter> sizeFitter;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;

    FIELDS(InGameStageUpRewardLayout, RewardLayoutUI, sizeFitter, gridLayoutGroup)

    void ResetAnimation();
};
