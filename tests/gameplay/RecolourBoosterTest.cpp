// The re-colouring booster: its two re-deal rules on plain colour lists, and a run on a board
// (vehicles untappable while the queue flashes, the heads then asking for the parked vehicle and
// for a few vehicles free to drive out, a boarding step after).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "BoardLayoutKit.h"
#include "BoardTestKit.h"
#include "gameplay/PassengerManager.h"
#include "gameplay/T_Ultis.h"
#include "platform/core/Application.h"

namespace {

using boardlayout::Join;
using boardlayout::Level;
using boardlayout::Piece;
using boardlayout::Repeat;

constexpr int R = 1, Y = 2, G = 3, W = 4, B = 5;

TEST(RecolourRules, TheFirstRuleMovesWhatTheNeedAsksForToTheFrontAndKeepsTheRestInOrder) {
    struct Case {
        std::vector<int> input;
        T_Ultis::ColorNeed need;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // One parked red vehicle with three free seats.
        {{B, R, G, R, B, R, R}, {{R, 3}}, {R, R, R, B, G, B, R}},
        // A need larger than the passengers of that colour takes all of them and no more.
        {{B, R, G}, {{R, 5}, {G, 0}}, {R, B, G}},
        // Interleaved colours stay in input order in the front part.
        {{G, R, B, R, G}, {{R, 1}, {G, 2}}, {G, R, G, B, R}},
        {{}, {{R, 2}}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(T_Ultis::SortPassengerWithBatch(c.input, c.need), c.expected);
}

TEST(RecolourRules, TheSecondRuleGroupsTheFrontByColourInTheNeedsOrder) {
    EXPECT_EQ(T_Ultis::SortPassengerWithBatchV2({G, R, B, R, G, Y}, {{R, 2}, {G, 1}}),
              (std::vector<int>{R, R, G, B, G, Y}));
    EXPECT_EQ(T_Ultis::SortPassengerWithBatchV2({B, B}, {}), (std::vector<int>{B, B}));
    // Both are rearrangements: the colours are the same multiset before and after.
    const std::vector<int> input = {W, Y, R, R, G, B, Y, W, W};
    for (const auto& out : {T_Ultis::SortPassengerWithBatch(input, {{W, 2}, {Y, 9}}),
                            T_Ultis::SortPassengerWithBatchV2(input, {{W, 2}, {Y, 9}})}) {
        std::vector<int> a = input, b = out;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b);
    }
    T_Ultis::ColorNeed need;
    T_Ultis::AddNeed(need, R, 0);
    T_Ultis::AddNeed(need, B, 2);
    T_Ultis::AddNeed(need, R, 3);
    EXPECT_EQ(need, (T_Ultis::ColorNeed{{R, 3}, {B, 2}})) << "first met, first listed; 0 still lists";
}

class RecolourBooster : public boardtest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadWorld());
        passengers = engine::SceneManager::FindFirstObjectOfType<PassengerManager>();
        ASSERT_TRUE(passengers);
    }
    PassengerManager* passengers = nullptr;
};

// Five small cars side by side, all facing the parking row and free to drive out.
const std::vector<Piece> kFiveCars = {
    {4, R, -4.4f, 0, 0}, {4, Y, -2.2f, 0, 0}, {4, G, 0, 0, 0}, {4, W, 2.2f, 0, 0}, {4, B, 4.4f, 0, 0}};

TEST_F(RecolourBooster, AfterTheFlashTheHeadsAskForTheParkedCarThenForTwoCarsFreeToDriveOut) {
    // The queue asks for the cars in the wrong order: the red car parks and waits.
    const std::vector<int> queue =
        Join({Repeat(B, 4), Repeat(W, 4), Repeat(G, 4), Repeat(Y, 4), Repeat(R, 4)});
    ASSERT_NO_FATAL_FAILURE(Play(Level(kFiveCars, queue)));
    Tap(Bus(0));
    StepUntil([&] { return Bus(0)->BusStates == BusObject::BusState::Arrived; });
    app.StepSeconds(1.0);
    ASSERT_EQ(Bus(0)->Seat, 0);
    std::vector<int> before = passengers->GetAvaiblePassengerID();

    passengers->SortPassenger(3);
    EXPECT_TRUE(passengers->isSorting);
    EXPECT_FALSE(buses->BusMoveable) << "taps on vehicles are ignored while the queue flashes";
    passengers->SortPassenger(3);  // a second start while one runs does nothing
    app.StepSeconds(3.0);
    EXPECT_TRUE(passengers->isSorting);
    EXPECT_EQ(Bus(0)->Seat, 0);
    app.StepSeconds(0.1 + 2.0 / 60.0);
    EXPECT_FALSE(passengers->isSorting);
    EXPECT_TRUE(buses->BusMoveable);
    EXPECT_EQ(Bus(0)->Seat, 4) << "the boarding step after the re-deal fills the red car";

    // The red passengers went first; then two groups of four, each of one colour of a car
    // still on the board (k = 3 - 1 parked colour), then the rest in its old order.
    std::vector<int> after = passengers->GetAvaiblePassengerID();
    ASSERT_EQ(after.size(), 16u);
    EXPECT_EQ(std::count(after.begin(), after.begin() + 4, after[0]), 4);
    EXPECT_EQ(std::count(after.begin() + 4, after.begin() + 8, after[4]), 4);
    EXPECT_NE(after[0], after[4]);
    EXPECT_NE(after[0], R);
    EXPECT_NE(after[4], R);
    std::vector<int> rest(after.begin() + 8, after.end());
    std::vector<int> expectedRest;
    for (int c : {B, W, G, Y})
        if (c != after[0] && c != after[4]) expectedRest.insert(expectedRest.end(), 4, c);
    EXPECT_EQ(rest, expectedRest);
    before.erase(std::remove(before.begin(), before.end(), R), before.end());
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after) << "only who carries which colour changed";
}

TEST_F(RecolourBooster, ClearingTheBoardDuringTheFlashStopsTheRedeal) {
    ASSERT_NO_FATAL_FAILURE(
        Play(Level(kFiveCars, Join({Repeat(R, 4), Repeat(Y, 4), Repeat(G, 4), Repeat(W, 4), Repeat(B, 4)}))));
    passengers->SortPassenger(3);
    app.StepSeconds(1.0);
    passengers->Clear();
    EXPECT_FALSE(passengers->isSorting);
    EXPECT_TRUE(buses->BusMoveable);
    app.StepSeconds(3.0);
    EXPECT_TRUE(passengers->GetAvaiblePassengerID().empty());
}

}  // namespace
