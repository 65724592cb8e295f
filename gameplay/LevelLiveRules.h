#pragma once
// What a normal level costs and earns outside its board: a win climbs the win streak; a level
// lost for good (the revive declined) or given up (left for home, or abandoned from the in-game
// options) costs one life, paid as the life price, and breaks the streak. With no life left and
// no unlimited window, a level starts only through the refill offer. Room, event and daily games
// have prices of their own and are left alone. Static rules over the saved parts; main thread.
#include <functional>
#include <string>

class LevelLiveRules {
public:
    static constexpr const char* kWhereLost = "Lose_Game_Normal";
    static constexpr const char* kWhereGiveUp = "Give_Up_Game_Normal";

    // A normal level was won.
    static void OnNormalWin();
    // The normal level being played is over without a win: at most one life a level is paid,
    // however many ways out the player takes. Nothing while no normal level is being played.
    static void OnNormalLoss(const std::string& where);
    // A plain normal puzzle level is the game being played (not a room, event or daily game).
    static bool PlayingNormalLevel();
    // A life is there or unlimited lives run.
    static bool HasLive();
    // `start` at once while HasLive; otherwise the refill offer, which runs `start` after the
    // life was bought (and nothing when the player leaves it without one).
    static void StartOrOfferRefill(std::function<void()> start);

    // A new attempt began (every level start and replay): it may cost its own life.
    static void OnAttemptStarted() { paidThisAttempt_ = false; }
    static bool paidThisAttempt() { return paidThisAttempt_; }

private:
    static inline bool paidThisAttempt_ = false;
};
