#pragma once
// kelvora-levelcheck: reads level texts and tells, for each, whether it is a valid level (it
// parses; its colours and vehicle types exist; every colour has as many seats, garage queues
// included, as passengers) and whether it can be won without boosters, with a shortest winning
// tap order or the reason none exists.
//
// How it decides: the level is laid out by the game itself (the gameplay world loaded headless,
// the real bus manager, garages and passenger queues), the search of LevelSolver.h plays tap
// orders with one tap at a time on the game's rules, and every look-ahead and garage exit is
// answered by the engine's box casts and overlap tests on the laid-out board's own colliders
// (vehicles still on the board switched on, the others off; a garage's next vehicle stood in its
// exit as the garage would push it). A winning order is then played once more by the real game
// logic, tap after tap, and must end in WIN.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/LevelType.h"

namespace levelcheck {

struct LevelReport {
    std::string name;
    bool valid = false;
    std::vector<std::string> problems;  // why it is not valid
    bool winnable = false;
    std::vector<int> taps;   // BusIDs, in order
    std::string reason;      // why it cannot be won
    bool verified = false;   // the real game played the taps to a WIN
    double playSeconds = 0;  // game time of that play
    std::size_t statesVisited = 0;
};

class LevelChecker {
public:
    // Loads the gameplay world once; levels are then checked one after another on it.
    LevelChecker();
    ~LevelChecker();
    LevelChecker(const LevelChecker&) = delete;
    LevelChecker& operator=(const LevelChecker&) = delete;

    LevelReport Check(const std::string& name, const std::string& text, LevelType type = LevelType::NORMAL);

    // Plays the level in the game, tapping the vehicles in order, each once the board is still,
    // until it ends; empty when it ends in WIN, else what went wrong. Counts the frames stepped.
    std::string Play(const std::string& text, LevelType type, const std::vector<int>& taps, double& seconds,
                     long& frames);

    // The command line: files or folders of level texts; 0 when every level is valid and can be
    // won, 1 otherwise, 2 for a bad command line.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static void Print(const LevelReport& report, std::ostream& out);

private:
    struct World;
    std::unique_ptr<World> world_;
};

}  // namespace levelcheck
