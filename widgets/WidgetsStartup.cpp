#include "widgets/WidgetsStartup.h"

#include "data/FeatureSeams.h"
#include "platform/core/ComponentRegistry.h"
#include "shell/CLanguageLocalizeItem.h"
#include "shell/CloseDialogButton.h"
#include "widgets/RewardDialogs.h"

void WidgetsStartup::RegisterComponents() {
    using engine::ComponentRegistry;
    // Named only by templates.
    ComponentRegistry::Register<CLanguageLocalizeItem>();
    ComponentRegistry::Register<CloseDialogButton>();
    ComponentRegistry::Register<RewardItemUI>();
    ComponentRegistry::Register<RewardItemNameUI>();
    ComponentRegistry::Register<VIPPointUIItem>();
    ComponentRegistry::Register<RewardExtraUI>();
    ComponentRegistry::Register<RewardLayoutUI>();
    ComponentRegistry::Register<InGameStageUpRewardLayout>();
    ComponentRegistry::Register<RewardDialogs>();
    ComponentRegistry::Register<RewardItemInfoDialog>();
    ComponentRegistry::Register<RewardsPopupDialog>();
    ComponentRegistry::Register<StepInfoDialog>();
}

void WidgetsStartup::Install() {
    RegisterComponents();
    RewardDisplay::Install(
        [](const RewardList& rewards) { RewardDialogs::ShowDialog(rewards); },
        [](const std::string& name, std::shared_ptr<engine::Sprite> icon, const std::string& description) {
            if (auto* dialog = RewardItemInfoDialog::ShowDialog())
                dialog->ParseData(name, std::move(icon), description);
        });
}
