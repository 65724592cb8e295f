// A rewarded ad through the real executable: a won level's coins are doubled when the rewarded
// panel plays to its end, and a panel skipped before its end grants nothing; the next level shows
// the banner at the top of the game screen. The save inspector's dump shows the coins.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

TEST(RewardedAdRun, ARewardedPanelPlayedToItsEndDoublesTheCoinsAndOneSkippedEarlyGrantsNothing) {
    testkit::TempDir data;
    // Banners from the first levels on, as a published remote value would say.
    data.WriteFile("remote_config.json", R"({"banner_enable":true,"banner_show_at_level":1})");
    const apptest::KelvoraRun run{.in = data.Path(),
                                  .dataDir = ".",
                                  .log = "log.txt",
                                  .script = apptest::Script("rewarded-double-coins.txt"),
                                  .options = "--level 1 --clock 2026-03-10T09:00:00Z --tz +00:00 --seed 7"};
    ASSERT_EQ(run.Run(), 0) << data.ReadFile("log.txt");
    EXPECT_TRUE(std::filesystem::exists(data / "rewarded-ad-panel.png"));
    EXPECT_TRUE(std::filesystem::exists(data / "banner-game-screen.png"));
    // Neither the strip behind the banner nor the top bar under it covers the queue, and the
    // figures at its head stand at their own size after the level change (figures drawn at
    // half size leave some 430 skin pixels here, whole ones some 740).
    const apptest::Screenshot shot(data / "banner-game-screen.png");
    EXPECT_GT(shot.CountNear(0xDCB794, 150, 188, 600, 235), 600);
    const auto save = apptest::DumpSave(data.Path());
    ASSERT_TRUE(save.is_object());
    const double coins = apptest::Wallet(save, "Coin");
    // 1000 on a fresh profile, 100 for each win and 100 more for the one ad watched to its end.
    EXPECT_EQ(coins, 1300);
}

}  // namespace
