/*
 * Readies the shared widgets at start-up: it registers component types, connects the reward
 * pop-ups to the reward display and builds the fly effect layer. Install registers the types
 * before it hands over the callbacks, so the pop-ups' components are known by the time a grant can
 * open one. CreateFlyLayer is a separate call that Install does not make.
 */
#include "widgets/WidgetsStartup.h"

#include "data/FeatureSeams.h"
#include "platform/core/Assets.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "shell/CLanguageLocalizeItem.h"
#include "shell/CloseDialogButton.h"
#include "widgets/BaseButton.h"
#include "widgets/BoosterWidgets.h"
#include "widgets/CostButton.h"
#include "widgets/PoolBoosterRewardManager.h"
#include "widgets/ProfileWidgets.h"
#include "widgets/ProgressWidgets.h"
#include "widgets/RewardDialogs.h"
#include "widgets/SmallWidgets.h"
#include "widgets/TabBase.h"
#include "widgets/TextDropdown.h"
#include "widgets/TextInputField.h"

// Has to run before a template that names one of these types is instantiated. A new widget class
// used by templates needs its own line, even when it derives from a registered or toolkit type, as
// Tab does from engine::Toggle.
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
    ComponentRegistry::Register<RewardDescribeLayoutUI>();
    ComponentRegistry::Register<AvatarUI>();
    ComponentRegistry::Register<FrameUI>();
    ComponentRegistry::Register<PlayerUI>();
    ComponentRegistry::Register<UserItemUI>();
    ComponentRegistry::Register<UserNameUI>();
    ComponentRegistry::Register<RewardDialogs>();
    ComponentRegistry::Register<RewardItemInfoDialog>();
    ComponentRegistry::Register<RewardsPopupDialog>();
    ComponentRegistry::Register<StepInfoDialog>();
    ComponentRegistry::Register<BaseButton>();
    ComponentRegistry::Register<IBoosterUI>();
    ComponentRegistry::Register<CurrencyBoosterUI>();
    ComponentRegistry::Register<TopBoosterUI>();
    ComponentRegistry::Register<BoosterTextUI>();
    ComponentRegistry::Register<ProgressUI>();
    ComponentRegistry::Register<ProgressColorUI>();
    ComponentRegistry::Register<ProgressSliderUI>();
    ComponentRegistry::Register<LevelUI>();
    ComponentRegistry::Register<ScrollSnapIndex>();
    ComponentRegistry::Register<TabNoti>();
    ComponentRegistry::Register<TextAnimationUI>();
    ComponentRegistry::Register<UnlockAnimation>();
    ComponentRegistry::Register<BoosterPool>();
    ComponentRegistry::Register<PoolBoosterRewardManager>();
    ComponentRegistry::Register<CostButton>();
    // A tabbed dialog's template fills the bar's lists with its toggles and pages, so these three
    // types are needed together.
    ComponentRegistry::Register<Tab>();
    ComponentRegistry::Register<TabBase>();
    ComponentRegistry::Register<TabContent>();
    ComponentRegistry::Register<TextInputField>();
    ComponentRegistry::Register<TextDropdown>();
}

void WidgetsStartup::Install() {
    RegisterComponents();
    // Neither callback captures anything, so no dialog is held between grants; each call opens its
    // pop-up afresh through ShowDialog.
    RewardDisplay::Install(
        [](const RewardList& rewards) { RewardDialogs::ShowDialog(rewards); },
        [](const std::string& name, std::shared_ptr<engine::Sprite> icon, const std::string& description) {
            // ShowDialog may give no dialog, and the detail request is then dropped. The icon is
            // moved because this is its last use.
            if (auto* dialog = RewardItemInfoDialog::ShowDialog())
                dialog->ParseData(name, std::move(icon), description);
        });
}

// Call it once: it does not look for an earlier layer, so each call builds another that also
// outlives scene loads. An absent template and a failed instantiation end the same way, with one
// logged error and false.
bool WidgetsStartup::CreateFlyLayer() {
    auto found = engine::Assets::Get<engine::Template>(kFlyLayerTemplate);
    engine::GameObject* root = found ? found->Instantiate() : nullptr;
    if (!root) {
        engine::Log::Error(std::string("cannot build the fly effect layer from ") + kFlyLayerTemplate);
        return false;
    }
    // Gives the layer the template root's own name, whatever name the new copy came with. found
    // cannot be null here, since root was made from it.
    root->SetName(found->root()->name());
    // Without this the next scene load would destroy the layer along with the scene it was created
    // in.
    engine::DontDestroyOnLoad(root);
    return true;
}
