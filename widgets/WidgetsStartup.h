#pragma once
// Start-up of the shared widgets and reward pop-ups: the component types their templates name
// (RegisterComponents), and the reward pop-ups handed to the player data's display seam, so a
// grant made in data/ can show its rewards and its detail view (Install, which registers too).
class WidgetsStartup {
public:
    static void RegisterComponents();
    static void Install();
    // The layer above the dialogs that holds the fly effect's manager, kept across scene loads.
    static bool CreateFlyLayer();
    static constexpr const char* kFlyLayerTemplate = "Prefabs/FlyCanvas";
};
