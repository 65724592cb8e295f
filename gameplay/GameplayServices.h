#pragma once
// What the puzzle needs of subsystems that are built elsewhere (the A/B configuration of the
// online layer) and of engine settings that have no interface yet (frame pacing). Each is a
// settable hook with the neighbour's documented default, so the puzzle runs and tests on its
// own; the owning layer sets the hook when it starts. Main thread only.
#include <functional>
#include <string>

// What the level loader asks of the display when it is created.
struct FrameSettings {
    bool vSync = false;
    int targetFrameRate = 60;
    bool batching = true;
};

class GameplayServices {
public:
    // The A/B level folder (`AB_LEVELS_VALUE` of the A/B record `FLevelConfig`).
    static std::function<std::string()> abLevelsValue;
    // Applies frame pacing and batching; without a hook the request is only kept (LastFrameSettings).
    static std::function<void(const FrameSettings&)> applyFrameSettings;

    // "None" until the A/B configuration sets the hook.
    static std::string AbLevelsValue();
    static void ApplyFrameSettings(const FrameSettings& settings);
    static const FrameSettings* LastFrameSettings();

    // Back to the defaults (tests, and a new run of the application).
    static void Reset();
};
