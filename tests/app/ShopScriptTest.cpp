// The shop through the real executable: the committed script buys a coin pack on the purchase
// sheet, a daily deal to its limit, a flash offer, two ladder steps and a
// daily sale step, then claims the home store shelf's free row; the save inspector then
// shows the wallet, the deal's counter, the first-purchase flag and the ladder's claimed steps.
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

double Wallet(const nlohmann::json& save, const std::string& kind) {
    for (const auto& entry : save["userBooster"]["boosters"])
        if (entry["type"]["name"] == kind) return entry["value"].get<double>();
    return -1;
}

TEST(ShopScript, ACoinPackADailyDealAFlashOfferAndTwoLadderStepsReachTheSave) {
    testkit::TempDir dir;
    const std::string run = "cd '" + dir.Str() + "' && '" + KELVORA_EXE +
                            "' --headless --no-startup --clock 2026-12-26T09:00:00Z --tz +00:00 --seed 3"
                            " --data-dir data --log log.txt --script '" +
                            std::string(KELVORA_SCRIPTS) + "/shop.txt' 2>/dev/null";
    ASSERT_EQ(Shell(run), 0) << dir.ReadFile("log.txt");
    for (const char* shot : {"store-page.png", "shop-purchase-sheet.png", "flash-offer.png",
                             "offer-package.png", "home-store-free-row.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
    const std::string log = dir.ReadFile("log.txt");
    EXPECT_NE(log.find("Product purchase completed."), std::string::npos);
    EXPECT_NE(log.find("No home store page to move to"), std::string::npos);  // the home seam's default

    ASSERT_EQ(Shell(std::string(KELVORA_SAVE_TOOL) + " dump '" + (dir / "data/save/player.dat").string() +
                    "' > '" + (dir / "dump.json").string() + "'"),
              0);
    const nlohmann::json save = nlohmann::json::parse(dir.ReadFile("dump.json"), nullptr, false);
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

}  // namespace

namespace {

TEST(ShopScript, ATimedOfferClaimsSkipsAWaitAndAPremiumStepAndShowsThePass) {
    testkit::TempDir dir;
    const std::string run = "cd '" + dir.Str() + "' && '" + KELVORA_EXE +
                            "' --headless --no-startup --clock 2026-12-26T09:00:00Z --tz +00:00 --seed 3"
                            " --data-dir data --log log.txt --script '" +
                            std::string(KELVORA_SCRIPTS) + "/timed-offer.txt' 2>/dev/null";
    ASSERT_EQ(Shell(run), 0) << dir.ReadFile("log.txt");
    EXPECT_TRUE(std::filesystem::exists(dir / "timed-offer.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "timed-pass.png"));
    ASSERT_EQ(Shell(std::string(KELVORA_SAVE_TOOL) + " dump '" + (dir / "data/save/player.dat").string() +
                    "' > '" + (dir / "dump.json").string() + "'"),
              0);
    const nlohmann::json save = nlohmann::json::parse(dir.ReadFile("dump.json"), nullptr, false);
    ASSERT_TRUE(save.is_object());
    const auto& timed = save["packageDatas"]["infinitePackageDatas"];
    ASSERT_EQ(timed.size(), 1u) << save["packageDatas"].dump();
    EXPECT_EQ(timed[0]["claimedSteps"], nlohmann::json::array({0, 1}));
    EXPECT_EQ(timed[0]["premiumStepsSkipped"], nlohmann::json::array({1}));
    EXPECT_EQ(Wallet(save, "Coin"), 1100);  // 1000 + the free step's 100
}

}  // namespace
