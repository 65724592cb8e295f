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
//
// It also rates how hard a winnable level plays, on the same model and box casts (see Rating in
// LevelSolver.h): the share of random tap orders that win, the first taps that can still win and
// repairable-until. The share gives the difficulty mark a catalogue must carry (RatedDifficulty);
// given a catalogue, the checker checks the levels it lists and their marks.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/LevelDifficulty.h"
#include "gameplay/LevelType.h"
#include "tools/LevelSolver.h"

namespace levelcheck {

struct LevelReport {
    std::string name;
    bool valid = false;
    std::vector<std::string> problems;  // why it is not valid
    bool winnable = false;
    std::vector<int> taps;    // BusIDs, in order
    std::vector<int> pieces;  // the same taps as pieces: board records, then garage queues in order
    std::string reason;       // why it cannot be won
    bool verified = false;    // the real game played the taps to a WIN
    double playSeconds = 0;   // game time of that play
    std::size_t statesVisited = 0;
    bool rated = false;
    Rating rating;
    int catalogueLevel = 0;                        // the level number, when read from a catalogue
    LevelDifficulty mark = LevelDifficulty::NONE;  // the catalogue's difficulty, when read from one
};

// The mark a level's share of winning random orders calls for: EASY from 50 %, MEDIUM from 10 %,
// HARD from 2 %, VERY_HARD below. HARD and VERY_HARD are the hard levels.
LevelDifficulty RatedDifficulty(double winShare);

class LevelChecker {
public:
    // Loads the gameplay world once; levels are then checked one after another on it.
    LevelChecker();
    ~LevelChecker();
    LevelChecker(const LevelChecker&) = delete;
    LevelChecker& operator=(const LevelChecker&) = delete;

    // Rates the level too when options are given and it can be won.
    LevelReport Check(const std::string& name, const std::string& text, LevelType type = LevelType::NORMAL,
                      const RatingOptions* rating = nullptr);

    // Plays the level in the game, tapping the vehicles in order, each once the board is still,
    // until it ends; empty when it ends in WIN, else what went wrong. Counts the frames stepped.
    std::string Play(const std::string& text, LevelType type, const std::vector<int>& taps, double& seconds,
                     long& frames);

    // The command line: files or folders of level texts, or --catalogue FILE for the levels a
    // catalogue lists; --json for a report tools read. 0 when every level is valid, can be won,
    // is rated and (from a catalogue) carries the mark its rating calls for; 1 otherwise; 2 for a
    // bad command line.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static void Print(const LevelReport& report, std::ostream& out);

private:
    struct World;
    std::unique_ptr<World> world_;
    bool play_ = true;  // play each winning order in the game
};

}  // namespace levelcheck
