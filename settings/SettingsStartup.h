#pragma once
// The component types the settings, language, options, text-input and developer-panel templates
// name; the developer panel's start-up hook and its key.
class SettingsStartup {
public:
    static void RegisterComponents();
    // Before the first scene: the developer panel's section list.
    static void RegisterStartupHooks();
    // The first scene's holder of the developer panel's key, kept across scene loads.
    static void CreateManagers();
};
