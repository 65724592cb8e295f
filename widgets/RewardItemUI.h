#pragma once
// One reward cell: icon, background and amount of a reward. Lives in the reward lists of the
// reward pop-up, the win dialog, the bag dialogs and the reward tracks; the list that made it
// owns it. The cell keeps a copy of the reward it shows.
#include <optional>

#include "data/RewardConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class RewardItemUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Image> imgBackground;
    engine::Ref<engine::Text> txtValue;
    std::optional<RewardConfig> reward;  // none when the cell is empty

    FIELDS(RewardItemUI, engine::Behaviour, imgIcon, imgBackground, txtValue)

    // None when the cell is empty.
    const RewardConfig* GetRewardConfig() const { return reward ? &*reward : nullptr; }
    bool IsHasRewardData() const { return reward.has_value(); }

    // With no reward the cell only forgets nothing and keeps its images and text.
    virtual void ParseData(const RewardConfig* value, bool isAnimation);
    virtual void SetColorBG(const engine::Color& color);
    virtual void Button_ShowDetail();
    void ClearData() { reward.reset(); }

protected:
    // A button on the cell's root opens the detail view.
    void Awake() override;
};

// A cell that also names its reward, relabelled when the language changes.
class RewardItemNameUI : public RewardItemUI {
public:
    engine::Ref<engine::Text> tmpName;

    FIELDS(RewardItemNameUI, RewardItemUI, tmpName)

    void ParseData(const RewardConfig* value, bool isAnimation) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Relabel();
};

// A VIP-point cell: shown only for a positive amount.
class VIPPointUIItem : public RewardItemUI {
public:
    FIELDS(VIPPointUIItem, RewardItemUI)

    void ParseData(const RewardConfig* value, bool isAnimation) override;
};

// A marker placed in reward templates; it has no state or behaviour.
class RewardExtraUI : public engine::Behaviour {
public:
    FIELDS(RewardExtraUI, engine::Behaviour)
};
