#include <gtest/gtest.h>

#include <vector>

#include "BoardLayoutKit.h"
#include "BoardTestKit.h"
#include "gameplay/BusGarage.h"
#include "gameplay/PassengerAnim.h"
#include "gameplay/PassengerManager.h"
#include "gameplay/PassengerSlot.h"
#include "platform/core/Application.h"

namespace {

using boardlayout::Join;
using boardlayout::Level;
using boardlayout::Piece;
using boardlayout::Repeat;

constexpr int R = 1, Y = 2, G = 3, W = 4, B = 5;
constexpr double kFrame = 1.0 / 60.0;

struct Stamp {
    EndGameStatus status;
    double time;
};

class Boarding : public boardtest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadWorld());
        passengers = engine::SceneManager::FindFirstObjectOfType<PassengerManager>();
        ASSERT_TRUE(passengers);
        CoreGameManager::OnEndGame.Add(engine::EventKey::Tag(&ends), [this](EndGameStatus s) {
            ends.push_back({s, engine::Time::time()});
        });
        CoreGameManager::OnInitLoseGame.Add(engine::EventKey::Tag(&loseShown),
                                            [this] { loseShown.push_back(engine::Time::time()); });
        BusManager::OnBusCome.Add(engine::EventKey::Tag(&arrivals), [this](const BusManager::BusList&) {
            arrivals.push_back(engine::Time::time());
        });
    }
    void TearDown() override {
        CoreGameManager::OnEndGame.Remove(engine::EventKey::Tag(&ends));
        CoreGameManager::OnInitLoseGame.Remove(engine::EventKey::Tag(&loseShown));
        BusManager::OnBusCome.Remove(engine::EventKey::Tag(&arrivals));
        WorldTest::TearDown();
    }

    // Taps the vehicle and waits until it has parked and everything it set moving has settled.
    void TapAndSettle(int id) {
        BusObject* bus = Bus(id);
        ASSERT_TRUE(bus) << "vehicle " << id;
        const std::size_t before = arrivals.size();
        Tap(bus);
        ASSERT_NE(bus->BusStates, BusObject::BusState::Free) << "vehicle " << id << " did not drive";
        StepUntil([&] { return arrivals.size() > before; });
        app.StepSeconds(3.0);
    }

    PassengerLevelMoveStrategy* Queue(int k) const {
        return passengers->MoveHandler->MoveStrategies()[k].Get();
    }
    static int Boarded(const PassengerLevelMoveStrategy& queue) {
        int n = 0;
        for (const auto& p : queue.PassengerMoved) n += p->BusTarget ? 1 : 0;
        return n;
    }

    PassengerManager* passengers = nullptr;
    std::vector<Stamp> ends;
    std::vector<double> loseShown;
    std::vector<double> arrivals;
};

// Five small cars side by side, all facing the parking row; the queue wants them in colour order.
const std::vector<Piece> kFiveCars = {
    {4, R, -4.4f, 0, 0}, {4, Y, -2.2f, 0, 0}, {4, G, 0, 0, 0}, {4, W, 2.2f, 0, 0}, {4, B, 4.4f, 0, 0}};
const std::vector<int> kFiveQueue =
    Join({Repeat(R, 4), Repeat(Y, 4), Repeat(G, 4), Repeat(W, 4), Repeat(B, 4)});

TEST_F(Boarding, TheRightOrderWinsOnceTheLastVehicleHasLeft) {
    ASSERT_NO_FATAL_FAILURE(Play(Level(kFiveCars, kFiveQueue)));
    double allFreeAt = -1;
    for (int id = 0; id < 4; ++id) ASSERT_NO_FATAL_FAILURE(TapAndSettle(id));
    EXPECT_TRUE(ends.empty());
    // The figures that rode away came back to the queue at their own size, not the vehicles'.
    int standing = 0;
    for (const PassengerAnim* figure : passengers->gameObject()->GetComponentsInChildren<PassengerAnim>(false)) {
        ++standing;
        EXPECT_NEAR((figure->transform()->localScale() - engine::Vector3::one).magnitude(), 0.0f, 1e-4f);
    }
    EXPECT_GT(standing, 0);
    Tap(Bus(4));
    StepUntil([&] {
        if (allFreeAt < 0 && slots->IsAllFree() && arrivals.size() == 5) allFreeAt = engine::Time::time();
        return !ends.empty();
    });
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].status, EndGameStatus::WIN);
    EXPECT_TRUE(loseShown.empty());
    // Raised at the first frame test after the last vehicle gave up its slot, not before.
    EXPECT_GE(ends[0].time, allFreeAt);
    EXPECT_LE(ends[0].time - allFreeAt, kFrame + 1e-9);
    EXPECT_GT(ends[0].time - arrivals.back(), 0.5);  // the blue passengers walked and sat first
    EXPECT_TRUE(log.Contains("WIN"));
    app.StepSeconds(3.0);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(Boarding, FourWrongVehiclesFillTheSlotsAndLoseTwoAndAHalfSecondsLater) {
    ASSERT_NO_FATAL_FAILURE(Play(Level(kFiveCars, kFiveQueue)));
    for (int id : {4, 3, 2}) ASSERT_NO_FATAL_FAILURE(TapAndSettle(id));
    EXPECT_TRUE(loseShown.empty());  // three of four slots taken: still in play
    Tap(Bus(1));
    StepUntil([&] { return !ends.empty(); }, 600);
    ASSERT_EQ(loseShown.size(), 1u);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].status, EndGameStatus::FULL_PARKINGLOT);
    // Declared at the frame after the fourth arrival (nobody walking, nothing driving), then the
    // dialog's end one frame plus 2.5 s of game time later.
    EXPECT_LE(loseShown[0] - arrivals.back(), kFrame + 1e-9);
    EXPECT_NEAR(ends[0].time - loseShown[0], 2.5 + kFrame, kFrame + 1e-9);
}

TEST_F(Boarding, ASlotOpenedDuringTheLossWaitKeepsTheLevelAlive) {
    // The yellow car takes one passenger and the next head wants a red car still on the board:
    // the step waits for that walk before it decides, and a slot opens meanwhile.
    std::vector<Piece> board = kFiveCars;
    board.push_back({4, R, 6.6f, 0, 0});
    const std::vector<int> queue = Join(
        {Repeat(R, 4), Repeat(Y, 1), Repeat(R, 4), Repeat(G, 4), Repeat(W, 4), Repeat(B, 4), Repeat(Y, 3)});
    ASSERT_NO_FATAL_FAILURE(Play(Level(board, queue)));
    for (int id : {4, 3, 2, 0}) ASSERT_NO_FATAL_FAILURE(TapAndSettle(id));
    const std::size_t before = arrivals.size();
    Tap(Bus(1));
    StepUntil([&] { return arrivals.size() > before; });
    ASSERT_EQ(Bus(1)->Seat, 1);
    ASSERT_TRUE(slots->IsFull());
    slots->UnlockFirstParkingSlotIfCan();  // a revive-like opening while the passenger still walks
    app.StepSeconds(4.0);
    EXPECT_TRUE(loseShown.empty());
    EXPECT_TRUE(ends.empty());

    Tap(Bus(5));  // the level goes on in the opened slot and is won
    StepUntil([&] { return !ends.empty(); }, 900);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].status, EndGameStatus::WIN);
}

TEST_F(Boarding, AStepStillWaitingWhenItsLevelIsClearedEndsNothing) {
    const std::string one = Level({{4, R, 0, 0, 0}}, Repeat(R, 4));
    ASSERT_NO_FATAL_FAILURE(Play(one));
    Tap(Bus(0));
    StepUntil([&] { return !arrivals.empty(); });
    ASSERT_TRUE(
        passengers->MoveHandler->FirstSlotIsEmpty());  // every passenger assigned: the step waits for the win
    // The player replays before the car has left.
    ASSERT_NO_FATAL_FAILURE(Play(Level({{4, R, 0, 0, 0}, {4, R, 2.2f, 0, 0}}, Repeat(R, 8))));
    app.StepSeconds(5.0);
    EXPECT_TRUE(ends.empty()) << "the old step won the new level";
}

TEST_F(Boarding, OverlappingStepsEndTheLevelOnce) {
    ASSERT_NO_FATAL_FAILURE(Play(Level({{4, R, 0, 0, 0}}, Repeat(R, 4))));
    Tap(Bus(0));
    StepUntil([&] { return !arrivals.empty(); });
    // Another arrival event while the first step waits for the slots to empty (the helicopter's
    // landing raises one too): both steps see the queue used up.
    BusManager::OnBusCome.Invoke(buses->BusParked());
    app.StepSeconds(5.0);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].status, EndGameStatus::WIN);
    EXPECT_FALSE(log.ContainsSubstring("a second end"));
}

TEST_F(Boarding, TheCarLeavesWhenItsLastPassengerSitsNotWhenItsLastSeatIsTaken) {
    ASSERT_NO_FATAL_FAILURE(Play(Level({{4, R, 0, 0, 0}}, Repeat(R, 4))));
    Tap(Bus(0));
    StepUntil([&] { return !arrivals.empty(); });
    BusObject* car = Bus(0);
    EXPECT_EQ(car->Seat, 4);  // every seat reserved at the arrival
    EXPECT_FALSE(car->isFullSlot);
    EXPECT_EQ(buses->BusParked().size(), 1u);
    StepUntil([&] { return car->isFullSlot; });
    ASSERT_TRUE(car->isFullSlot);
    EXPECT_EQ(car->PassengersInBus.size(), 4u);
    for (const auto& p : car->PassengersInBus) {
        EXPECT_FALSE(p->IsMoving);
        EXPECT_TRUE(p->PassengerAnim->animator->GetBool(PassengerAnim::ANIM_SIT));
        EXPECT_EQ(p->PassengerAnim->transform()->parent(), car->PassengerContainer.Get());
    }
    EXPECT_TRUE(buses->BusParked().empty());
}

TEST_F(Boarding, HeadWithoutAVehicleStopsTheQueue) {
    // red, blue, red at the head; one red car: only the first red boards.
    ASSERT_NO_FATAL_FAILURE(Play(Level({{4, R, 0, 0, 0}, {4, B, 2.2f, 0, 0}}, {R, B, R, R, R, B, B, B})));
    Tap(Bus(0));
    StepUntil([&] { return !arrivals.empty(); });
    EXPECT_EQ(Bus(0)->Seat, 1);
    EXPECT_EQ(Queue(0)->SlotAt(0)->Passenger->ColorType, B);
    EXPECT_EQ(passengers->GetAvaiblePassengerID(), (std::vector<int>{B, R, R, R, B, B, B}));
}

TEST_F(Boarding, SeveralQueuesBoardOnePassengerEachPerPass) {
    // Twelve reds dealt to three queues (four each), then blues; one red car of four seats:
    // passes of one head per queue give 2 + 1 + 1.
    const std::vector<int> queue = Join({Repeat(R, 12), Repeat(B, 12)});
    ASSERT_NO_FATAL_FAILURE(
        Play(Level({{4, R, 0, 0, 0}, {10, B, 2.6f, 0, 0}, {4, R, -2.2f, 0, 0}, {4, R, -4.4f, 0, 0}}, queue),
             LevelType::RANKING));
    ASSERT_EQ(passengers->MoveHandler->MoveStrategies().size(), 3u);
    EXPECT_EQ(boardtest::WorldTest::slots->TotalParkinglotAvaible(), 4);
    Tap(Bus(0));
    StepUntil([&] { return !arrivals.empty(); });
    EXPECT_EQ(Boarded(*Queue(0)), 2);
    EXPECT_EQ(Boarded(*Queue(1)), 1);
    EXPECT_EQ(Boarded(*Queue(2)), 1);
}

TEST_F(Boarding, GarageWaitsForAClearExitAndNumbersItsVehiclesAsTheyComeOut) {
    // A garage facing the parking row with a yellow car parked in its exit, a red car beside it.
    Piece garage{0, 0, -4, -8, 0, {4, 6}, {Y, B}};
    const std::vector<Piece> board = {garage, {4, Y, -4, -3.7f, 0}, {4, R, 2.2f, 0, 0}};
    const std::vector<int> queue = Join({Repeat(R, 4), Repeat(Y, 8), Repeat(B, 6)});
    ASSERT_NO_FATAL_FAILURE(Play(Level(board, queue)));
    ASSERT_EQ(buses->Garages.size(), 1u);
    BusGarage* g = buses->Garages[0].Get();
    EXPECT_EQ(g->_text->text(), "2");
    EXPECT_EQ(g->_text->color(), buses->TryGetColor(Y));
    app.StepSeconds(2.0);
    EXPECT_EQ(buses->BusObjects.size(), 2u);  // nothing pushed at the start

    ASSERT_NO_FATAL_FAILURE(TapAndSettle(1));  // red arrives while yellow still blocks the exit
    EXPECT_EQ(buses->BusObjects.size(), 2u);
    EXPECT_EQ(g->_text->text(), "2");

    const std::size_t before = arrivals.size();
    Tap(Bus(0));  // yellow drives off (its collider goes off at once) and arrives
    StepUntil([&] { return arrivals.size() > before; });
    ASSERT_EQ(buses->BusObjects.size(), 3u);
    BusObject* pushed = Bus(2);
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->ColorType, Y);
    EXPECT_EQ(pushed->VehID, 4);
    EXPECT_FALSE(pushed->IsClickable);  // still sliding out
    Tap(pushed);
    EXPECT_EQ(pushed->BusStates, BusObject::BusState::Free);
    EXPECT_EQ(g->_text->text(), "1");
    EXPECT_EQ(g->_text->color(), buses->TryGetColor(B));
    app.StepSeconds(0.6);
    EXPECT_TRUE(pushed->IsClickable);

    // A second arrival with the pushed car still in the exit pushes nothing.
    BusManager::OnBusCome.Invoke(buses->BusParked());
    EXPECT_EQ(buses->BusObjects.size(), 3u);

    ASSERT_NO_FATAL_FAILURE(TapAndSettle(2));
    ASSERT_EQ(buses->BusObjects.size(), 4u);
    EXPECT_EQ(g->_text->text(), "0");
    EXPECT_EQ(g->_text->color(), buses->TryGetColor(B));  // the last colour stays
    app.StepSeconds(0.6);
    Tap(Bus(3));
    StepUntil([&] { return !ends.empty(); }, 900);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].status, EndGameStatus::WIN);
}

TEST_F(Boarding, VehicleFillTakesTheVisibleMatchAndMakesTheRestBehindTheLastPlace) {
    ASSERT_NO_FATAL_FAILURE(Play(Level({{4, R, 0, 0, 0}, {4, B, 2.2f, 0, 0}}, {B, R, B, B, B})));
    Tap(Bus(0));
    StepUntil([&] { return !arrivals.empty(); });
    app.StepSeconds(1.0);
    ASSERT_EQ(Bus(0)->Seat, 0);  // the blue head does not board red
    const std::shared_ptr<Passenger> visibleRed = Queue(0)->SlotAt(1)->Passenger;
    ASSERT_TRUE(visibleRed && visibleRed->ColorType == R);

    passengers->PassengerMoveByVip(Bus(0));
    EXPECT_EQ(Bus(0)->Seat, 4);
    EXPECT_EQ(visibleRed->BusTarget.Get(), Bus(0));
    EXPECT_EQ(Queue(0)->SlotAt(1)->Passenger->ColorType, B);  // the queue closed up behind it
    // Three made passengers stand on the last place and one and two spacings behind it.
    const PassengerSlot& last = *Queue(0)->PassengerSlots.back();
    for (int i = 0; i < 3; ++i) {
        const engine::Vector3 expected =
            last.Position - last.DirectionLookAt * (static_cast<float>(i) * Queue(0)->spacing);
        int found = 0;
        for (PassengerAnim* visual : passengers->gameObject()->GetComponentsInChildren<PassengerAnim>(false))
            found += (visual->transform()->position() - expected).magnitude() < 1e-3f ? 1 : 0;
        EXPECT_EQ(found, 1) << "made passenger " << i;
    }
    int seated = 0;
    StepUntil([&] {
        seated = static_cast<int>(Bus(0)->PassengersInBus.size());
        return seated == 4;
    });
    EXPECT_EQ(seated, 4);
    EXPECT_EQ(passengers->PassengersOrigin.size(), 5u);  // made passengers belong to no list
}

TEST_F(Boarding, VehicleFillOnAVehicleStillDrivingEnds) {
    ASSERT_NO_FATAL_FAILURE(Play(Level({{4, R, 0, 0, 0}}, Repeat(R, 4))));
    Tap(Bus(0));
    ASSERT_EQ(Bus(0)->BusStates, BusObject::BusState::Moving);
    passengers->PassengerMoveByVip(Bus(0));  // must return although the heads cannot board yet
    EXPECT_EQ(Bus(0)->Seat, 4);
}

TEST_F(Boarding, RankingBoardsPlayWithFourColours) {
    const std::vector<Piece> board = {{4, 6, -4.4f, 0, 0}, {4, 7, -2.2f, 0, 0}, {4, 8, 0, 0, 0},
                                      {4, 9, 2.2f, 0, 0},  {4, 10, 4.4f, 0, 0}, {0, 0, -4, -8, 0, {4}, {10}}};
    const std::vector<int> queue =
        Join({Repeat(6, 4), Repeat(7, 4), Repeat(8, 4), Repeat(9, 4), Repeat(10, 8)});
    ASSERT_NO_FATAL_FAILURE(Play(Level(board, queue), LevelType::RANKING));
    std::vector<int> colours;
    for (const auto& bus : buses->BusObjects) colours.push_back(bus->ColorType);
    EXPECT_EQ(colours, (std::vector<int>{6, 7, 8, 9, 6}));
    EXPECT_EQ(buses->Garages[0]->ColorType, std::vector<int>{6});
    std::vector<int> played = passengers->GetAvaiblePassengerID();
    std::sort(played.begin(), played.end());
    EXPECT_EQ(played, Join({Repeat(6, 12), Repeat(7, 4), Repeat(8, 4), Repeat(9, 4)}));
}

}  // namespace
