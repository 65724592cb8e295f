#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "tools/LevelSolver.h"

namespace {

using namespace levelcheck;

// A made-up board: a piece's way out is blocked while any of its blockers stands on the board;
// a garage's exit while any of its listed pieces does.
struct LaneGeometry : SolverGeometry {
    std::map<int, std::set<int>> blockers;
    std::map<std::size_t, std::set<int>> exitBlockers;
    std::set<int> walledIn;  // look-aheads that hit nothing

    Ahead LookAhead(int piece, const Presence& present) override {
        if (walledIn.count(piece)) return Ahead::Nothing;
        for (int b : blockers[piece])
            if (present[b]) return Ahead::Vehicle;
        return Ahead::Edge;
    }
    bool ExitClear(std::size_t garage, const Presence& present) override {
        for (int b : exitBlockers[garage])
            if (present[b]) return false;
        return true;
    }
};

constexpr int R = 1, B = 5, G = 3;

TEST(LevelSolver, FindsTheOrderThatFreesTheBlockedVehicle) {
    SolverBoard board;
    board.vehicles = {{B, 4}, {R, 4}};  // the red one stands in front of the blue one
    board.queues = {{R, R, R, R, B, B, B, B}};
    board.openSlots = 1;
    LaneGeometry geometry;
    geometry.blockers[0] = {1};
    const SolveResult result = Solve(board, geometry);
    ASSERT_TRUE(result.won) << result.reason;
    EXPECT_EQ(result.busIds, (std::vector<int>{1, 0}));
}

TEST(LevelSolver, ReportsABoardThatOnlyLoses) {
    SolverBoard board;
    board.vehicles = {{B, 4}, {R, 4}};
    board.queues = {{B, B, B, B, R, R, R, R}};  // blue first, but blue is behind red
    board.openSlots = 1;
    LaneGeometry geometry;
    geometry.blockers[0] = {1};
    const SolveResult result = Solve(board, geometry);
    EXPECT_FALSE(result.won);
    EXPECT_NE(result.reason.find("FULL_PARKINGLOT"), std::string::npos) << result.reason;

    SolverState s = SolverState::Initial(board);
    EXPECT_EQ(Tap(board, geometry, s, 0), TapOutcome::Ignored);  // blocked: a bump, nothing changes
    EXPECT_EQ(Tap(board, geometry, s, 1), TapOutcome::FullParkingLot);
}

TEST(LevelSolver, NothingAheadIgnoresTheTap) {
    SolverBoard board;
    board.vehicles = {{R, 4}};
    board.queues = {{R, R, R, R}};
    LaneGeometry geometry;
    geometry.walledIn = {0};
    const SolveResult result = Solve(board, geometry);
    EXPECT_FALSE(result.won);
    EXPECT_EQ(result.reason, "no vehicle can drive out at the start");
}

TEST(LevelSolver, GarageVehiclesComeOutAtArrivalsAndAreNumberedThen) {
    SolverBoard board;
    board.vehicles = {{R, 4}, {G, 4}};
    board.garages = {{{B, 4}, {B, 4}}};
    board.queues = {{R, R, R, R, B, B, B, B, B, B, B, B, G, G, G, G}};
    board.openSlots = 2;
    LaneGeometry geometry;
    geometry.exitBlockers[0] = {1, board.GaragePiece(0, 0),
                                board.GaragePiece(0, 1)};  // green stands in the exit
    const SolveResult result = Solve(board, geometry);
    ASSERT_TRUE(result.won) << result.reason;
    // Green stands in the exit: the garage pushes only at the arrival after green has driven off,
    // and its vehicles take the next numbers as they come out.
    EXPECT_EQ(result.busIds, (std::vector<int>{0, 1, 2, 3}));

    SolverState s = SolverState::Initial(board);
    Tap(board, geometry, s, 0);
    EXPECT_EQ(s.garageNext[0], 0);  // red arrived with green still in the exit
    Tap(board, geometry, s, 1);
    EXPECT_EQ(s.garageNext[0], 1);
    EXPECT_EQ(s.busId[board.GaragePiece(0, 0)], 2);

    board.openSlots = 1;  // green would wait parked for blues that come after it: no room
    EXPECT_FALSE(Solve(board, geometry).won);
}

TEST(LevelSolver, SeveralQueuesBoardOnePassengerEachPerPass) {
    SolverBoard board;
    board.vehicles = {{R, 2}, {B, 2}};
    board.queues = {{R, B}, {B, R}};
    board.openSlots = 1;
    LaneGeometry geometry;
    SolverState s = SolverState::Initial(board);
    // Red arrives: queue 0's head boards; queue 1's head is blue and waits.
    EXPECT_EQ(Tap(board, geometry, s, 0), TapOutcome::FullParkingLot);
    EXPECT_EQ(s.queueTaken, (std::vector<int>{1, 0}));

    board.openSlots = 2;
    const SolveResult result = Solve(board, geometry);
    ASSERT_TRUE(result.won) << result.reason;
    EXPECT_EQ(result.busIds.size(), 2u);
}

TEST(LevelSolver, MoreSeatsThanPassengersNeverWins) {
    SolverBoard board;
    board.vehicles = {{R, 6}};
    board.queues = {{R, R, R, R}};
    LaneGeometry geometry;
    SolverState s = SolverState::Initial(board);
    EXPECT_EQ(Tap(board, geometry, s, 0), TapOutcome::Stuck);
    EXPECT_FALSE(Solve(board, geometry).won);
}

TEST(LevelSolver, RatingCountsRandomWinsWinningFirstTapsAndTheFirstFatalTap) {
    // Two free cars and one slot: blue first fills the lot while red passengers wait.
    SolverBoard board;
    board.vehicles = {{R, 4}, {B, 4}};
    board.queues = {{R, R, R, R, B, B, B, B}};
    board.openSlots = 1;
    LaneGeometry geometry;
    const Rating rating = Rate(board, geometry);
    EXPECT_EQ(rating.samples, 1000);
    EXPECT_GT(rating.WinShare(), 0.4);
    EXPECT_LT(rating.WinShare(), 0.6);
    EXPECT_EQ(rating.firstTaps, 2);
    EXPECT_EQ(rating.winningFirstTaps, 1);
    EXPECT_EQ(rating.repairableUntil, 1);
    EXPECT_TRUE(rating.complete);
    EXPECT_EQ(Rate(board, geometry).randomWins, rating.randomWins);  // the same seed, the same orders

    // With the blue car behind the red one every order wins, and no tap is fatal.
    geometry.blockers[1] = {0};
    const Rating forgiving = Rate(board, geometry);
    EXPECT_EQ(forgiving.randomWins, forgiving.samples);
    EXPECT_EQ(forgiving.winningFirstTaps, 1);
    EXPECT_EQ(forgiving.repairableUntil, 0);

    // Red behind blue with red passengers first: nothing wins.
    geometry.blockers = {{0, {1}}};
    const Rating lost = Rate(board, geometry);
    EXPECT_EQ(lost.randomWins, 0);
    EXPECT_EQ(lost.winningFirstTaps, 0);
}

}  // namespace
