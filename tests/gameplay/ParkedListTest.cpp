// The bus manager's parked list and its complete-bus booster, on vehicles made in code.
#include <gtest/gtest.h>

#include <vector>

#include "GameplayTestKit.h"
#include "gameplay/BusManager.h"
#include "gameplay/IngameBoosterHandler.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace {

using engine::GameObject;
using State = BusObject::BusState;

// The tests add vehicles straight to the manager's list and read three things back: the order of
// the list, the count announced after each change and the number of booster flights started.
class ParkedList : public gameplaytest::GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        manager = GameObject::Create("Buses")->AddComponent<BusManager>();
        BusManager::onBusParkedChange.Add(engine::EventKey::Tag(this),
                                          [this](int n) { counts.push_back(n); });
        BusManager::onBoosterFreeBus.Add(engine::EventKey::Tag(this), [this](engine::Vector3) { ++flights; });
    }
    void TearDown() override {
        BusManager::onBusParkedChange.Remove(engine::EventKey::Tag(this));
        BusManager::onBoosterFreeBus.Remove(engine::EventKey::Tag(this));
        GameplayTest::TearDown();
    }

    // Seat holds the seats already reserved and Slot the capacity, so a reserved value of 4 means
    // full. The vehicle is not listed until a test passes it to AddBusParked.
    BusObject* Vehicle(int id, int reserved, State state = State::Arrived) {
        auto* bus =
            GameObject::Create("Bus " + std::to_string(id), manager->gameObject())->AddComponent<BusObject>();
        bus->SetBusID(id);
        bus->Seat = reserved;
        bus->Slot = 4;
        bus->BusStates = state;
        return bus;
    }

    std::vector<int> Order() const {
        std::vector<int> ids;
        for (const auto& bus : manager->BusParked()) ids.push_back(bus->BusID());
        return ids;
    }

    engine::Application app;
    BusManager* manager = nullptr;
    std::vector<int> counts;
    int flights = 0;
};

TEST_F(ParkedList, MostReservedSeatsFirstKeepingArrivalOrderAmongEquals) {
    BusObject* a = Vehicle(0, 1);
    BusObject* b = Vehicle(1, 1);
    BusObject* c = Vehicle(2, 3);
    BusObject* d = Vehicle(3, 0);
    manager->AddBusParked(a);
    manager->AddBusParked(b);
    manager->AddBusParked(b);  // listed once
    manager->AddBusParked(c);
    manager->AddBusParked(d);
    // With 1, 1, 3 and 0 seats reserved, vehicle 2 comes first and 3 last. Vehicles 0 and 1 are
    // equal and stay in the order they arrived, so the sort must be stable.
    EXPECT_EQ(Order(), (std::vector<int>{2, 0, 1, 3}));
    // Reservations made later do not move a vehicle; only the next addition sorts again.
    d->Seat = 4;
    EXPECT_EQ(Order(), (std::vector<int>{2, 0, 1, 3}));
    manager->AddBusParked(Vehicle(4, 2));
    // The reservations are now 4 for vehicle 3, 3 for 2, 2 for the new 4, and 1 each for 0 and 1.
    EXPECT_EQ(Order(), (std::vector<int>{3, 2, 4, 0, 1}));
    manager->RemoveBusParked(c);
    manager->RemoveBusParked(c);
    // Five additions and one removal are announced. Adding b again and removing c again change
    // nothing and stay silent, so listeners hear of real changes only.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 4}));
}

TEST_F(ParkedList, TheCompleteBusBoosterPicksVehiclesThatCanStillBeFilled) {
    {
        engine::LogCapture log;
        manager->ShufferBus(3);
        EXPECT_TRUE(log.Contains("Bus parked count = 0"));
        // An early exit must leave this flag down, since a raised flag blocks the next use of the
        // booster.
        EXPECT_FALSE(manager->isDoingShuffer);
    }
    // Still driving in, or every seat reserved: filling it would spend the booster for nothing.
    manager->AddBusParked(Vehicle(0, 0, State::Moving));
    manager->AddBusParked(Vehicle(1, 4));
    manager->ShufferBus(3);
    EXPECT_EQ(flights, 0);
    EXPECT_FALSE(manager->isDoingShuffer) << "it can be used again";

    BusObject* one = Vehicle(2, 1);
    manager->AddBusParked(one);
    // Vehicle 2 is the only candidate: it has arrived and has 1 of 4 seats reserved. The two
    // vehicles refused above are still in the list and must be passed over.
    manager->ShufferBus(3);
    EXPECT_EQ(flights, 1);
    EXPECT_TRUE(manager->isDoingShuffer);
    manager->ShufferBus(3);  // while the first still waits for the icon's flight
    EXPECT_EQ(flights, 1);
    ASSERT_TRUE(IngameBoosterHandler::onCompleteCarBoosterAnimDone);
    // Calling this stands in for the icon reaching the vehicle; until then the booster stays busy.
    // The fill then holds the flag for one more second, so it is still up after 0.9 s and down
    // after 1.1 s.
    IngameBoosterHandler::onCompleteCarBoosterAnimDone();
    app.StepSeconds(0.9);
    EXPECT_TRUE(manager->isDoingShuffer) << "1 s after the fill";
    app.StepSeconds(0.2);
    EXPECT_FALSE(manager->isDoingShuffer);
}

}  // namespace
