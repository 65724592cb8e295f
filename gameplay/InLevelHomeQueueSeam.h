#pragma once
// How the first-use booster tutorials reach the home action queue: a DoIngameBoosterTutorial
// action carrying the tutorial's show step, appended with DoActionManager::AddAction and started
// with DoActionManager::RunningAction. The queue is built elsewhere; until it installs its own, the
// default keeps a small first-in first-out list of its own on the frame loop and runs each show
// step once no dialog is open (the way that action waits), one at a time, so two tutorials of one
// level follow each other.
#include <functional>

class InLevelHomeQueueSeam {
public:
    using AddBoosterTutorial = std::function<void(std::function<void()> showTutorial)>;
    // Appends the action and starts the runner; an empty function puts the default back.
    static void Install(AddBoosterTutorial add);
    static void AddIngameBoosterTutorial(std::function<void()> showTutorial);
    // Actions of the default queue still waiting (tests).
    static int PendingDefault();
};
