#pragma once
// The wheel detail dialog "Dialogs/WheelDetailDialog", opened from the wheel dialog's info button:
// one block per wheel type with its title, its possible rewards and the words on how it is spun.
// Built once by the dialog manager and reused; the descriptions are read once per instance.
#include <vector>

#include "data/FeatureConfigs.h"
#include "platform/core/AssetRef.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "shell/BaseDialog.h"
#include "widgets/RewardLayoutUI.h"

class WheelDetailDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/WheelDetailDialog";

    engine::Ref<engine::RectTransform> describeContent;
    engine::AssetRef<engine::Template> rewardDescribePf;  // its root holds a RewardDescribeLayoutUI
    engine::Ref<engine::Button> btnClose;
    FIELDS(WheelDetailDialog, BaseDialog, describeContent, rewardDescribePf, btnClose)

    std::vector<engine::Ref<RewardDescribeLayoutUI>> rewardDescribeLayouts;
    std::vector<WheelDescriptionData> wheelDescriptions;

    void ParseData();

protected:
    void Awake() override;

private:
    engine::Routine RebuildLayoutLater();
    bool descriptionsRead_ = false;
};
