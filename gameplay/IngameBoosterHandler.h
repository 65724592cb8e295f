#pragma once
// Where the bus manager hands the in-game booster relay the rest of a complete-bus run: the
// relay flies the booster icon to the chosen vehicle and then runs it.
#include <functional>

class IngameBoosterHandler {
public:
    // Set by the bus manager before each complete-bus fly-in and cleared when it goes; what it
    // holds checks that the manager is still there.
    static inline std::function<void()> onCompleteCarBoosterAnimDone;
};
