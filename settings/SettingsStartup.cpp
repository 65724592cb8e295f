/*
 * Connects the settings screens and the developer panel to the engine in three separate steps:
 * component types go into the registry, a hook is queued to run before the first scene, and one
 * persistent object is made to carry DevPanelKey. The steps share no state here; the last one
 * searches the loaded objects to decide whether it still has work to do.
 */
#include "settings/SettingsStartup.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StartupHooks.h"
#include "settings/DevPanelDialogs.h"
#include "settings/MouseRaycaster.h"
#include "settings/RatingDialogs.h"
#include "settings/SettingsButtons.h"
#include "settings/SettingsDialogs.h"
#include "settings/TipUI.h"

void SettingsStartup::RegisterComponents() {
    using engine::ComponentRegistry;
    // The list is kept by hand, so a new component type that these templates name needs its own
    // line here.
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
    ComponentRegistry::Register<DevPanelDialogs>();
    ComponentRegistry::Register<DevPanelButton>();
    ComponentRegistry::Register<DevPanelItem>();
    ComponentRegistry::Register<DevPanelKey>();
    ComponentRegistry::Register<MouseRaycaster>();
}

void SettingsStartup::RegisterStartupHooks() {
    // The lambda only defers the call: InitPanel runs when the hooks do, not during registration.
    engine::StartupHooks::AddBeforeFirstScene([] { DevPanelDialogs::InitPanel(); });
}

void SettingsStartup::CreateManagers() {
    // Makes a repeated call harmless: a DevPanelKey that is already found means no second holder
    // is created.
    if (engine::SceneManager::FindFirstObjectOfType<DevPanelKey>()) return;
    engine::GameObject* holder = engine::GameObject::Create("DevPanelKey");
    engine::DontDestroyOnLoad(holder);
    holder->AddComponent<DevPanelKey>();
}
