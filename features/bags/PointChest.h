#pragma once
// The point chest: its home button PointChestIcon (the chest of the current step, a bar of the
// points, and a claim panel once a step is reached) and PointChestDialogs
// ("Dialogs/PointChestDialogs"), the bag dialog showing the chest's contents with the bar.
#include "features/bags/BagDialogs.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "widgets/ProgressWidgets.h"

class PointChestIcon : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgICon;  // spelling kept: PointChestIcon.json binds it
    engine::Ref<ProgressUI> progress;
    engine::Ref<engine::GameObject> panelClaim;
    engine::Ref<engine::Button> btnClaim;  // the button itself, bound to ClickClaim
    FIELDS(PointChestIcon, engine::Behaviour, imgICon, progress, panelClaim, btnClaim)

    void ParseData();
    void ClickClaim();
    void OnChangeStepData(RewardStepData* data);
    // The reward the chest shows: of the claimable step, else of the current one; none without.
    static const RewardConfig* ShownReward();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class PointChestDialogs : public BagDialogs {
public:
    static constexpr const char* kPointPath = "Dialogs/PointChestDialogs";

    engine::Ref<ProgressUI> progressUI;
    engine::Ref<engine::GameObject> panelClaim;
    FIELDS(PointChestDialogs, BagDialogs, progressUI, panelClaim)

    using BagDialogs::ParseData;
    void ParseData(const BagConfig* bagConfig) override;
};
