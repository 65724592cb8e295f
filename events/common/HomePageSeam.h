#pragma once
// Stands for the home page's buttons that the event screens press on the player's behalf
// (HomePage::Button_PlayGame for the current level, HomePage::Button_PlayGameDaily for today's
// daily ranking game), which the home layer builds. Until it installs them a press only logs:
// no level starts and nobody is told one did. Main thread only.
#include <functional>

#include "platform/core/DateTime.h"

class HomePageSeam {
public:
    using PlayGame = std::function<void()>;
    using PlayGameDaily = std::function<void(engine::DateTime now)>;

    static void Button_PlayGame();
    static void Button_PlayGameDaily(engine::DateTime now);
    static void Install(PlayGame playGame, PlayGameDaily playGameDaily);
    static bool IsInstalled();
};
