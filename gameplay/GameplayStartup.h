#pragma once
// The puzzle's share of starting the game: the component types that only scene and template
// files name, the user-interface scene built in code, and the launcher and end-of-level managers.
// Called by the app's start-up.
#include <string>

class GameplayStartup {
public:
    static constexpr const char* kWorldScene = "WorldLoader";

    // Before the first scene loads.
    static void Register();
    // The launcher and the end-of-level dispatch, kept for the whole run; once.
    static void CreateRoadManagers();
    // The heads-up display laid over the gameplay overlay (menus, booster bar, tutorial overlay):
    // the game installs kGameplayHud before the world loads; a board built without one (the
    // board's own tests) has no HUD.
    static constexpr const char* kGameplayHud = "Prefabs/Gameplay/GameplayHud";
    static inline std::string hudTemplate;
    // The HUD belongs to the game screen: it sits on the gameplay overlay, above the screens, so
    // the home screen would be covered by it. The game screen shows it and hides it again.
    static void ShowHud(bool shown);
};
