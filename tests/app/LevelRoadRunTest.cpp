// The road of a level through the real executable, headless, on a fixed clock and seed: a win
// grants its coins and Next plays the next level on the same board; a loss is revived for coins
// and the level is then won. The save inspector's dump shows the coins the scripts saw.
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

const std::filesystem::path kShots = std::filesystem::path(KELVORA_BINARY_DIR) / "level-road";

int Play(int level, const std::string& script, const testkit::TempDir& data) {
    std::filesystem::create_directories(kShots);
    const std::string path =
        (std::filesystem::path(KELVORA_SOURCE_DIR) / "tests" / "scripts" / script).string();
    return Shell("cd '" + kShots.string() + "' && " + KELVORA_EXE + " --headless --level " +
                 std::to_string(level) + " --clock 2026-03-10T09:00:00Z --tz +00:00 --seed 7 --data-dir '" +
                 data.Str() + "' --log '" + (data / "log.txt").string() + "' --script '" + path +
                 "' 2>/dev/null");
}

double SavedCoins(const testkit::TempDir& data) {
    const std::string out = (data / "dump.json").string();
    if (Shell(std::string(KELVORA_SAVE_TOOL) + " dump '" + (data / "save/player.dat").string() + "' > '" +
              out + "'") != 0)
        return -1;
    const auto save = nlohmann::json::parse(data.ReadFile("dump.json"), nullptr, false);
    if (save.is_discarded()) return -1;
    for (const auto& entry : save["userBooster"]["boosters"])
        if (entry["type"]["name"] == "Coin") return entry["value"].get<double>();
    return -1;
}

TEST(LevelRoadRun, AWinGrantsItsCoinsAndNextPlaysTheNextLevel) {
    testkit::TempDir data;
    ASSERT_EQ(Play(1, "win-and-next.txt", data), 0) << data.ReadFile("log.txt");
    // 1000 on a fresh profile, 100 for each of the two wins.
    EXPECT_EQ(SavedCoins(data), 1200);
    EXPECT_TRUE(std::filesystem::exists(kShots / "win-dialog.png"));
}

TEST(LevelRoadRun, ALossIsRevivedForCoinsAndTheLevelIsThenWon) {
    testkit::TempDir data;
    ASSERT_EQ(Play(6, "lose-and-revive.txt", data), 0) << data.ReadFile("log.txt");
    // 900 for the revive, 100 for the win.
    EXPECT_EQ(SavedCoins(data), 200);
    EXPECT_TRUE(std::filesystem::exists(kShots / "lose-dialog.png"));
}

}  // namespace
