#pragma once
// A list of reward cells made from one cell template. Cells are made on demand and reused in
// order; surplus cells are deactivated, never destroyed. The dialog or screen that holds the
// list owns it.
#include <string>
#include <vector>

#include "data/RewardConfig.h"
#include "platform/core/AssetRef.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "platform/math/Color.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Text.h"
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

// The wheel detail dialog's block: the wheel's rewards under a coloured title, with a text above
// and one below the rewards made of the description's line keys ("WHEEL_TITLE_" and
// "WHEEL_DETAIL_" terms of the Feature category). A text's container stays hidden while it has no
// lines.
class RewardDescribeLayoutUI : public RewardLayoutUI {
public:
    engine::Ref<engine::Text> tmpTitle;
    engine::Ref<engine::Text> tmpTopDescribe;
    engine::Ref<engine::Text> tmpBotDescribe;
    engine::Ref<engine::GameObject> topDescriptionContainer;
    engine::Ref<engine::GameObject> botDescriptionContainer;

    FIELDS(RewardDescribeLayoutUI, RewardLayoutUI, tmpTitle, tmpTopDescribe, tmpBotDescribe,
           topDescriptionContainer, botDescriptionContainer)

    using RewardLayoutUI::ParseData;
    // The list, then both description texts hidden.
    void ParseData(const RewardList* rewards, bool isShowAnimation) override;

    // A wheel description (the wheel feature's record: rewardConfigs and a
    // wheelTypeDescriptionConfig with title, titleColor, topDescription, botDescription).
    template <class Description>
    RewardDescribeLayoutUI* ParseDescription(const Description& d) {
        const auto& config = d.wheelTypeDescriptionConfig;
        return ParseDescription(d.rewardConfigs, config.title, config.titleColor, &config.topDescription,
                                &config.botDescription);
    }
    RewardDescribeLayoutUI* ParseDescription(const RewardList& rewards, const std::string& title,
                                             const engine::Color& titleColor,
                                             const std::vector<std::string>* top,
                                             const std::vector<std::string>* bottom);
    // No list or an empty one changes nothing.
    RewardDescribeLayoutUI* SetTopDescribe(const std::vector<std::string>* lines);
    RewardDescribeLayoutUI* SetBotDescribe(const std::vector<std::string>* lines);
};
