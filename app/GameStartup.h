#pragma once
// What the game does once the engine is up: the subsystems' start-up hooks (registered before
// the first scene) and the managers created before the first frame. Subsystems add their steps
// here as they arrive.
#include "app/AppOptions.h"

inline constexpr const char* kShellManagersTemplate = "Prefabs/ShellManagers";

void RegisterGameStartupHooks();
void StartGame(const AppOptions& options);
