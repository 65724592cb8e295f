// The desktop stand-ins of the ad network and the store through the real executable: the
// committed script opens the ad panel, waits out its countdown and closes it (the reward is
// earned), then opens the purchase sheet and cancels it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace {

TEST(PlatformStandInsScript, AdPanelEarnsAfterItsCountdownAndTheSheetCancels) {
    testkit::TempDir dir;
    const std::string command = "cd '" + dir.Str() + "' && '" + KELVORA_EXE +
                                "' --headless --data-dir data --log log.txt --script '" +
                                std::string(KELVORA_SCRIPTS) + "/platform-stand-ins.txt' 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << dir.ReadFile("log.txt");
    const std::string log = dir.ReadFile("log.txt");
    EXPECT_NE(log.find("Ad answered 0"), std::string::npos) << log;        // Completed
    EXPECT_NE(log.find("Purchase answered 2"), std::string::npos) << log;  // Cancelled
    EXPECT_TRUE(std::filesystem::exists(dir / "rewarded-ad-panel.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "purchase-sheet.png"));
}

}  // namespace
