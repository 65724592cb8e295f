#pragma once
// The screens, the start-up driver and the shell's notices: their component types (named by
// templates), the force-update hook, the kept managers of the first scene (screens, message box,
// toast, the no-internet rule, reminders, review and update) and the start-up driver on the
// first scene.
#include <optional>

#include "app/AppOptions.h"

class ScreenStartup {
public:
    // Before the first scene loads.
    static void Register();
    // With the other first-scene managers.
    static void CreateManagers();
    // The real start-up: the cover, consent on a fresh install, then the level or the home screen.
    // With a developer level (--level N): no consent question, and that level is joined.
    static void StartLoading(std::optional<int> developerLevel = std::nullopt);
};
