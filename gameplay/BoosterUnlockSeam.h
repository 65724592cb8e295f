#pragma once
// The player level at which the level track unlocks an in-game booster
// (LevelConfigs::GetLevelUnlockGameBooster, the player-level track's own lookup). Until the track
// installs its lookup, the default reads the same answer from the track's asset: the position, from
// 0, of the first level holding a GAME_BOOSTER unlock with the booster's id, plus 1; 0 when none
// does (0 is below every player level, so such a booster counts as unlocked and gets no tutorial).
#include <functional>

class BoosterUnlockSeam {
public:
    using Lookup = std::function<int(int boosterType)>;
    // An empty lookup puts the default back.
    static void Install(Lookup lookup);
    static bool IsInstalled();
    static int GetLevelUnlockGameBooster(int boosterType);
};
