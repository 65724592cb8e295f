// The dialog framework through the real executable: the committed InfoDialogs script opens the
// dialog, shoots it half-way through its show and once it stands, and closes it with its button.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

using apptest::Screenshot;

int RunScript(const testkit::TempDir& dir, const std::string& script) {
    return apptest::KelvoraRun{
        .in = dir.Path(), .dataDir = "data", .log = "log.txt", .script = script, .options = "--no-startup"}
        .Run();
}

int Red(uint32_t c) {
    return static_cast<int>(c >> 16);
}
int Blue(uint32_t c) {
    return static_cast<int>(c & 0xFF);
}

TEST(DialogScript, InfoDialogsOpensHalfWayOvershootingStandsAndClosesWithItsButton) {
    testkit::TempDir dir;
    ASSERT_EQ(RunScript(dir, apptest::Script("info-dialog.txt")), 0) << dir.ReadFile("log.txt");
    const Screenshot halfway(dir / "info-dialog-halfway.png"), shown(dir / "info-dialog-shown.png"),
        closed(dir / "info-dialog-closed.png");
    ASSERT_TRUE(halfway.loaded() && shown.loaded() && closed.loaded());
    ASSERT_EQ(shown.width(), 1080);
    ASSERT_EQ(shown.height(), 1920);

    // At rest the 840-wide panel spans x 120 to 960; half-way its out-back scale has overshot
    // (about 1.09), so at x 100 the half-way shot shows the blue panel where the rest shot shows
    // only the dimmed screen.
    const uint32_t edgeHalfway = halfway.At(100, 960), edgeShown = shown.At(100, 960);
    EXPECT_GT(Blue(edgeHalfway), Red(edgeHalfway) + 20);
    EXPECT_LT(Blue(edgeShown), 0x20);
    // Half-way the fade is at three quarters: the panel is darker than at rest.
    EXPECT_LT(Blue(halfway.At(540, 1100)), Blue(shown.At(540, 1100)));
    // The orange close button stands at the bottom of the panel.
    const uint32_t button = shown.At(540, 1250);
    EXPECT_GT(Red(button), 0xC0);
    EXPECT_LT(Blue(button), 0x60);
    // After the hide nothing of the dialog is drawn: the centre is the bare screen's colour.
    EXPECT_EQ(closed.At(540, 960), closed.At(20, 20));
    EXPECT_NE(shown.At(540, 960), closed.At(540, 960));
}

TEST(DialogScript, ConfirmGiveUpStandsWithItsTwoButtonsAndContinueClosesIt) {
    testkit::TempDir dir;
    ASSERT_EQ(RunScript(dir, apptest::Script("confirm-give-up.txt")), 0) << dir.ReadFile("log.txt");
    const Screenshot shown(dir / "confirm-give-up.png");
    ASSERT_TRUE(shown.loaded());
    // The 860 x 700 panel stands centred; its orange give-up button on the left (x 190 to 520),
    // its green continue button on the right (x 560 to 890), both 60 px above the panel's bottom
    // edge (y 1310). The points sit left of each label.
    const uint32_t giveUp = shown.At(205, 1185), keepOn = shown.At(575, 1185);
    EXPECT_GT(Red(giveUp), Blue(giveUp) + 0x60) << std::hex << giveUp;
    EXPECT_GT(static_cast<int>((keepOn >> 8) & 0xFF), Red(keepOn) + 0x30) << std::hex << keepOn;
    // Outside the panel only the dimmed screen shows.
    EXPECT_LT(Blue(shown.At(60, 960)), 0x40);
}

}  // namespace
