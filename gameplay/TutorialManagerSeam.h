#pragma once
// How the in-game tutorials reach the home tutorial's manager (TutorialManager::CompleteTutorial,
// which raises the tutorial analytics event of a step). The home tutorial is built elsewhere; until
// it installs its own, a completed step is only announced on onCompleteTutorial, which tests and the
// developer's log read; nothing is shown and nothing is stored.
#include <functional>

#include "platform/core/Event.h"

class TutorialManagerSeam {
public:
    using Complete = std::function<void(int step)>;
    // An empty function puts the default back.
    static void Install(Complete complete);
    static bool IsInstalled();
    static void CompleteTutorial(int step);
    // Every step reported, whichever manager handles it.
    static inline engine::Event<int> onCompleteTutorial;
};
