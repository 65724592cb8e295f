// The level road's short wallet through the real executable: a revive the coins cannot pay opens
// the in-game shop over the lose dialog, and closing the shop leaves the lose dialog up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

TEST(ShortWalletShop, AReviveTheCoinsCannotPayOpensTheShopOverTheLoseDialog) {
    testkit::TempDir data;
    const apptest::KelvoraRun run{.in = data.Path(),
                                  .dataDir = "data",
                                  .log = "log.txt",
                                  .script = apptest::Script("lose-short-wallet.txt"),
                                  .options = "--level 6 --clock 2026-03-10T09:00:00Z --tz +00:00 --seed 7"};
    EXPECT_EQ(run.Run(), 0) << data.ReadFile("log.txt");
}

}  // namespace
