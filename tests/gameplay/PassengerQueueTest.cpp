/*
 * Lays out passenger queues, fills them, moves them up and deals a level's passengers among
 * several of them. The layout tests call static helpers with plain numbers, while the fixture
 * tests build a manager and then either set out a queue by hand or let the move handler create one
 * per line. A hand-built queue that gets filled is first handed its passengers, then given slots,
 * then loaded, which moves passengers from the waiting list into slots. Passengers carry distinct
 * colour numbers, so comparing lists of colours also checks who stands where.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameplayTestKit.h"
#include "PassengerTestKit.h"
#include "gameplay/PassengerMoveHandler.h"
#include "gameplay/PassengerSlot.h"
#include "platform/core/Application.h"
#include "platform/render/Animator.h"

namespace {

using namespace passengertest;

class PassengerQueues : public gameplaytest::GameplayTest {
protected:
    // Members are built in declaration order, so the application exists before MakeManager creates
    // the first objects.
    engine::Application app;
    PassengerManager* manager = MakeManager();
};

struct LegCase {
    float lengthInSpacings;
    int places;
};

// Ties decide this rule: 2.5 gives 2 and 3.5 gives 4, where rounding halves up would give 3 and 4.
// A leg of half a spacing or less therefore gets no place.
TEST(PassengerQueueLayout, PlacesPerLegRoundHalvesToEven) {
    const LegCase cases[] = {{2.5f, 2}, {3.5f, 4}, {0.4f, 0}, {0.5f, 0},
                             {1.5f, 2}, {3.0f, 3}, {2.6f, 3}, {0.0f, 0}};
    for (const LegCase& c : cases) {
        // The leg goes in as world units with a spacing of 2, so 2.5 spacings is passed as 5.0.
        // Doubling and halving are exact in floating point, so a tie stays a tie.
        EXPECT_EQ(PassengerLevelMoveStrategy::PlacesOnLeg(c.lengthInSpacings * 2.0f, 2.0f), c.places)
            << c.lengthInSpacings << " spacings";
    }
}

TEST_F(PassengerQueues, PlacesRunFromThePickPointFacingTheHead) {
    // Leg 0: 2.5 spacings along -x (2 places); leg 1: 3.5 spacings along +z (4 places).
    auto* queue = MakeQueue({0, 0, 0}, {-5, 0, 0}, {-5, 0, 7}, 2.0f);
    queue->CreateSlots();
    ASSERT_EQ(queue->PassengerSlots.size(), 6u);
    // Each leg starts its own count at its first point. Leg 0 stops at x = -2 because only two
    // places fit, and leg 1 begins exactly on the corner, so the gap across the corner is 3 units
    // although the spacing is 2.
    const Vector3 expected[] = {{0, 0, 0}, {-2, 0, 0}, {-5, 0, 0}, {-5, 0, 2}, {-5, 0, 4}, {-5, 0, 6}};
    for (int i = 0; i < 6; ++i) {
        const PassengerSlot& slot = *queue->PassengerSlots[i];
        EXPECT_TRUE(Near(slot.Position, expected[i])) << "place " << i;
        // SlotID is the index of the leg, not of the place.
        EXPECT_EQ(slot.SlotID, i < 2 ? 0 : 1);
        // Places are laid out away from the head but look back towards it, so a leg running along
        // -x looks along +x.
        EXPECT_TRUE(Near(slot.DirectionLookAt, i < 2 ? Vector3(1, 0, 0) : Vector3(0, 0, -1)));
        // Every slot carries the same corner and spawn point, whichever leg it belongs to.
        EXPECT_TRUE(Near(slot.middlePos, {-5, 0, 0}) && Near(slot.spawnPos, {-5, 0, 7}));
    }
}

TEST_F(PassengerQueues, FirstFillLinesUpBehindTheLastPlaceAndWalksIn) {
    auto* queue = MakeQueue({0, 0, 0}, {-3, 0, 0}, {-3, 0, 3});  // 3 + 3 places
    queue->OnTakePassenger(MakePassengers({1, 2, 3, 4}));
    queue->CreateSlots();
    queue->LoadPassenger();
    ASSERT_EQ(queue->PassengerSlots.size(), 6u);
    EXPECT_TRUE(queue->Passengers.empty());
    EXPECT_EQ(Colors(queue->PassengerMoved), (std::vector<int>{1, 2, 3, 4}));
    // Passenger k appears k spacings behind the last place, (-3, 0, 2).
    for (int k = 0; k < 4; ++k) {
        const auto& p = queue->PassengerSlots[k]->Passenger;
        ASSERT_TRUE(p && p->PassengerAnim);
        // With k = 0 the passenger starts on the last place itself, and with k = 3 at z = 5.
        EXPECT_TRUE(Near(p->PassengerAnim->transform()->position(), {-3, 0, 2.0f + k})) << k;
        EXPECT_TRUE(p->IsMoving);
    }
    // Four passengers fill the places nearest the head, and the two left over stay empty.
    EXPECT_FALSE(queue->PassengerSlots[4]->HasPassenger());
    EXPECT_FALSE(queue->PassengerSlots[5]->HasPassenger());

    app.StepSeconds(2.0);  // the farthest walks 5 + 3 units at 15 units per second
    for (int k = 0; k < 4; ++k) {
        const auto& p = queue->PassengerSlots[k]->Passenger;
        EXPECT_FALSE(p->IsMoving);
        EXPECT_TRUE(Near(p->PassengerAnim->transform()->position(), queue->PassengerSlots[k]->Position)) << k;
    }
}

TEST_F(PassengerQueues, MovingUpShiftsAssignmentsAndEmptiesTheLastPlace) {
    // The middle and spawn points coincide, so the second leg has length 0 and adds no places.
    auto* queue = MakeQueue({0, 0, 0}, {-3, 0, 0}, {-3, 0, 0});  // 3 places, no second leg
    queue->OnTakePassenger(MakePassengers({1, 2, 3, 4, 5}));
    queue->CreateSlots();
    queue->LoadPassenger();
    // Colours 1, 2, 3 stand and 4, 5 wait. Passing the slot at index 1 drops colour 2, moves 3 up
    // and leaves the last place empty. The waiting list is not drawn on by this call, so 4 and 5
    // are still in it.
    queue->PassengerMoveForward(*queue->PassengerSlots[1]);
    std::vector<std::shared_ptr<Passenger>> standing;
    for (const auto& slot : queue->PassengerSlots) standing.push_back(slot->Passenger);
    EXPECT_EQ(Colors(standing), (std::vector<int>{1, 3, -1}));
    EXPECT_EQ(Colors(queue->Passengers), (std::vector<int>{4, 5}));
    EXPECT_FALSE(queue->FirstSlotIsEmpty());
}

TEST_F(PassengerQueues, SevenPassengersDealtToThreeQueues) {
    auto* handler = manager->MoveHandler.Get();
    for (int i = 0; i < 3; ++i) {
        auto* line = engine::GameObject::Create("Line" + std::to_string(i));
        line->transform()->SetPosition({i * 4.0f, 0, 0});
        handler->Lines.emplace_back(line->transform());
    }
    const auto passengers = MakePassengers({10, 11, 12, 13, 14, 15, 16});
    handler->InitStategys(LevelType::RANKING, passengers);
    ASSERT_EQ(handler->MoveStrategies().size(), 3u);
    // Passenger i goes to queue i % 3, so the seventh one, colour 16 at index 6, wraps round to
    // queue 0.
    const std::vector<std::vector<int>> dealt = {{10, 13, 16}, {11, 14}, {12, 15}};
    for (int k = 0; k < 3; ++k) {
        PassengerLevelMoveStrategy* queue = handler->MoveStrategies()[k].Get();
        EXPECT_EQ(Colors(queue->PassengerMoved), dealt[k]) << "queue " << k;
        EXPECT_TRUE(Near(queue->transform()->position(), {k * 4.0f, 0, 0}));
        // A queue takes its line's position but hangs under the handler, not under the line.
        EXPECT_EQ(queue->gameObject()->parent(), handler->gameObject());
    }
}

TEST_F(PassengerQueues, WaitingPassengersAndPlacesAreReadInterleaved) {
    auto* handler = manager->MoveHandler.Get();
    for (int i = 0; i < 2; ++i) {
        auto* line = engine::GameObject::Create("Line");
        line->transform()->SetPosition({i * 4.0f, 0, 0});
        handler->Lines.emplace_back(line->transform());
    }
    std::vector<int> colors;
    for (int i = 0; i < 25; ++i) colors.push_back(i);
    manager->PassengersOrigin = MakePassengers(colors);
    handler->InitStategys(LevelType::DAILY, manager->PassengersOrigin);
    // Queue k holds k, k + 2, ...; those beyond its places wait, read alternately from each queue.
    const int places = static_cast<int>(handler->MoveStrategies()[0]->PassengerSlots.size());
    ASSERT_GT(places, 0);
    // The number of places is read from the built queue instead of being assumed. The queues get
    // 13 and 12 passengers, so fewer than 12 places leaves someone waiting in both.
    ASSERT_LT(places, 12);
    std::vector<int> waiting;
    // With 5 places per queue, for instance, 0 to 9 would stand and 10 to 24 would wait.
    for (int i = 2 * places; i < 25; ++i) waiting.push_back(i);
    EXPECT_EQ(Colors(handler->GetRestPassenger()), waiting);
    const std::vector<int> ids = manager->GetAvaiblePassengerID();
    // The list covers standing and waiting passengers together, hence all 25.
    ASSERT_EQ(ids.size(), 25u);
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 4), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(manager->GetAvailablePassengerVisualIndices().front(), 0);

    // An emptied head place reads -1 first.
    handler->MoveStrategies()[0]->PassengerSlots[0]->Passenger = nullptr;
    EXPECT_EQ(manager->GetAvailablePassengerVisualIndices().front(), -1);
}

// The values are numbered in the order they should come out: the first round takes 1, 2, 3, the
// second takes 4 and 5 because b has run out, and the third takes 6.
TEST(PassengerQueueLayout, InterleaveSkipsListsOnceUsedUp) {
    const std::vector<int> a = {1, 4, 6}, b = {2}, c = {3, 5};
    EXPECT_EQ(PassengerMoveHandler::Interleave<int>({&a, &b, &c}), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(PassengerMoveHandler::Interleave<int>({&a}), a);
}

}  // namespace
