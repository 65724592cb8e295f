/*
 * Fills the wheel description dialog with one block per description and then corrects the layout.
 * ParseData reads the descriptions, makes the blocks that do not exist yet and refills the others,
 * so a reopened dialog reuses what it has. RebuildLayoutLater finishes the work two frame ends
 * later.
 */
#include "features/wheel/WheelDetailDialog.h"

#include "platform/core/Log.h"
#include "platform/ui/LayoutRebuilder.h"
#include "widgets/UiBind.h"

void WheelDetailDialog::Awake() {
    BaseDialog::Awake();
    widgets::Bind(btnClose, this, &WheelDetailDialog::ClickCloseDialog);
}

void WheelDetailDialog::ParseData() {
    if (!descriptionsRead_) {
        auto configs = WheelConfigs::Instance();
        if (configs) wheelDescriptions = configs->GetWheelDescriptionDatas();
        // Set only when the configs were there, so an opening without them tries the read again
        // next time.
        descriptionsRead_ = configs != nullptr;
    }
    engine::GameObject* parent = describeContent ? describeContent->gameObject() : gameObject();
    auto prototype = rewardDescribePf.Get();
    for (std::size_t k = 0; k < wheelDescriptions.size(); ++k) {
        // An empty slot is refilled in place, which keeps block k matched to description k.
        if (k >= rewardDescribeLayouts.size() || !rewardDescribeLayouts[k]) {
            RewardDescribeLayoutUI* made =
                prototype ? prototype->Instantiate<RewardDescribeLayoutUI>(parent) : nullptr;
            if (!made) {
                engine::Log::Error("No wheel description template at \"" + rewardDescribePf.path() + "\"");
                return;
            }
            if (k < rewardDescribeLayouts.size())
                rewardDescribeLayouts[k] = made;
            else
                rewardDescribeLayouts.emplace_back(made);
        }
        rewardDescribeLayouts[k]->gameObject()->SetActive(true);
        rewardDescribeLayouts[k]->ParseDescription(wheelDescriptions[k]);
    }
    // The layout pass is skipped while the dialog is inactive in the hierarchy.
    if (gameObject()->activeInHierarchy()) StartCoroutine(RebuildLayoutLater());
}

engine::Routine WheelDetailDialog::RebuildLayoutLater() {
    // The blocks size themselves to their texts and reward rows over the next frames.
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    if (describeContent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(describeContent.Get());
}
