#pragma once
// Sets the engine up from the command line and runs the frame loop. Returns the exit code:
// 0 after the frames, 1 when a script step fails, 2 for a bad value found at start-up. A --level
// that cannot be played takes the player home, as any join does, and is not a failure of the run.
#include "app/AppOptions.h"

int RunGame(const AppOptions& options);

// The run's own start-up in its three steps, for a caller that owns the application (a test on
// its headless kit starts the game exactly as the executable does): the subsystems' start-up hooks
// and the phase before the splash, before the application exists; the phase before the first
// scene, once it does; and, with the display up, the platform services, the managers, the loading
// and the phase after the first scene.
void StartUpBeforeApplication();
void StartUpBeforeFirstScene();
void StartUpGame(const AppOptions& options);
