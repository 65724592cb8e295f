#pragma once
// Hooks the platform runs once at each start-up phase: set-up that game code registers and that
// no game code calls (installing the save's encoding options, caching the data folder, starting
// the SDK). Whoever starts the game (the executable's run, a test) runs the phases in their
// order: before the splash screen, before the first scene loads (with the application up, since
// hooks of this phase may create scene objects that are kept across loads), and after the first
// scene has loaded. Main thread only.
#include <functional>

namespace engine {

class StartupHooks {
public:
    // Hooks of a phase run in the order they were added; one added after its phase ran runs at
    // the next run of that phase.
    static void AddBeforeSplash(std::function<void()> hook);
    static void AddBeforeFirstScene(std::function<void()> hook);
    static void AddAfterFirstScene(std::function<void()> hook);
    // Each runs the phase's hooks not yet run, once per process. A hook that throws is logged and
    // the others still run.
    static void RunBeforeSplash();
    static void RunBeforeFirstScene();
    static void RunAfterFirstScene();
};

}  // namespace engine
