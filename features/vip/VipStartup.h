#pragma once
// Start-up of the VIP screens: the component types their templates name, and the level-up
// pop-up handed to the saved VIP progress: a home action that plays "VIPLevelUp", shows the
// level-up dialog and ends when it closes (Install, which registers too).
#include <functional>

class VipStartup {
public:
    static void RegisterComponents();
    static void Install();
    // The action the level-up queues; public so the home layer and tests can run it.
    static void ShowLevelUp(std::function<void()> done);
};
