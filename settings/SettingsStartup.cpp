#include "settings/SettingsStartup.h"

#include "platform/core/ComponentRegistry.h"
#include "settings/SettingsButtons.h"
#include "settings/SettingsDialogs.h"
#include "settings/RatingDialogs.h"
#include "settings/TipUI.h"

void SettingsStartup::RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<SettingsToggle>();
    ComponentRegistry::Register<SettingsDialog>();
    ComponentRegistry::Register<LanguageItem>();
    ComponentRegistry::Register<LanguageDialog>();
    ComponentRegistry::Register<UserInputFieldDialog>();
    ComponentRegistry::Register<OptionsDialog>();
    ComponentRegistry::Register<OptionsInGameDialog>();
    ComponentRegistry::Register<SettingsIcon>();
    ComponentRegistry::Register<HomeInGameSettingIcon>();
    ComponentRegistry::Register<OptionsDialogIcon>();
    ComponentRegistry::Register<OptionInGameIcon>();
    ComponentRegistry::Register<AboutButton>();
    ComponentRegistry::Register<DiscordButton>();
    ComponentRegistry::Register<AppUpdateButton>();
    ComponentRegistry::Register<RatingButton>();
    ComponentRegistry::Register<ViewLogSettingIcon>();
    ComponentRegistry::Register<TipUI>();
    ComponentRegistry::Register<RateGameDialog>();
    ComponentRegistry::Register<ReFillLiveDialog>();
}
