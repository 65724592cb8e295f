// The in-level boosters and tutorials through the real executable, headless, on a fixed clock and
// seed: the helicopter lifts a blocked vehicle and the level is won; a fresh install plays level 1
// by tapping where the tutorial's hand points.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

const std::filesystem::path kShots = std::filesystem::path(KELVORA_BINARY_DIR) / "in-level";

int RunScript(const std::string& options, const std::string& script, const testkit::TempDir& data) {
    return apptest::KelvoraRun{.in = kShots,
                               .dataDir = data.Str(),
                               .log = (data / "log.txt").string(),
                               .script = apptest::Script(script),
                               .options = options + " --clock 2026-03-10T09:00:00Z --tz +00:00 --seed 7"}
        .Run();
}

TEST(InLevelRun, TheHelicopterLiftsABlockedVehicleToTheVipSlotAndTheLevelIsWon) {
    testkit::TempDir data;
    ASSERT_EQ(RunScript("--level 1", "booster-helicopter.txt", data), 0) << data.ReadFile("log.txt");
    EXPECT_TRUE(std::filesystem::exists(kShots / "booster-helicopter-flight.png"));
}

TEST(InLevelRun, AFreshInstallPlaysLevelOneByTappingWhereTheHandPoints) {
    testkit::TempDir data;
    ASSERT_EQ(RunScript("", "level-one-tutorial.txt", data), 0) << data.ReadFile("log.txt");
    EXPECT_TRUE(std::filesystem::exists(kShots / "level-one-tutorial.png"));
}

TEST(InLevelRun, TheFirstUseIntroductionGrantsOneBoosterOnContinueAndNeverComesBack) {
    testkit::TempDir data;
    ASSERT_EQ(RunScript("--level 1", "booster-tutorial.txt", data), 0) << data.ReadFile("log.txt");
    EXPECT_TRUE(std::filesystem::exists(kShots / "booster-tutorial-dialog.png"));
}

TEST(InLevelRun, TheRecolouringAndHelicopterIntroductionsPlayTheirDemonstrationsAndGrantOneEach) {
    testkit::TempDir data;
    ASSERT_EQ(RunScript("--level 1", "booster-demos.txt", data), 0) << data.ReadFile("log.txt");
    EXPECT_TRUE(std::filesystem::exists(kShots / "booster-tutorial-sort.png"));
    EXPECT_TRUE(std::filesystem::exists(kShots / "booster-tutorial-helicopter.png"));
}

}  // namespace
