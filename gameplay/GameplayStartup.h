#pragma once
// The puzzle's share of starting the game: the component types that only scene and template
// files name, the user-interface scene built in code, and, until the game screen exists, a
// direct start of one level on the gameplay world. Called by the app's start-up.
#include <string>

class GameplayStartup {
public:
    static constexpr const char* kWorldScene = "WorldLoader";

    // Before the first scene loads.
    static void Register();
    // The launcher and the end-of-level dispatch, kept for the whole run; once.
    static void CreateRoadManagers();
    // Loads the world scene next to what is open, waits for the gameplay world, and plays the
    // normal level of that number from the level catalogue (as the game screen will). A level
    // that cannot start (no world, a catalogue that cannot be read, a level without text) is
    // logged, never laid out, and ends the run: there is no home screen yet to go back to.
    static void PlayLevel(int level);
    // True once the last PlayLevel's level could not start.
    static bool LevelCannotStart();

    // The heads-up display laid over the gameplay overlay (menus, booster bar, tutorial overlay):
    // the game installs kGameplayHud before the world loads; a board built without one (the
    // board's own tests) has no HUD.
    static constexpr const char* kGameplayHud = "Prefabs/Gameplay/GameplayHud";
    static inline std::string hudTemplate;
};
