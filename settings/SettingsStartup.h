#pragma once
// The component types the settings, language, options and text-input templates name.
class SettingsStartup {
public:
    static void RegisterComponents();
};
