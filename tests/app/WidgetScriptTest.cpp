// The reward pop-up and the fly effect through the real executable, over level 1's board.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

int RunLevelScript(const testkit::TempDir& dir, const std::string& script) {
    return apptest::KelvoraRun{
        .in = dir.Path(), .dataDir = "data", .log = "log.txt", .script = script, .options = "--level 1"}
        .Run();
}

// Pixels of a screenshot near a colour.
int CountNear(const std::filesystem::path& file, uint32_t rgb, int x0, int y0, int x1, int y1) {
    return apptest::Screenshot(file).CountNear(rgb, x0, y0, x1, y1);
}

TEST(WidgetScript, ThreeRewardsStandInThePopUpAndCoinsFlyToTheCounter) {
    testkit::TempDir dir;
    ASSERT_EQ(RunLevelScript(dir, apptest::Script("rewards.txt")), 0) << dir.ReadFile("log.txt");
    // Three cream cells in a row across the panel's middle.
    for (int x : {285, 540, 795})
        EXPECT_GT(CountNear(dir / "rewards-popup.png", 0xF4E9D4, x - 20, 850, x + 20, 900), 1000) << x;
    // The green Continue button.
    EXPECT_GT(CountNear(dir / "rewards-popup.png", 0x3FA34D, 440, 1240, 640, 1320), 10000);
    // Coins spread over the board half-way through their flight.
    EXPECT_GT(CountNear(dir / "coins-flying.png", 0xF5B301, 200, 500, 900, 1300), 2000);
}

TEST(WidgetScript, SettingsSwitchTheMusicOffAndTheLanguageToArabicJapaneseAndBack) {
    testkit::TempDir dir;
    ASSERT_EQ(RunLevelScript(dir, apptest::Script("settings-language.txt")), 0) << dir.ReadFile("log.txt");
    const std::string log = dir.ReadFile("log.txt");
    for (const char* line :
         {"Select language: Arabic", "Select language: Japanese", "Select language: English"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_EQ(log.find("no font"), std::string::npos);  // every language found its font
    // The music switch is off (grey track), the effects switch on (green) in both languages (the
    // panel, taller for the consent and restore entries, stands 100 px higher than it did).
    for (const char* shot : {"settings-arabic.png", "settings-japanese.png"}) {
        EXPECT_GT(CountNear(dir / shot, 0x6B7280, 780, 500, 910, 560), 500) << shot;
        EXPECT_GT(CountNear(dir / shot, 0x3FA34D, 780, 620, 910, 680), 500) << shot;
        // The title's white glyphs stand in the header.
        EXPECT_GT(CountNear(dir / shot, 0xFFFFFF, 300, 310, 780, 400), 300) << shot;
    }
}

}  // namespace
