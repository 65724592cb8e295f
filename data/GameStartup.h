#pragma once
// The data layer's share of starting the game, for whoever starts it (the executable's run, an
// end-to-end test): its start-up hooks before the first scene, then the save manager in the
// running application. Stands in until the first scene itself carries the managers.
class SaveManager;

class GameStartup {
public:
    // Adds the save's encoding set-up to the engine's before-first-scene hooks.
    static void RegisterStartupHooks();
    // Hands the shown player level to the remote rule lists (part of the hooks above).
    static void InstallPlayerLevel();
    // The save manager on a kept object of the first scene (it starts loading on the next frame),
    // and beside it the feature controllers that are first-scene components.
    static SaveManager* CreateManagers();
};
