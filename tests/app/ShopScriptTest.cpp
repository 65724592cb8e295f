// The shop through the real executable: the committed script buys a coin pack on the purchase
// sheet, a daily deal to its limit, a flash offer, two ladder steps and a
// daily sale step, then claims the home store shelf's free row; the save inspector then
// shows the wallet, the deal's counter, the first-purchase flag and the ladder's claimed steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

using apptest::Wallet;

// A run of a committed script in `dir` on a fixed clock and seed, without the start-up.
int RunScript(const testkit::TempDir& dir, const std::string& script) {
    return apptest::KelvoraRun{.in = dir.Path(),
                               .dataDir = "data",
                               .log = "log.txt",
                               .script = apptest::Script(script),
                               .options = "--no-startup --clock 2026-12-26T09:00:00Z --tz +00:00 --seed 3"}
        .Run();
}

TEST(ShopScript, ACoinPackADailyDealAFlashOfferAndTwoLadderStepsReachTheSave) {
    testkit::TempDir dir;
    ASSERT_EQ(RunScript(dir, "shop.txt"), 0) << dir.ReadFile("log.txt");
    for (const char* shot : {"store-page.png", "shop-purchase-sheet.png", "flash-offer.png",
                             "offer-package.png", "home-store-free-row.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
    const std::string log = dir.ReadFile("log.txt");
    EXPECT_NE(log.find("Product purchase completed."), std::string::npos);
    EXPECT_NE(log.find("No home store page to move to"), std::string::npos);  // the home seam's default

    const nlohmann::json save = apptest::DumpSave(dir / "data");
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(Wallet(save, "Coin"), 300);  // 1000 + 2000 + 100 - 1500 + 200 - 500 + 200 - 1200
    EXPECT_EQ(Wallet(save, "Gem"), 45);
    EXPECT_EQ(Wallet(save, "SortCar"), 2);  // the shelf's free row adds one
    EXPECT_EQ(save["storeDatas"]["isPurchased"], true);
    bool dealAtLimit = false, freeRowClaimed = false;
    for (const auto& counter : save["storeDatas"]["stores"]) {
        if (counter["id"] == 300) dealAtLimit = counter["currentReward"] == 1;
        if (counter["id"] == 114) freeRowClaimed = counter["currentReward"] == 1;
    }
    EXPECT_TRUE(dealAtLimit);
    EXPECT_TRUE(freeRowClaimed);
    bool ladder = false;
    for (const auto& package : save["packageDatas"]["packageDatas"])
        if (package["packageId"] == 0 && package["claimedSteps"] == nlohmann::json::array({0, 1}))
            ladder = true;
    EXPECT_TRUE(ladder) << save["packageDatas"].dump();
    bool daily = false;
    for (const auto& package : save["packageDatas"]["packageDatas"])
        if (package["packageId"] == 1 && package["claimedSteps"] == nlohmann::json::array({0})) daily = true;
    EXPECT_TRUE(daily);
}

TEST(ShopScript, ATimedOfferClaimsSkipsAWaitAndAPremiumStepAndShowsThePass) {
    testkit::TempDir dir;
    ASSERT_EQ(RunScript(dir, "timed-offer.txt"), 0) << dir.ReadFile("log.txt");
    EXPECT_TRUE(std::filesystem::exists(dir / "timed-offer.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "timed-pass.png"));
    const nlohmann::json save = apptest::DumpSave(dir / "data");
    ASSERT_TRUE(save.is_object());
    const auto& timed = save["packageDatas"]["infinitePackageDatas"];
    ASSERT_EQ(timed.size(), 1u) << save["packageDatas"].dump();
    EXPECT_EQ(timed[0]["claimedSteps"], nlohmann::json::array({0, 1}));
    EXPECT_EQ(timed[0]["premiumStepsSkipped"], nlohmann::json::array({1}));
    EXPECT_EQ(Wallet(save, "Coin"), 1100);  // 1000 + the free step's 100
}

}  // namespace
