// The level road's short wallet through the real executable: a revive the coins cannot pay opens
// the in-game shop over the lose dialog, and closing the shop leaves the lose dialog up.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace {

TEST(ShortWalletShop, AReviveTheCoinsCannotPayOpensTheShopOverTheLoseDialog) {
    testkit::TempDir data;
    const std::string script =
        (std::filesystem::path(KELVORA_SOURCE_DIR) / "tests" / "scripts" / "lose-short-wallet.txt").string();
    const std::string command = "cd '" + data.Str() + "' && '" + KELVORA_EXE +
                                "' --headless --level 6 --clock 2026-03-10T09:00:00Z --tz +00:00 --seed 7"
                                " --data-dir data --log log.txt --script '" +
                                script + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << data.ReadFile("log.txt");
}

}  // namespace
