// The road of a level through the real executable, headless, on a fixed clock and seed: a win
// grants its coins and Next plays the next level on the same board; a loss is revived for coins
// and the level is then won. The save inspector's dump shows the coins the scripts saw.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

const std::filesystem::path kShots = std::filesystem::path(KELVORA_BINARY_DIR) / "level-road";

int Play(int level, const std::string& script, const testkit::TempDir& data) {
    return apptest::KelvoraRun{
        .in = kShots,
        .dataDir = data.Str(),
        .log = (data / "log.txt").string(),
        .script = apptest::Script(script),
        .options = "--level " + std::to_string(level) + " --clock 2026-03-10T09:00:00Z --tz +00:00 --seed 7"}
        .Run();
}

double SavedCoins(const testkit::TempDir& data) {
    return apptest::Wallet(apptest::DumpSave(data.Path()), "Coin");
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
    EXPECT_TRUE(std::filesystem::exists(kShots / "board-in-play.png"));
    EXPECT_TRUE(std::filesystem::exists(kShots / "lose-dialog.png"));
    // The full parking holds two long buses: every open slot's frame still shows its top edge
    // above the vehicle it holds; and the top bar's white texts keep off the road between the
    // slots and the field, where the vehicles drive.
    const apptest::Screenshot full(kShots / "parking-full-warning.png");
    for (int left : {58, 198, 338, 478})
        EXPECT_GT(full.CountNear(0xBCBCBC, left, 224, left + 130, 233), 600) << "the slot frame at x " << left;
    const apptest::Screenshot play(kShots / "board-in-play.png");
    EXPECT_EQ(play.CountNear(0xFFFFFF, 0, 440, 1080, 530), 0) << "white text of the top bar over the road";
}

}  // namespace
