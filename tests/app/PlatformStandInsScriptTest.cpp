// The desktop stand-ins of the ad network and the store through the real executable: the
// committed script opens the ad panel, waits out its countdown and closes it (the reward is
// earned), then opens the purchase sheet and cancels it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

TEST(PlatformStandInsScript, AdPanelEarnsAfterItsCountdownAndTheSheetCancels) {
    testkit::TempDir dir;
    const apptest::KelvoraRun run{.in = dir.Path(),
                                  .dataDir = "data",
                                  .log = "log.txt",
                                  .script = apptest::Script("platform-stand-ins.txt")};
    ASSERT_EQ(run.Run(), 0) << dir.ReadFile("log.txt");
    const std::string log = dir.ReadFile("log.txt");
    EXPECT_NE(log.find("Ad answered 0"), std::string::npos) << log;        // Completed
    EXPECT_NE(log.find("Purchase answered 2"), std::string::npos) << log;  // Cancelled
    EXPECT_TRUE(std::filesystem::exists(dir / "rewarded-ad-panel.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "purchase-sheet.png"));
}

}  // namespace
