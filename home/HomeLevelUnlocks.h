#pragma once
// What reaching a player level switches on, on the home side: each feature unlock sets its saved
// flag at once and queues its walk-through on the home action queue (the shop's four actions,
// the wheel's, the live events', the battle pass's with its new-season pair, idle income's); a
// room unlock queues the room's walk-through and counts a room mission step; live-event and
// in-game booster unlocks are only read through the level track's queries. Installed into the
// level track's unlock registry by the home start-up.
#include <string>

class UnlockLevelConfig;

class HomeLevelUnlocks {
public:
    static void Install();
    static void Uninstall();

    static void UnlockFeature(const UnlockLevelConfig& config);
    static void UnlockShop(const UnlockLevelConfig& config);
    static void UnlockRoom(const UnlockLevelConfig& config);
    // The battle-pass season start's pair of pop-ups.
    static void QueueNewSeason();
    // Appends the named walk-through when its class is built; false when it is not.
    static bool Queue(const std::string& className);
};
