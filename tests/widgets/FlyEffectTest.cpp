// The reward fly effect on the shipped icon template, and the cost button.
#include <gtest/gtest.h>

#include "data/UserBoosters.h"
#include "tests/shell/DialogTestKit.h"
#include "widgets/CostButton.h"
#include "widgets/PoolBoosterRewardManager.h"
#include "widgets/WidgetsStartup.h"

namespace {

// Drives the reward flight frame by frame and counts its callbacks, then checks the cost label
// separately. The fixture builds a dialog world, instantiates the fly canvas and looks up its
// manager, which owns the icon pool. A test starts a flight with ShowReward, then advances frames,
// because icons appear, land and report only as frames pass. Landed icons go back to
// availablePools, where their number can be checked.
RewardConfig Coins(int64_t value) {
    return RewardConfig(RewardType::Booster, static_cast<int32_t>(BoosterType::Coin), value, 0);
}

class FlyEffectTest : public ::testing::Test {
protected:
    // Components are registered before the world is built and the template instantiated. If the
    // template or its manager is not found, manager stays null, which is why each test on this
    // fixture asserts it first.
    FlyEffectTest() : world(true) {
        WidgetsStartup::RegisterComponents();
        world.Build();
        auto layer = engine::Assets::Get<engine::Template>("Prefabs/FlyCanvas");
        engine::GameObject* root = layer ? layer->Instantiate() : nullptr;
        manager = root ? root->GetComponentInChildren<PoolBoosterRewardManager>() : nullptr;
        target = engine::GameObject::Create("Target");
        target->transform()->SetPosition({500, 1500, 0});
        origin = engine::GameObject::Create("Origin");
        origin->transform()->SetPosition({100, 100, 0});
    }

    // Frames of 1/60 s until `seconds` have passed.
    void Seconds(double seconds) { world.Frames(static_cast<int>(seconds * 60 + 0.5)); }

    dialogtest::DialogWorld world;
    PoolBoosterRewardManager* manager = nullptr;
    engine::GameObject* target = nullptr;
    engine::GameObject* origin = nullptr;
};

TEST_F(FlyEffectTest, AFlightIsCappedAtTenIconsAndEachLandsOnce) {
    ASSERT_NE(manager, nullptr);
    int landed = 0;
    const RewardConfig coins = Coins(1);
    // 25 icons are asked for and 10 fly. This overload takes the count as an argument and has no
    // all-done callback.
    manager->ShowReward(target->transform(), &coins, 25, [&] { ++landed; });
    world.Frames(1);
    EXPECT_EQ(manager->InFlight(), 10);
    // The sum is 2.4 s, which Seconds turns into 144 frames.
    Seconds(0.1 + 0.9 + 1.3 + 0.1);
    EXPECT_EQ(landed, 10);
    EXPECT_EQ(manager->InFlight(), 0);
    EXPECT_EQ(manager->availablePools.size(), 10u);
    EXPECT_EQ(manager->randomPos.size(), 12u);  // count + 2, kept for later flights
}

TEST_F(FlyEffectTest, TheAllDoneCallbackComesWhenTheLastIconArrives) {
    ASSERT_NE(manager, nullptr);
    int landed = 0;
    int done = 0;
    const RewardConfig ten = Coins(10);
    // This overload takes no count: the reward's value of 10 gives the ten icons. The first
    // callback runs per icon, the second once per flight.
    manager->ShowReward(
        &ten, target->transform(), origin->transform(), [&] { ++landed; }, [&] { ++done; });
    world.Frames(1);  // end of frame: the icons are placed
    Seconds(0.1);     // the wait before the animation
    // 1.9 s less two frames is 112 frames, so done must still be 0 just before the arrival; the
    // three frames after it cross that moment.
    Seconds(1.9 - 1.0 / 30);
    EXPECT_EQ(done, 0);
    world.Frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_LT(landed, 10);  // the last icon has arrived but not shrunk yet
    Seconds(0.4);
    EXPECT_EQ(landed, 10);
    // Icons of a flight with an origin sit under the origin.
    EXPECT_EQ(manager->availablePools.front()->transform()->parent(), origin->transform());
}

TEST_F(FlyEffectTest, AnEmptyFlightCallsOnlyItsAllDoneCallback) {
    ASSERT_NE(manager, nullptr);
    int landed = 0;
    int done = 0;
    const RewardConfig none = Coins(0);
    manager->ShowReward(
        &none, target->transform(), origin->transform(), [&] { ++landed; }, [&] { ++done; });
    // The all-done callback keeps a delay even with no icons: not yet after 60 frames, but called
    // by frame 72.
    Seconds(1.0);
    EXPECT_EQ(done, 0);
    Seconds(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(landed, 0);
}

TEST_F(FlyEffectTest, ARewardWithoutAnIconStartsNoFlight) {
    ASSERT_NE(manager, nullptr);
    int calls = 0;
    // Both overloads are tried, one with a reward that has no icon and one with a null reward. All
    // callbacks raise the same counter, so a single stray call shows.
    const RewardConfig iconless(RewardType::Exp, 0, 5, 0);
    ASSERT_EQ(iconless.GetSpriteIconReward(), nullptr);
    manager->ShowReward(
        &iconless, target->transform(), origin->transform(), [&] { ++calls; }, [&] { ++calls; });
    manager->ShowReward(target->transform(), nullptr, 3, [&] { ++calls; });
    Seconds(2.0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(manager->availablePools.empty());
}

TEST_F(FlyEffectTest, IconsInFlightAreNotTakenAndEachFlightKeepsItsOwnCallbacks) {
    ASSERT_NE(manager, nullptr);
    int first = 0, second = 0, firstDone = 0;
    const RewardConfig ten = Coins(10);
    const RewardConfig coins = Coins(1);
    manager->ShowReward(
        &ten, target->transform(), origin->transform(), [&] { ++first; }, [&] { ++firstDone; });
    world.Frames(1);
    ASSERT_EQ(manager->InFlight(), 10);
    // Starts while all ten icons of the first flight are in the air, so the pool has none to lend
    // and must grow to 13.
    manager->ShowReward(target->transform(), &coins, 3, [&] { ++second; });
    world.Frames(1);
    EXPECT_EQ(manager->InFlight(), 13);  // three more made, none taken from the first flight
    Seconds(3.0);
    EXPECT_EQ(first, 10);
    EXPECT_EQ(second, 3);
    EXPECT_EQ(firstDone, 1);  // the second flight has none of its own
    EXPECT_EQ(manager->availablePools.size(), 13u);
}

TEST(CostButtonTest, ShowsAPriceOrATextUnchanged) {
    testkit::HeadlessApp app;
    auto* object = engine::GameObject::Create("Cost");
    auto* label = engine::GameObject::Create("Label", object)->AddComponent<engine::Text>();
    auto* button = object->AddComponent<CostButton>();
    button->txtValue = label;
    const CostConfig free(CostType::BOOSTER, static_cast<int32_t>(BoosterType::Coin), 800);
    button->ParseData(free);
    EXPECT_EQ(label->text(), free.GetCost());
    EXPECT_EQ(button->cost.value, 800);
    // The text overload must pass markup through as it is, without formatting it as a price.
    button->ParseData("<b>Watch</b>");
    EXPECT_EQ(label->text(), "<b>Watch</b>");
    button->SetInteractable(false);  // no button: nothing to do
}

}  // namespace
