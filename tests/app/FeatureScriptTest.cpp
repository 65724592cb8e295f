// The wheel, the bag slots and the rooms through the real executable over level 1's board, with
// a fixed clock and seed; the save is read back with the save inspector.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

using apptest::Wallet;

int RunScript(const testkit::TempDir& dir, const std::string& script) {
    return apptest::KelvoraRun{.in = dir.Path(),
                               .dataDir = "data",
                               .log = "log.txt",
                               .script = apptest::Script(script),
                               .options = "--level 1 --clock 2026-12-20T10:00:00Z --tz +00:00 --seed 7"}
        .Run();
}

nlohmann::json Dump(const testkit::TempDir& dir) {
    return apptest::DumpSave(dir / "data");
}

TEST(FeatureScript, ATicketSpinsTheLuckyWheelAndABagIsUnlockedSkippedWithGemsAndOpened) {
    testkit::TempDir dir;
    ASSERT_EQ(RunScript(dir, "wheel-and-bag.txt"), 0) << dir.ReadFile("log.txt");
    const nlohmann::json save = Dump(dir);
    ASSERT_TRUE(save.is_object());
    // One ticket spin recorded on the lucky wheel, none on the super wheel.
    const auto& wheels = save["wheels"]["userWheelDatas"];
    ASSERT_EQ(wheels.size(), 2u);
    EXPECT_EQ(wheels[0]["eventWheelType"]["name"], "LUCKY_SPIN");
    EXPECT_EQ(wheels[0]["spinedNumber"], 1);
    EXPECT_EQ(wheels[1]["spinedNumber"], 0);
    // The opened bag freed slot 0; the second bag waits locked in slot 1. The open-now price of
    // a fresh 900 s wooden bag is 150 gems: 10 + 200 granted - 150.
    const auto& bags = save["bags"]["bags"];
    ASSERT_EQ(bags.size(), 1u);
    EXPECT_EQ(bags[0]["slotIndex"], 1);
    EXPECT_EQ(bags[0]["bagId"], 2);
    EXPECT_EQ(bags[0]["state"]["name"], "TAP_TO_UNLOCK");
    EXPECT_DOUBLE_EQ(Wallet(save, "Gem"), 60);
    // The wheel's slice and the bag's guaranteed coins both reached the wallet.
    EXPECT_GT(Wallet(save, "Coin"), 1000 + 100);
    for (const char* shot : {"wheel-mid-spin.png", "bag-slots.png", "bag-opening.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
}

TEST(FeatureScript, ABagShortOfGemsOffersTheStoreAndTheAnswerOpensIt) {
    testkit::TempDir dir;
    ASSERT_EQ(RunScript(dir, "bag-store.txt"), 0) << dir.ReadFile("log.txt");
    EXPECT_NE(dir.ReadFile("log.txt").find("Dialog go shop here"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "bag-store.png"));
}

TEST(FeatureScript, VipPointsRaiseTheLevelAndTheLevelUpDialogWaitsASecondBeforeItCloses) {
    testkit::TempDir dir;
    ASSERT_EQ(RunScript(dir, "vip-levels.txt"), 0) << dir.ReadFile("log.txt");
    const nlohmann::json save = Dump(dir);
    ASSERT_TRUE(save.is_object());
    const auto& ladder = save["userVIPData"]["rewardDatas"];
    EXPECT_EQ(ladder["currentStep"], 1);
    EXPECT_EQ(ladder["currentValue"], 150);
}

TEST(FeatureScript, ARoomGameIsJoinedAgainstAFoundOpponentAndItsWonBagIsStoredInASlot) {
    testkit::TempDir dir;
    ASSERT_EQ(RunScript(dir, "room-game.txt"), 0) << dir.ReadFile("log.txt");
    const nlohmann::json save = Dump(dir);
    ASSERT_TRUE(save.is_object());
    // The entry fee of 100 coins paid, the play and win rewards (50 + 200 coins) granted; the
    // won chest waits locked in slot 0.
    EXPECT_DOUBLE_EQ(Wallet(save, "Coin"), 1000 - 100 + 50 + 200);
    const auto& bags = save["bags"]["bags"];
    ASSERT_EQ(bags.size(), 1u);
    EXPECT_EQ(bags[0]["slotIndex"], 0);
    EXPECT_EQ(bags[0]["state"]["name"], "TAP_TO_UNLOCK");
    // The join and the won end reached the stage statistics and, through them, all modes.
    for (const auto& mode : save["profileDatas"]["statsDatas"]["_statsModeDatas"]) {
        double games = -1, wins = -1;
        for (const auto& field : mode["_statsFieldActions"]) {
            if (field["fieldType"]["name"] == "USER_PROFILE_TOTAL_GAMES")
                games = field["value"].get<double>();
            if (field["fieldType"]["name"] == "USER_PROFILE_TOTAL_WIN_GAMES")
                wins = field["value"].get<double>();
        }
        const std::string name = mode["_statsMode"]["name"].get<std::string>();
        if (name != "USER_PROFILE_STAGE" && name != "USER_PROFILE_ALL_MODES") continue;
        EXPECT_EQ(games, 1) << name;
        EXPECT_EQ(wins, 1) << name;
    }
    for (const char* shot : {"finding.png", "room-result-bag.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
}

TEST(FeatureScript, ChestPointsFillThePointChestAndAReachedStepIsClaimedFromItsButton) {
    testkit::TempDir dir;
    ASSERT_EQ(RunScript(dir, "point-chest.txt"), 0) << dir.ReadFile("log.txt");
}

TEST(FeatureScript, TheWheelsInfoButtonDescribesEachWheelTypeAndClosesBackToTheWheel) {
    testkit::TempDir dir;
    ASSERT_EQ(RunScript(dir, "wheel-detail.txt"), 0) << dir.ReadFile("log.txt");
    EXPECT_TRUE(std::filesystem::exists(dir / "wheel-detail.png"));
}

TEST(FeatureScript, ThreeBagsWonAtOnceOpenOneAfterAnotherEachWithItsOwnRoll) {
    testkit::TempDir dir;
    ASSERT_EQ(RunScript(dir, "bag-queue.txt"), 0) << dir.ReadFile("log.txt");
    // Each wooden bag guarantees at least 100 coins; all three were granted.
    const nlohmann::json save = Dump(dir);
    ASSERT_TRUE(save.is_object());
    EXPECT_GE(Wallet(save, "Coin"), 1000 + 3 * 100);
}

}  // namespace
