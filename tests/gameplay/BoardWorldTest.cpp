/*
 * Plays the first shipped level on the loaded gameplay world, expects exactly one vehicle, and
 * turns each error in the log into a test failure.
 */
#include <gtest/gtest.h>

#include "BoardTestKit.h"
#include "gameplay/GameLevelConfigs.h"

namespace {

using boardtest::WorldTest;

TEST_F(WorldTest, ShippedLevelOneStartsOnTheGameplayWorld) {
    ASSERT_NO_FATAL_FAILURE(LoadWorld());
    ASSERT_NO_FATAL_FAILURE(Play(GameLevelConfigs::Instance()->GetLevelJson(1)));
    EXPECT_EQ(buses->BusObjects.size(), 1u);  // the tap tutorial: one car
    for (const auto& t : log.Texts(engine::LogLevel::Error)) ADD_FAILURE() << t;
}

}  // namespace
