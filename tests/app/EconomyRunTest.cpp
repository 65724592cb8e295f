// The economy through the real executable on a fixed clock, two days in a row: the scripts in
// tests/scripts grant a reward list, pay a gem price and an ad price (the scripted ad completes),
// buy a shop item to its daily limit and, the next day, once more; the save inspector's dump of
// the file each day writes shows every change.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

using apptest::Wallet;

int PlayDay(const std::string& clock, const std::string& script, const testkit::TempDir& data) {
    return apptest::KelvoraRun{.dataDir = data.Str(),
                               .log = (data / "log.txt").string(),
                               .script = apptest::Script(script),
                               .options = "--clock " + clock + " --tz +00:00",
                               .environment = apptest::ResourcesVariable()}
        .Run();
}

// The save as the inspector prints it.
nlohmann::json Dump(const testkit::TempDir& data) {
    return apptest::DumpSave(data.Path());
}

int Counter(const nlohmann::json& save, int itemId) {
    for (const auto& entry : save["storeDatas"]["stores"])
        if (entry["id"] == itemId) return entry["currentReward"].get<int>();
    return -1;
}

TEST(EconomyRun, RewardsPricesAndADailyLimitReachTheSaveAndTheNextDaySellsAgain) {
    testkit::TempDir data;
    ASSERT_EQ(PlayDay("2026-03-10T09:00:00Z", "economy-day-1.txt", data), 0) << data.ReadFile("log.txt");
    const nlohmann::json first = Dump(data);
    ASSERT_TRUE(first.is_object()) << "the save inspector printed no JSON";
    EXPECT_EQ(Wallet(first, "Coin"), 11200);    // 1000 + 10000 granted + 200 from the ad-priced item
    EXPECT_EQ(Wallet(first, "Gem"), 40);        // 10 + 100 granted - 10 paid - 3 x 20 in the shop
    EXPECT_EQ(Wallet(first, "SortCar"), 2);     // granted
    EXPECT_EQ(Wallet(first, "Helicopter"), 3);  // bought to the daily limit
    EXPECT_EQ(Counter(first, 112), 3);
    EXPECT_EQ(Counter(first, 113), 1);
    EXPECT_EQ(first["userGameDatas"]["userLiveDatas"]["currentLive"], 5);

    ASSERT_EQ(PlayDay("2026-03-11T09:00:00Z", "economy-day-2.txt", data), 0) << data.ReadFile("log.txt");
    const nlohmann::json second = Dump(data);
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(Counter(second, 112), 1);  // a new day: the counters started again
    EXPECT_EQ(Counter(second, 113), 0);
    EXPECT_EQ(Wallet(second, "Gem"), 20);
    EXPECT_EQ(Wallet(second, "Helicopter"), 4);
    EXPECT_NE(second["storeDatas"]["timeLogin"], first["storeDatas"]["timeLogin"]);
}

// A phone whose billing service cannot be reached: the desktop store told so through the
// environment, the purchase manager started by the game's own start-up going online.
TEST(EconomyRun, AnUnreachableStoreReportsItsLostServiceAndEachFailedProductQuery) {
    testkit::TempDir data;
    data.WriteFile("run.txt", "frames 30\n");
    const apptest::KelvoraRun run{.dataDir = data.Str(),
                                  .log = (data / "log.txt").string(),
                                  .script = (data / "run.txt").string(),
                                  .environment = "KELVORA_STORE_UNREACHABLE=1 " + apptest::ResourcesVariable()};
    ASSERT_EQ(run.Run(), 0) << data.ReadFile("log.txt");
    const std::string log = data.ReadFile("log.txt");
    EXPECT_NE(log.find("Unable to connect to the Google Play Billing service. User may not have a Google account "
                       "on their device."),
              std::string::npos);
    for (int n = 1; n <= 3; ++n)
        EXPECT_NE(log.find("Failed to query product details " + std::to_string(n) + " times."), std::string::npos)
            << n;
    EXPECT_EQ(log.find("IAP: OnInitialized: PASS"), std::string::npos);
}

}  // namespace
