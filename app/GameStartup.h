#pragma once
// What the game does once the engine is up and before the first frame: the start-up phases of
// the subsystems. Subsystems add their steps here as they arrive.
#include "app/AppOptions.h"

void StartGame(const AppOptions& options);
