// The progression screens through the real executable: the battle-pass road (points, a free
// claim, the golden track bought through the stand-in purchase sheet), the login calendar and
// idle income over a return three days later, and the profile, achievements, piggy-bank and
// ads-bonus screens. The scripts check the screens; these tests check what was saved.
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

int Play(const std::string& clock, const std::string& script, const testkit::TempDir& data) {
    const std::filesystem::path source(KELVORA_SOURCE_DIR);
    return Shell("cd '" + data.Str() + "' && KELVORA_RESOURCES='" + (source / "resources").string() + "' " +
                 KELVORA_EXE + " --headless --clock " + clock +
                 " --tz +07:00 --data-dir data --log log.txt --script '" +
                 (source / "tests" / "scripts" / script).string() + "' 2>/dev/null");
}

nlohmann::json Dump(const testkit::TempDir& data) {
    const std::string out = (data / "dump.json").string();
    if (Shell(std::string(KELVORA_SAVE_TOOL) + " dump '" + (data / "data/save/player.dat").string() +
              "' > '" + out + "'") != 0)
        return {};
    return nlohmann::json::parse(data.ReadFile("dump.json"), nullptr, false);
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
