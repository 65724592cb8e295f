#pragma once
// The live events' leaderboard list (LeaderBoardLayout), which the pass's leaderboard tab shows
// but a higher library builds. The tab holds the board's object from its template; the
// application installs the fill. Until it does, ParseKey fills nothing and answers false, so the
// tab stays on the board's loading panel. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

class LeaderBoardLayoutSeam {
public:
    // Asks the board on `board` for the list `key` with the player's `score`; false when the
    // object carries no board.
    using ParseKeyHook =
        std::function<bool(engine::GameObject* board, const std::string& key, int64_t score)>;
    static void Install(ParseKeyHook hook);
    static bool IsInstalled();
    static bool ParseKey(engine::GameObject* board, const std::string& key, int64_t score);
};
