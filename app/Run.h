#pragma once
// Sets the engine up from the command line and runs the frame loop. Returns the exit code:
// 0 after the frames, 1 when a script step fails, 2 for a bad value found at start-up. A --level
// that cannot be played takes the player home, as any join does, and is not a failure of the run.
#include "app/AppOptions.h"

int RunGame(const AppOptions& options);
