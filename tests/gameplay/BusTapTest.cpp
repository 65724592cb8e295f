// Taps on vehicles on the shipped gameplay world, with small boards from level texts: the drive
// to the first free slot along the board's exit path, the bump into a vehicle in the way, the
// order in which slots fill, and the departure of a full vehicle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardTestKit.h"
#include "gameplay/BoundObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using boardtest::At;
using boardtest::Car;
using boardtest::Facing;
using boardtest::LevelText;
using boardtest::WorldTest;
using engine::Vector3;
using State = BusObject::BusState;

// One step of the game at 60 frames a second; the time tolerances below are counted in these
// steps.
constexpr float kFrame = 1.0f / 60.0f;

// Records what the game's events report, so that a test can compare whole sequences. Start-move
// reports go to moves; arrivals and free-slot counts share trace, which therefore also shows their
// order relative to each other.
class BusTap : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The event belongs to the class, not to this fixture, and the handler captures this.
        // TearDown has to remove it under the same tag, or a later test would call into a
        // destroyed fixture.
        BusManager::OnBusStartMove.Add(engine::EventKey::Tag(this), [this](BusObject* bus, bool drives) {
            // A null vehicle is recorded as -1, so it shows up as a mismatch in the comparison
            // instead of a crash here.
            moves.push_back({bus ? bus->BusID() : -1, drives});
        });
        BusManager::OnBusCome.Add(engine::EventKey::Tag(this), [this](const BusManager::BusList& parked) {
            trace.push_back("come " + std::to_string(parked.size()));
        });
        ParkingLotManager::OnParkinglotAvaibleChange.Add(engine::EventKey::Tag(this), [this](int rest) {
            trace.push_back("rest " + std::to_string(rest));
        });
    }
    void TearDown() override {
        // Handlers go before the base class takes the world down, so nothing raised during that
        // reaches the recorders.
        BusManager::OnBusStartMove.Remove(engine::EventKey::Tag(this));
        BusManager::OnBusCome.Remove(engine::EventKey::Tag(this));
        ParkingLotManager::OnParkinglotAvaibleChange.Remove(engine::EventKey::Tag(this));
        WorldTest::TearDown();
    }

    // A fatal assertion only returns from this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void Board(const std::vector<Car>& cars) {
        ASSERT_NO_FATAL_FAILURE(LoadWorld());
        ASSERT_NO_FATAL_FAILURE(Play(LevelText(cars)));
        // Events raised while the level was being set up are dropped, so the first entry a test
        // sees comes from its own taps.
        trace.clear();
    }

    // What the vehicle's look-ahead sees now.
    engine::RaycastHit Ahead(const BusObject* bus) {
        engine::RaycastHit hit;
        const engine::OrientedBox box = bus->boxCollider->worldBox();
        // The cast takes half extents, hence half of BusBoxSize, and sweeps up to 100 units along
        // the vehicle's forward direction. Call it before the tap: a vehicle that drives off moves
        // and loses its collider.
        EXPECT_TRUE(engine::Physics::BoxCast(box.center, bus->BusBoxSize * 0.5f, bus->transform()->forward(),
                                             hit, bus->transform()->rotation(), 100));
        return hit;
    }

    ParkingLot* SlotAt(int index) const { return slots->ParkingLots[index].Get(); }

    struct Move {
        int bus;
        bool drives;
        // Lets EXPECT_EQ compare whole vectors of moves.
        bool operator==(const Move&) const = default;
    };
    std::vector<Move> moves;
    std::vector<std::string> trace;
};

// Sums the straight stretches between neighbouring points: (0,0,0), (3,0,0), (3,0,4) gives 3 + 4 =
// 7. An empty path or a single point gives 0.
float Length(const std::vector<Vector3>& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Vector3::Distance(path[i - 1], path[i]);
    return length;
}

// Shortest distance from p to any stretch of the path. With fewer than two points there is no
// stretch and the result stays at 1e9.
float DistanceToPath(const Vector3& p, const std::vector<Vector3>& path) {
    float best = 1e9f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vector3 a = path[i - 1], ab = path[i] - a;
        // t is the place of p's projection along the stretch, held between its two ends. For a =
        // (0,0,0), ab = (10,0,0) and p = (13,0,4), 130 / 100 = 1.3 becomes 1, so the nearest point
        // is (10,0,0) and the distance 5. The lower bound on the divisor covers two equal points
        // in a row.
        const float t = std::clamp(Vector3::Dot(p - a, ab) / std::max(ab.sqrMagnitude(), 1e-9f), 0.0f, 1.0f);
        best = std::min(best, Vector3::Distance(p, a + ab * t));
    }
    return best;
}

TEST_F(BusTap, AVehicleWithAClearWayDrivesAlongItsPathToTheFirstFreeSlot) {
    ASSERT_NO_FATAL_FAILURE(Board({{4, 1, At(-4, 0), Facing(-90)}}));  // facing the left edge
    BusObject* bus = Bus(0);
    ASSERT_TRUE(bus);
    // The expected path is worked out before the tap, while the vehicle still stands at its start.
    const engine::RaycastHit hit = Ahead(bus);
    auto* edge = hit.gameObject()->GetComponent<BoundObject>();
    ASSERT_TRUE(edge);
    const Vector3 start = bus->transform()->position();
    // The corner takes x and z from the hit but keeps the vehicle's own height, so the first
    // stretch is level.
    std::vector<Vector3> path{start, {hit.point.x, start.y, hit.point.z}};
    for (const Vector3& p : edge->ListMovePoint()) path.push_back(p);
    ASSERT_EQ(path.size(), 3u) << "the left edge leads to the road along the slots";
    for (const Vector3& p : SlotAt(0)->ParkingPoints()) path.push_back(p);
    const float seconds = Length(path) / BusObject::BusSpeed;

    Tap(bus);
    const double tappedAt = app.timeNs() / 1e9 - kFrame;  // the press came one frame ago
    EXPECT_EQ(moves, (std::vector<Move>{{0, true}}));
    EXPECT_EQ(bus->BusStates, State::Moving);
    EXPECT_FALSE(bus->boxCollider->enabled());
    EXPECT_EQ(SlotAt(0)->BusObject.Get(), bus) << "the slot is reserved at the tap";
    // The list already holds the vehicle while it is still Moving, so being in it does not mean
    // having arrived.
    ASSERT_EQ(buses->BusParked().size(), 1u);
    EXPECT_EQ(buses->BusParked()[0].Get(), bus);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"BusEngine", "ClickBus"}));
    for (const auto& seat : bus->goSeats) EXPECT_TRUE(seat->activeSelf()) << "seats show once it has a slot";

    float farthest = 0;
    double arrivedAt = 0;
    StepUntil([&] {
        farthest = std::max(farthest, DistanceToPath(bus->transform()->position(), path));
        // Zero means not arrived yet. The first entry in trace stops the clock, so the timing
        // check below would also fail if the free-slot count were reported at the tap rather than
        // at the arrival.
        if (!trace.empty() && arrivedAt == 0) arrivedAt = app.timeNs() / 1e9;
        return arrivedAt != 0;
    });
    EXPECT_LT(farthest, 1e-3f) << "it keeps to the straight stretches";
    EXPECT_NEAR(arrivedAt - tappedAt, seconds, 2.5 * kFrame) << "length / 45 units a second";
    // Four slots are open and one is now taken, leaving 3; the count is reported before the
    // arrival.
    EXPECT_EQ(trace, (std::vector<std::string>{"rest 3", "come 1"}));
    EXPECT_EQ(bus->BusStates, State::Arrived);
    EXPECT_LT(Vector3::Distance(bus->transform()->position(), path.back()), 1e-3f);
    EXPECT_LT(engine::Quaternion::Angle(bus->transform()->rotation(), SlotAt(0)->transform()->rotation()),
              0.01f);
    EXPECT_FALSE(bus->RemoveableObject[0]->activeSelf()) << "decorations go when it parks";
}

TEST_F(BusTap, AVehicleBumpsIntoTheOneAheadAndGoesBackWhileThatOneWobbles) {
    ASSERT_NO_FATAL_FAILURE(Board({{6, 1, At(0, -6), Facing(0)}, {10, 2, At(0, 2), Facing(0)}}));
    BusObject* tapped = Bus(0);
    BusObject* blocker = Bus(1);
    const engine::RaycastHit hit = Ahead(tapped);
    ASSERT_EQ(hit.gameObject()->GetComponentInParent<BusObject>(), blocker);
    const Vector3 home = tapped->transform()->position();
    const Vector3 f = tapped->transform()->forward();
    // Distance on the ground plane from the vehicle's centre to the hit point, ignoring height.
    const float d = engine::Vector2::Distance({home.x, home.z}, {hit.point.x, hit.point.z});
    // The centre stops half a length short, so that the front touches. With d = 6 and a length of
    // 4, the centre gets 4 units ahead and the effect appears 6 units ahead.
    const Vector3 contact = home + f * d - f * (tapped->BusBoxSize.z / 2);
    const Vector3 effectAt = contact + f * (tapped->BusBoxSize.z / 2);
    const engine::Quaternion rest = blocker->transform()->localRotation();

    Tap(tapped);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"select_fail"}));
    // A bump is reported too, with drives false.
    EXPECT_EQ(moves, (std::vector<Move>{{0, false}}));
    EXPECT_FALSE(tapped->IsClickable);
    Tap(tapped);  // during the bump: ignored
    EXPECT_EQ(Sounds().size(), 1u);

    float closest = 1e9f, wobble = 0;
    bool effectSeen = false;
    // Contact and the peak of the wobble last only a moment, so both are sampled on every step and
    // the extremes kept. Becoming clickable again marks the end of the bump.
    StepUntil([&] {
        closest = std::min(closest, Vector3::Distance(tapped->transform()->position(), contact));
        wobble = std::max(wobble, engine::Quaternion::Angle(blocker->transform()->localRotation(), rest));
        for (const auto& child : buses->FXManager->gameObject()->children())
            if (child->activeSelf() && Vector3::Distance(child->transform()->position(), effectAt) < 1e-3f)
                effectSeen = true;
        return tapped->IsClickable;
    });
    EXPECT_LT(closest, 1e-3f) << "up to the blocker";
    EXPECT_TRUE(effectSeen) << "the bump effect at the point of contact";
    EXPECT_NEAR(wobble, 10.0f, 1.0f);
    EXPECT_LT(Vector3::Distance(tapped->transform()->position(), home), 1e-4f);
    EXPECT_EQ(tapped->BusStates, State::Free);
    EXPECT_TRUE(tapped->boxCollider->enabled());
    // The wobble gets another half second to finish, since the loop above waits only for the
    // tapped vehicle.
    app.StepSeconds(0.5);
    EXPECT_EQ(blocker->transform()->localRotation(), rest) << "the wobble ends on the rotation it began with";

    // Once the one ahead drives away, the way is clear.
    Tap(blocker);
    // No steps are needed between the taps: a vehicle's collider goes off as soon as it drives, so
    // it stops blocking before it is out of the way.
    Tap(tapped);
    EXPECT_EQ(moves, (std::vector<Move>{{0, false}, {1, true}, {0, true}}));
    // The blocker was tapped first and holds slot 0.
    EXPECT_EQ(SlotAt(1)->BusObject.Get(), tapped);
}

TEST_F(BusTap, SlotsFillInTheirOrderAndTheVipSlotIsNeverDrivenTo) {
    std::vector<Car> row;
    // The cars stand at x = -4.4, -2.2, 0, 2.2 and 4.4, with ids 0 to 4 from left to right.
    for (int i = 0; i < 5; ++i) row.push_back({4, 1, At(-4.4f + 2.2f * i, 0), Facing(0)});
    ASSERT_NO_FATAL_FAILURE(Board(row));
    ParkingLot* vip = slots->VipSlot();
    ASSERT_TRUE(vip);
    vip->gameObject()->SetActive(true);  // as if the helicopter flew; even open it is never given
    vip->IsAvaible = true;
    // The taps are out of id order, which shows that slots are given by order of tapping. The
    // fifth tap finds all four open slots reserved and is reported with drives false, like a bump.
    for (int id : {3, 0, 4, 1, 2}) Tap(Bus(id));
    EXPECT_EQ(moves, (std::vector<Move>{{3, true}, {0, true}, {4, true}, {1, true}, {2, false}}));
    EXPECT_EQ(SlotAt(0)->BusObject.Get(), Bus(3));
    EXPECT_EQ(SlotAt(1)->BusObject.Get(), Bus(0));
    EXPECT_EQ(SlotAt(2)->BusObject.Get(), Bus(4));
    EXPECT_EQ(SlotAt(3)->BusObject.Get(), Bus(1));
    EXPECT_FALSE(vip->HasBus());
    EXPECT_EQ(Bus(2)->BusStates, State::Free) << "no free slot: it stays";
    EXPECT_TRUE(Bus(2)->boxCollider->enabled());
    for (int i = 4; i < 7; ++i) EXPECT_FALSE(SlotAt(i)->HasBus()) << "closed ads slot " << i;
}

TEST_F(BusTap, AFullVehicleLeavesItsSlotAtOnceAndIsPutAwayTwoSecondsLater) {
    ASSERT_NO_FATAL_FAILURE(Board({{4, 1, At(0, 0), Facing(0)}}));
    BusObject* bus = Bus(0);
    Tap(bus);
    StepUntil([&] { return bus->BusStates == State::Arrived; });
    std::vector<BusObject::BusSeat*> seats;
    // Reserving and sitting are separate steps. This loop only reserves: it takes an empty seat,
    // then counts it, and after four rounds none is left.
    for (int i = 0; i < 4; ++i) {
        seats.push_back(bus->GetEmptySeat());
        bus->IncreaseSeat();
    }
    EXPECT_EQ(bus->GetEmptySeat(), nullptr);
    EXPECT_TRUE(bus->IsFull()) << "reservations make it full before anyone sits";
    int fullSeats = 0;
    // The handler writes to a local variable, so it must be removed before the test returns.
    BusManager::OnBusFullSeat.Add(engine::EventKey::Tag(&fullSeats), [&](BusObject*) { ++fullSeats; });
    for (int i = 0; i < 3; ++i) bus->OnTakeSeatVisual(seats[i]);
    EXPECT_EQ(fullSeats, 0) << "it leaves only when the last passenger has sat down";
    EXPECT_EQ(buses->BusParked().size(), 1u);
    // Drops the sounds of the first three passengers, leaving those of the last seat and the
    // repeated call.
    ForgetSounds();
    bus->OnTakeSeatVisual(seats[3]);
    bus->OnTakeSeatVisual(seats[3]);  // the departure happens once
    BusManager::OnBusFullSeat.Remove(engine::EventKey::Tag(&fullSeats));
    EXPECT_EQ(fullSeats, 1);
    EXPECT_TRUE(buses->BusParked().empty());
    ParkingLot* free = nullptr;
    ASSERT_TRUE(slots->TryGetFreeSlot(free));
    EXPECT_EQ(free, SlotAt(0)) << "the slot is free for the next vehicle at once";
    // The final GetIn belongs to the repeated call: it still plays its own sound but starts no
    // second departure.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"GetIn", "BusFullSeat", "BusEngine", "GetIn"}));
    // Built before any further step, so it begins where the vehicle stood in the slot.
    const std::vector<Vector3> path{bus->transform()->position(), SlotAt(0)->ParkingPoints()[0],
                                    BusObject::OutMapPos};
    float farthest = 0;
    // Sixty steps make one second, with the vehicle still active at the end. The 1.05 s after that
    // bring the total to 2.05 s, just past the two seconds at which it is put away.
    for (int i = 0; i < 60; ++i) {
        app.Step();
        farthest = std::max(farthest, DistanceToPath(bus->transform()->position(), path));
    }
    EXPECT_LT(farthest, 1e-3f) << "out through the slot's enter point";
    EXPECT_TRUE(bus->gameObject()->activeSelf());
    app.StepSeconds(1.05);
    EXPECT_FALSE(bus->gameObject()->activeSelf());
}

// The cases share one board and run in turn, so each has to undo what it changed (edge, fingers,
// overlay, mode flags) before the next begins.
TEST_F(BusTap, TapsThatMustNotMoveAVehicle) {
    ASSERT_NO_FATAL_FAILURE(Board({{4, 1, At(0, 0), Facing(0)}, {4, 2, At(4, 0), Facing(0)}}));
    // Nothing ahead at all: logged, and nothing is reported.
    engine::GameObject* top = Find("Board/EdgeTop");
    ASSERT_TRUE(top);
    // The top edge is what a vehicle facing that way would otherwise hit; without it the
    // look-ahead finds nothing.
    top->SetActive(false);
    Tap(Bus(0));
    EXPECT_TRUE(log.Contains("No hit detected."));
    EXPECT_TRUE(moves.empty());
    top->SetActive(true);

    // A second finger on a vehicle while the first is elsewhere: only the first finger counts.
    const Vector3 vehicle = engine::Camera::main()->WorldToScreenPoint(Bus(0)->transform()->position());
    engine::Input::InjectTouchBegin(1, {20, 20});
    engine::Input::InjectTouchBegin(2, {vehicle.x, vehicle.y});
    app.StepFrames(2);
    // Both fingers are lifted and two more frames run, so the next case starts with no touch held.
    engine::Input::InjectTouchEnd(1, {20, 20});
    engine::Input::InjectTouchEnd(2, {vehicle.x, vehicle.y});
    app.StepFrames(2);
    EXPECT_TRUE(moves.empty());

    // A touch that begins on the user interface never taps the vehicle behind it.
    engine::GameObject* canvas = engine::CreateUIObject("Overlay");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    engine::GameObject* button = engine::CreateUIObject("Button", canvas);
    auto* rect = static_cast<engine::RectTransform*>(button->transform());
    // Anchors at opposite corners with no extra size stretch the button over the whole canvas, so
    // it covers the vehicle wherever that is on the screen.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    button->AddComponent<engine::Text>()->SetText("Pause");  // any graphic that catches touches
    app.Step();
    Tap(Bus(0));
    EXPECT_TRUE(moves.empty());
    canvas->SetActive(false);

    // Helicopter mode: vehicles do not drive; the next tapped one is taken, once.
    buses->BusMoveable = false;
    buses->IsGrabbingBus = true;
    // The second tap must not replace the vehicle taken by the first.
    Tap(Bus(1));
    Tap(Bus(0));
    EXPECT_EQ(buses->BusGrabbed.Get(), Bus(1));
    EXPECT_EQ(Bus(1)->BusStates, State::Free);
    buses->BusMoveable = true;
    buses->IsGrabbingBus = false;

    // A vehicle already standing in a slot keeps its slot when tapped again (the helicopter's
    // vehicle keeps its collider there).
    Tap(Bus(1));
    ASSERT_EQ(Bus(1)->BusStates, State::Moving);
    StepUntil([&] { return Bus(1)->BusStates == State::Arrived; });
    // Driving switched the collider off, and without it the tap would not find the vehicle at all.
    Bus(1)->boxCollider->SetEnabled(true);
    // Forgets the drive into the slot, so that only the repeated tap could add an entry.
    moves.clear();
    Tap(Bus(1));
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(Bus(1)->BusStates, State::Arrived);
}

}  // namespace
