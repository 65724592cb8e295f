// The home screen through the real executable: a returning player's visit (the map's opening,
// Play, a win, the way home with its pop-ups), the features' pages in the pager and the pictures
// of the home screen's pages.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "platform/storage/Settings.h"
#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

// The runs' own instant: a save written then has its ranking periods still running.
engine::DateTime RunInstant() {
    return engine::DateTime(2026, 3, 2, 10, 0, 0, engine::DateTimeKind::Utc);
}

int RunScript(const testkit::TempDir& data, const std::string& script, const std::filesystem::path& cwd) {
    return apptest::KelvoraRun{.in = cwd,
                               .dataDir = data.Str(),
                               .log = (data / "log.txt").string(),
                               .script = apptest::Script(script),
                               .options = "--seed 7 --clock 2026-03-02T10:00:00Z"}
        .Run();
}

TEST(HomeVisitRun, AReturningPlayerPlaysFromTheHomeScreenAndComesBackOneLevelUp) {
    testkit::TempDir data;
    ASSERT_NO_FATAL_FAILURE(apptest::WriteReturningPlayer(data.Path(), 12, 0, RunInstant()));
    const auto shots = std::filesystem::path(KELVORA_BINARY_DIR) / "home-visit";
    ASSERT_EQ(RunScript(data, "home-visit.txt", shots), 0) << data.ReadFile("log.txt");
    for (const char* shot : {"home-page.png", "level-map.png"})
        EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

TEST(HomeVisitRun, TheHomeScreensPicturesAreTakenThroughTheExecutable) {
    testkit::TempDir data;
    ASSERT_NO_FATAL_FAILURE(apptest::WriteReturningPlayer(data.Path(), 12, 0, RunInstant()));
    const auto shots = std::filesystem::path(KELVORA_BINARY_DIR) / "home-screens";
    ASSERT_EQ(RunScript(data, "home-screens.txt", shots), 0) << data.ReadFile("log.txt");
    for (const char* shot : {"home-page.png", "home-store-page.png", "level-reward-dialog.png"})
        EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
    EXPECT_NE(data.ReadFile("analytics.jsonl").find("impression_click_Booster_Coin"), std::string::npos)
        << "the coin counter's placement";
}

// The battle pass reached by the player-level track: one win short of the track's pass step, the
// win brings its season pop-ups and its walk-through on the way home.
TEST(HomeVisitRun, TheBattlePassUnlockWalksThePlayerToItsButton) {
    testkit::TempDir data;
    ASSERT_NO_FATAL_FAILURE(apptest::WriteReturningPlayer(data.Path(), 4, 0, RunInstant()));
    {
        // Home between levels from level 2 on, so the win comes back to the home screen.
        engine::Settings stored(data.Path() / engine::Settings::kFileName);
        stored.SetInt("level_not_back_to_main", 1);
    }
    const auto shots = std::filesystem::path(KELVORA_BINARY_DIR) / "battle-pass-unlock";
    ASSERT_EQ(RunScript(data, "battle-pass-unlock.txt", shots), 0) << data.ReadFile("log.txt");
    EXPECT_TRUE(std::filesystem::exists(shots / "battle-pass-unlock.png"));
}

// The wheel and idle income reached the same way, each one win short of its step on the track:
// the walk-through's step up around the feature's button, then the player's tap opens it.
void RunUnlockWalkThrough(const std::string& script, int level, std::int64_t exp,
                          std::initializer_list<const char*> shots) {
    testkit::TempDir data;
    ASSERT_NO_FATAL_FAILURE(apptest::WriteReturningPlayer(data.Path(), level, exp, RunInstant()));
    {
        engine::Settings stored(data.Path() / engine::Settings::kFileName);
        stored.SetInt("level_not_back_to_main", 1);
    }
    const auto cwd = std::filesystem::path(KELVORA_BINARY_DIR) / "feature-unlocks";
    ASSERT_EQ(RunScript(data, script, cwd), 0) << data.ReadFile("log.txt");
    for (const char* shot : shots) EXPECT_TRUE(std::filesystem::exists(cwd / shot)) << shot;
}

TEST(HomeVisitRun, TheWheelUnlockWalksThePlayerToItsButton) {
    RunUnlockWalkThrough("wheel-unlock.txt", 3, 0,
                         {"wheel-unlock.png", "home-icon-locked.png", "home-icon-unlocked.png"});
}

TEST(HomeVisitRun, TheIdleIncomeUnlockWalksThePlayerToItsButton) {
    RunUnlockWalkThrough("idle-income-unlock.txt", 6, 0, {"idle-income-unlock.png"});
}

TEST(HomeVisitRun, TheEventPageHoldsTheEventList) {
    testkit::TempDir data;
    ASSERT_NO_FATAL_FAILURE(apptest::WriteReturningPlayer(data.Path(), 12, 0, RunInstant()));
    const auto cwd = std::filesystem::path(KELVORA_BINARY_DIR) / "home-pages";
    ASSERT_EQ(RunScript(data, "home-pages.txt", cwd), 0) << data.ReadFile("log.txt");
}

}  // namespace
