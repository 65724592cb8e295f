// A rewarded ad through the real executable: a won level's coins are doubled when the rewarded
// panel plays to its end, and a panel skipped before its end grants nothing; the next level shows
// the banner at the bottom of the game screen. The save inspector's dump shows the coins.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/TempDir.h"

namespace {

int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RewardedAdRun, ARewardedPanelPlayedToItsEndDoublesTheCoinsAndOneSkippedEarlyGrantsNothing) {
    testkit::TempDir data;
    // Banners from the first levels on, as a published remote value would say.
    data.WriteFile("remote_config.json", R"({"banner_enable":true,"banner_show_at_level":1})");
    const std::string script =
        (std::filesystem::path(KELVORA_SOURCE_DIR) / "tests" / "scripts" / "rewarded-double-coins.txt")
            .string();
    ASSERT_EQ(
        Shell("cd '" + data.Str() + "' && " + KELVORA_EXE +
              " --headless --level 1 --clock 2026-03-10T09:00:00Z --tz +00:00 --seed 7 --data-dir . --log "
              "log.txt --script '" +
              script + "' 2>/dev/null"),
        0)
        << data.ReadFile("log.txt");
    EXPECT_TRUE(std::filesystem::exists(data / "rewarded-ad-panel.png"));
    EXPECT_TRUE(std::filesystem::exists(data / "banner-game-screen.png"));
    ASSERT_EQ(Shell(std::string(KELVORA_SAVE_TOOL) + " dump '" + (data / "save/player.dat").string() +
                    "' > '" + (data / "dump.json").string() + "'"),
              0);
    const auto save = nlohmann::json::parse(data.ReadFile("dump.json"), nullptr, false);
    double coins = -1;
    for (const auto& entry : save["userBooster"]["boosters"])
        if (entry["type"]["name"] == "Coin") coins = entry["value"].get<double>();
    // 1000 on a fresh profile, 100 for each win and 100 more for the one ad watched to its end.
    EXPECT_EQ(coins, 1300);
}

}  // namespace
