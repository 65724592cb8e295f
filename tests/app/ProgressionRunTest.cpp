// The progression features through the real executable in a zone east of UTC: the scripts in
// tests/scripts switch the features on, claim the day's ladders and leave the game for an hour,
// a day and a week; the save inspector's dump after each start shows the resets and the idle
// income the saved rules give.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

using apptest::Wallet;

int Play(const std::string& clock, const std::string& script, const testkit::TempDir& data) {
    return apptest::KelvoraRun{.dataDir = data.Str(),
                               .log = (data / "log.txt").string(),
                               .script = apptest::Script(script),
                               .options = "--clock " + clock + " --tz +07:00",
                               .environment = apptest::ResourcesVariable()}
        .Run();
}

nlohmann::json Dump(const testkit::TempDir& data) {
    return apptest::DumpSave(data.Path());
}

TEST(ProgressionRun, AnHourADayAndAWeekAwayGiveTheResetsAndTheIdleIncome) {
    testkit::TempDir data;
    // Monday 21 December 2026, 09:00 at +07:00.
    ASSERT_EQ(Play("2026-12-21T02:00:00Z", "progression-day-1.txt", data), 0) << data.ReadFile("log.txt");
    const nlohmann::json first = Dump(data);
    ASSERT_TRUE(first.is_object()) << "the save inspector printed no JSON";
    EXPECT_EQ(first["adsBonusDatas"]["currentStep"], 2);
    EXPECT_EQ(first["bags"]["bags"][0]["state"]["name"], "WAITING");
    EXPECT_EQ(first["dailyRewards"]["currentDayIndex"], 0);
    EXPECT_EQ(first["userPiggyBankData"]["currentGem"], 120);
    EXPECT_EQ(first["userIdleIncomeData"]["isUnlock"], true);
    EXPECT_EQ(first["battelPass"]["isUnlock"], true);
    EXPECT_EQ(first["battelPass"]["battlePass"].size(), 30u);
    // Collected after an hour away, and not since: the day away is still waiting.
    const int64_t collected = first["userIdleIncomeData"]["lastClaimTimeStamp"];
    EXPECT_NEAR(static_cast<double>(collected - first["battelPass"]["timeClaimDaily"].get<int64_t>()) / 1e7,
                3600, 1);
    const double ticketsDay1 = Wallet(first, "WheelTicket");

    // The next start, a day and an hour after the first.
    ASSERT_EQ(Play("2026-12-22T03:00:00Z", "progression-day-2.txt", data), 0) << data.ReadFile("log.txt");
    const nlohmann::json second = Dump(data);
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(second["adsBonusDatas"]["currentStep"], 1);  // back at 0, then one claimed
    EXPECT_EQ(second["bags"]["bags"][0]["state"]["name"], "OPEN");
    EXPECT_EQ(second["dailyRewards"]["currentDayIndex"], 1);
    EXPECT_NE(second["missions"]["timeLogin"], first["missions"]["timeLogin"]);  // a new daily set
    EXPECT_EQ(Wallet(second, "WheelTicket"), ticketsDay1 + 1);                   // the day's ticket
    EXPECT_EQ(second["battelPass"]["weekMissionDatas"]["timeStart"],
              first["battelPass"]["weekMissionDatas"]["timeStart"]);
    EXPECT_NE(second["battelPass"]["dailyMissionDatas"]["timeStart"],
              first["battelPass"]["dailyMissionDatas"]["timeStart"]);
    EXPECT_EQ(second["userPiggyBankData"]["currentGem"], 120);

    // A week later (Tuesday 29 December).
    ASSERT_EQ(Play("2026-12-29T03:00:00Z", "progression-day-3.txt", data), 0) << data.ReadFile("log.txt");
    const nlohmann::json third = Dump(data);
    ASSERT_TRUE(third.is_object());
    EXPECT_EQ(Wallet(third, "WheelTicket"), 1);  // the seven-day section ended: exactly one ticket
    EXPECT_NE(third["wheels"]["timeBeginWheelSection"], first["wheels"]["timeBeginWheelSection"]);
    EXPECT_EQ(third["userPiggyBankData"]["currentGem"], 0);  // the seven-day period ended
    EXPECT_EQ(third["dailyRewards"]["currentDayIndex"], 0);  // missed days: the calendar starts again
    EXPECT_EQ(third["dailyRewards"]["dailyRewardDatas"][0]["isClaimed"], true);
    EXPECT_NE(third["battelPass"]["weekMissionDatas"]["timeStart"],
              second["battelPass"]["weekMissionDatas"]["timeStart"]);
    EXPECT_EQ(third["battelPass"]["timeStartPass"], first["battelPass"]["timeStartPass"]);  // a 28-day season
}

}  // namespace
