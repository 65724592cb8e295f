// The developer panel through the real executable (tests/scripts/dev-panel.txt): F12 opens it over
// the board, a refused level keeps it open, a section switch slides, and level 12 is played.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

TEST(DevPanelScript, F12OpensThePanelWhichRefusesLevelOneHundredAndOneAndPlaysLevelTwelve) {
    testkit::TempDir dir;
    const apptest::KelvoraRun run{.in = dir.Path(),
                                  .dataDir = "data",
                                  .log = "log.txt",
                                  .script = apptest::Script("dev-panel.txt"),
                                  .options = "--level 1"};
    ASSERT_EQ(run.Run(), 0) << dir.ReadFile("log.txt");
    const apptest::Screenshot shown(dir / "dev-panel.png"), wheelOff(dir / "dev-panel-wheel-off.png");
    ASSERT_TRUE(shown.loaded() && wheelOff.loaded());
    // The Wheel switch (second row, left column) is on (green) when the panel opens and grey once
    // it is switched off; its neighbour on the right stays green.
    const int row = 190 + 870;  // the panel's top edge is 190 px under the screen's top
    EXPECT_GT(shown.CountNear(0x3FA34D, 400, row - 25, 510, row + 25), 300);
    EXPECT_GT(wheelOff.CountNear(0x6B7280, 400, row - 25, 510, row + 25), 300);
    EXPECT_GT(wheelOff.CountNear(0x3FA34D, 840, row - 25, 950, row + 25), 300);
}

}  // namespace
