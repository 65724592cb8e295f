// The rules a player meets on the level road and at home, through the real executable: lives
// spent by a lost or given-up level (giving up asks first) and the refill offer at none left, a
// dialog's buttons deaf while it grows in, the in-level options; the win streak climbing to its
// first reward; the level badge's dot, idle income paying what it shows, the pass and rooms
// pages, the profile, and the settings' consent and restore entries.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

const std::filesystem::path kShots = std::filesystem::path(KELVORA_BINARY_DIR) / "player-rules";

engine::DateTime RunInstant() {
    return engine::DateTime(2026, 3, 2, 10, 0, 0, engine::DateTimeKind::Utc);
}

int RunGame(const testkit::TempDir& data, const std::string& script, const std::string& options) {
    return apptest::KelvoraRun{.in = kShots,
                               .dataDir = data.Str(),
                               .log = (data / "log.txt").string(),
                               .script = apptest::Script(script),
                               .options = options}
        .Run();
}

void ExpectShots(std::initializer_list<const char*> shots) {
    for (const char* shot : shots) EXPECT_TRUE(std::filesystem::exists(kShots / shot)) << shot;
}

TEST(PlayerRulesRun, LostAndGivenUpLevelsCostALifeAndNoneLeftOffersTheRefill) {
    testkit::TempDir data;
    ASSERT_NO_FATAL_FAILURE(apptest::WriteReturningPlayer(data.Path(), 6, 0, RunInstant()));
    ASSERT_EQ(RunGame(data, "level-lives.txt", "--seed 7 --clock 2026-03-02T10:00:00Z"), 0)
        << data.ReadFile("log.txt");
    ExpectShots(
        {"game-hud.png", "try-again.png", "options-in-game.png", "give-up-question.png", "refill-live.png"});
}

TEST(PlayerRulesRun, EachWinClimbsTheStreakAndItsFirstStepPaysOut) {
    testkit::TempDir data;
    ASSERT_EQ(
        RunGame(data, "win-streak-climb.txt", "--level 1 --clock 2026-03-10T09:00:00Z --tz +00:00 --seed 7"),
        0)
        << data.ReadFile("log.txt");
    ExpectShots({"win-streak-reward.png", "win-dialog.png"});
}

TEST(PlayerRulesRun, TheHomeScreenShowsWhatIsBuiltAndTheSettingsReachConsentAndRestore) {
    testkit::TempDir data;
    ASSERT_NO_FATAL_FAILURE(apptest::WriteReturningPlayer(data.Path(), 12, 0, RunInstant()));
    ASSERT_EQ(RunGame(data, "home-rules.txt", "--seed 7 --clock 2026-03-02T10:00:00Z"), 0)
        << data.ReadFile("log.txt");
    ExpectShots({"home-page.png", "idle-income.png", "rooms-page.png", "pass-page.png", "profile.png",
                 "settings-english.png", "restore-purchases.png"});
}

}  // namespace
