// The progression screens through the real executable: the battle-pass road (points, a free
// claim, the golden track bought through the stand-in purchase sheet), the login calendar and
// idle income over a return three days later, and the profile, achievements, piggy-bank and
// ads-bonus screens. The scripts check the screens; these tests check what was saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

int Play(const std::string& clock, const std::string& script, const testkit::TempDir& data) {
    return apptest::KelvoraRun{.in = data.Path(),
                               .dataDir = "data",
                               .log = "log.txt",
                               .script = apptest::Script(script),
                               .options = "--clock " + clock + " --tz +07:00",
                               .environment = apptest::ResourcesVariable()}
        .Run();
}

nlohmann::json Dump(const testkit::TempDir& data) {
    return apptest::DumpSave(data / "data");
}

TEST(SeasonRun, WinPointsAFreeClaimAndTheGoldenTrackBoughtOnce) {
    testkit::TempDir data;
    ASSERT_EQ(Play("2026-12-21T02:00:00Z", "battle-pass.txt", data), 0) << data.ReadFile("log.txt");
    const nlohmann::json save = Dump(data);
    ASSERT_TRUE(save.is_object());
    const nlohmann::json& pass = save["battelPass"];
    EXPECT_EQ(pass["currentStep"], 1);
    EXPECT_EQ(pass["currentValue"], 50);
    EXPECT_EQ(pass["isPurchase"], true);
    EXPECT_EQ(pass["battlePass"][0]["free"]["status"]["name"], "CLAIM");
    EXPECT_EQ(pass["battlePass"][0]["pro"]["status"]["name"], "UNLOCK");
    EXPECT_TRUE(std::filesystem::exists(data / "battle-pass.png"));
    EXPECT_TRUE(std::filesystem::exists(data / "battle-pass-leaderboard.png"));
    EXPECT_TRUE(std::filesystem::exists(data / "battle-pass-golden.png"));
}

TEST(SeasonRun, DayOneClaimedThenTwoHoursOfIdleIncomeThenTheCalendarRestartsAfterMissedDays) {
    testkit::TempDir data;
    // Monday 21 December 2026, 09:00 at +07:00.
    ASSERT_EQ(Play("2026-12-21T02:00:00Z", "daily-return.txt", data), 0) << data.ReadFile("log.txt");
    const nlohmann::json first = Dump(data);
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["dailyRewards"]["currentDayIndex"], 0);
    EXPECT_EQ(first["dailyRewards"]["dailyRewardDatas"][0]["isClaimed"], true);
    EXPECT_EQ(first["dailyRewards"]["dailyRewardDatas"].size(), 2u);  // the claim reached day 2's entry
    // Three days later the two days between were missed: the calendar starts again.
    ASSERT_EQ(Play("2026-12-24T02:00:00Z", "daily-return-back.txt", data), 0) << data.ReadFile("log.txt");
    const nlohmann::json back = Dump(data);
    ASSERT_TRUE(back.is_object());
    EXPECT_EQ(back["dailyRewards"]["currentDayIndex"], 0);
    EXPECT_EQ(back["dailyRewards"]["dailyRewardDatas"].size(), 1u);
    EXPECT_EQ(back["dailyRewards"]["dailyRewardDatas"][0]["isClaimed"], false);
}

TEST(SeasonRun, TheProfileAchievementsPiggyBankAndAdsBonusScreensOpenAndStand) {
    testkit::TempDir data;
    ASSERT_EQ(Play("2026-12-21T02:00:00Z", "season-screens.txt", data), 0) << data.ReadFile("log.txt");
    for (const char* shot : {"profile.png", "achievements.png", "piggy-bank.png", "ads-bonus.png"})
        EXPECT_TRUE(std::filesystem::exists(data / shot)) << shot;
}

}  // namespace
