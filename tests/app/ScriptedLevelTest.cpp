// Shipped levels played to their end by the real executable, headless, from the scripts under
// tests/scripts (tap orders as kelvora-levelcheck prints them), and expect-end's verdicts.
// The runs leave their screenshots in the build folder (scripted-levels/).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

const std::filesystem::path kShots = std::filesystem::path(KELVORA_BINARY_DIR) / "scripted-levels";

// Runs the executable in the screenshot folder; the log goes to log.txt in `data`.
int Play(int level, const std::string& script, const testkit::TempDir& data) {
    return apptest::KelvoraRun{.in = kShots,
                               .dataDir = data.Str(),
                               .log = (data / "log.txt").string(),
                               .script = script,
                               .options = "--level " + std::to_string(level)}
        .Run();
}

using apptest::Script;

TEST(ScriptedLevel, LevelOneIsWonWithItsOneTap) {
    testkit::TempDir data;
    ASSERT_EQ(Play(1, Script("level-1-win.txt"), data), 0) << data.ReadFile("log.txt");
    EXPECT_TRUE(std::filesystem::exists(kShots / "level-1-win.png"));
}

TEST(ScriptedLevel, TheFirstGarageLevelIsWonWithTheCheckersTapOrder) {
    testkit::TempDir data;
    ASSERT_EQ(Play(7, Script("level-7-garage-win.txt"), data), 0) << data.ReadFile("log.txt");
    EXPECT_TRUE(std::filesystem::exists(kShots / "level-7-mid-play.png"));
    EXPECT_TRUE(std::filesystem::exists(kShots / "level-7-win.png"));
    // The garage's count reads whatever the next vehicle's colour: drawn on the roof's light
    // plate with a dark rim (here the green "1" of the last car inside).
    const apptest::Screenshot shot(kShots / "level-7-mid-play.png");
    EXPECT_GT(shot.CountNear(0xD4C8B4, 115, 1230, 255, 1350), 8000);  // the plate
    EXPECT_GT(shot.CountNear(0x1A1410, 115, 1230, 255, 1350), 800);   // the rim
    EXPECT_GT(shot.CountNear(0x00E600, 115, 1230, 255, 1350), 800);   // the count
}

TEST(ScriptedLevel, ExpectEndFailsOnTheOtherEndOrNoEnd) {
    testkit::TempDir data;
    data.WriteFile("lose.txt", "wait 2\ntap-vehicle 0\nexpect-end FULL_PARKINGLOT 30\n");
    EXPECT_EQ(Play(1, (data / "lose.txt").string(), data), 1);
    EXPECT_NE(
        data.ReadFile("log.txt").find("lose.txt:3: expected the level to end FULL_PARKINGLOT, it ended WIN"),
        std::string::npos)
        << data.ReadFile("log.txt");

    data.WriteFile("idle.txt", "wait 2\nexpect-end WIN 3\n");
    EXPECT_EQ(Play(1, (data / "idle.txt").string(), data), 1);
    EXPECT_NE(data.ReadFile("log.txt").find("idle.txt:2: the level did not end within 3 s"),
              std::string::npos);

    data.WriteFile("bad.txt", "expect-end SOON\n");
    EXPECT_EQ(Play(1, (data / "bad.txt").string(), data), 1);
    EXPECT_NE(data.ReadFile("log.txt").find("expect-end takes WIN or FULL_PARKINGLOT, not 'SOON'"),
              std::string::npos);
}

}  // namespace
