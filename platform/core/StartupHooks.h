#pragma once
// Hooks the platform runs once before the first scene loads: set-up that game code registers
// and that no game code calls (installing the save's encoding options, say). Whoever starts
// the game (the executable's run, a test) calls RunBeforeFirstScene before it builds the first
// scene. Main thread only.
#include <functional>

namespace engine {

class StartupHooks {
public:
    // Hooks run in the order they were added; one added after the run runs at the next run.
    static void AddBeforeFirstScene(std::function<void()> hook);
    // Runs each hook not yet run, once per process. A hook that throws is logged and the others
    // still run.
    static void RunBeforeFirstScene();
};

}  // namespace engine
