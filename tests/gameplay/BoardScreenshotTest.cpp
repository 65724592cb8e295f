// A picture of a board in play, drawn headless into the build folder: the largest shipped level
// a moment after two taps (one vehicle driving to its slot, one bumping).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "BoardTestKit.h"
#include "gameplay/GameLevelConfigs.h"
#include "platform/render/Display.h"

namespace {

using boardtest::WorldTest;

TEST_F(WorldTest, AHeadlessScreenshotShowsTheBoardInPlay) {
    engine::Display display;
    ASSERT_TRUE(display.Open({.headless = true}));
    ASSERT_NO_FATAL_FAILURE(LoadWorld());
    ASSERT_NO_FATAL_FAILURE(Play(GameLevelConfigs::Instance()->GetLevelJson(24)));
    Tap(Bus(0));   // the top-left car: a clear way to the road
    Tap(Bus(10));  // behind the row ahead: a bump
    app.StepSeconds(0.35);
    const std::string file = std::string(KELVORA_BINARY_DIR) + "/gameplay-board.png";
    ASSERT_TRUE(display.SaveScreenshot(file));
    EXPECT_TRUE(std::filesystem::exists(file));
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(display.ReadPixels(pixels, width, height));
    EXPECT_EQ(width, 1080);
    std::set<uint32_t> colours(pixels.begin(), pixels.end());
    EXPECT_GT(colours.size(), 20u) << "vehicles, slots, road and grass, not a blank frame";
    display.Close();
}

}  // namespace
