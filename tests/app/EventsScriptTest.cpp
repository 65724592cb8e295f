// The live events through the real executable, headless, on a fixed clock and seed: each
// committed script reaches its screens and leaves its pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

// The runs work here and not in the temporary folder, so the pictures outlive the test. The tests
// share the folder, so each script needs picture names of its own.
const std::filesystem::path kShots = std::filesystem::path(KELVORA_BINARY_DIR) / "events";

// Plays one committed script and returns the exit code. The save lives in the caller's data
// folder: a fresh one starts a new player, while a second call with the same one carries on from
// the first. The clock is given in UTC and the zone is two hours ahead, so 08:00Z is 10:00 for the
// player.
int RunScript(const std::string& script, const testkit::TempDir& data, const std::string& clock,
              const std::string& extra = "") {
    return apptest::KelvoraRun{.in = kShots,
                               .dataDir = data.Str(),
                               .log = (data / "log.txt").string(),
                               .script = apptest::Script(script),
                               .options = "--no-startup --clock " + clock + " --tz +02:00 --seed 7 " + extra}
        .Run();
}

TEST(EventsScript, RushHourStartsBySchedulesItsRaceOverThreeWinsAndGrantsTheDividedPrize) {
    testkit::TempDir data;
    // 2 June 2025 is a Monday. A failed run stops the test here with its log, before the checks on
    // what it should have left behind.
    ASSERT_EQ(RunScript("rush-hour.txt", data, "2025-06-02T08:00:00Z"), 0) << data.ReadFile("log.txt");
    const std::string log = data.ReadFile("log.txt");
    // Only the fixed beginnings of the two lines are looked for, so the numbers of competitors
    // after them may change without breaking the test.
    EXPECT_NE(log.find("final remain competitors: "), std::string::npos);
    EXPECT_NE(log.find("true remain competitors: "), std::string::npos);
    // This checks that each picture was written, not what it shows; the script's own steps,
    // through the exit code, cover the rest.
    for (const char* shot :
         {"rush-hour-intro.png", "rush-hour-joining.png", "rush-hour-race.png", "rush-hour-rewards.png"})
        EXPECT_TRUE(std::filesystem::exists(kShots / shot)) << shot;
}

TEST(EventsScript, TheEventsPageListsTheWeeksCardsOpensTheRulesAndALeaderboardPinsThePlayer) {
    testkit::TempDir data;
    ASSERT_EQ(RunScript("event-page.txt", data, "2025-06-02T08:00:00Z"), 0) << data.ReadFile("log.txt");
    for (const char* shot : {"events-page.png", "event-rules.png", "leaderboard.png"})
        EXPECT_TRUE(std::filesystem::exists(kShots / shot)) << shot;
}

TEST(EventsScript, TheDailyChallengeWelcomesOnceShowsTheMonthAndPlaysTodaysLevel) {
    testkit::TempDir data;
    // The new data folder holds no earlier visit, so the welcome has not been shown yet when the
    // script starts.
    ASSERT_EQ(RunScript("daily-challenge.txt", data, "2025-06-02T08:00:00Z"), 0) << data.ReadFile("log.txt");
    for (const char* shot :
         {"daily-challenge-welcome.png", "daily-challenge-calendar.png", "daily-challenge-after-win.png"})
        EXPECT_TRUE(std::filesystem::exists(kShots / shot)) << shot;
}

TEST(EventsScript, TheCountryRankingPinsThePlayersCountryAndAnEndedPeriodShowsItsNotice) {
    testkit::TempDir data;
    ASSERT_EQ(RunScript("country-ranking.txt", data, "2025-06-02T08:00:00Z"), 0) << data.ReadFile("log.txt");
    for (const char* shot : {"country-ranking.png", "end-ranking-session.png", "region-picker.png"})
        EXPECT_TRUE(std::filesystem::exists(kShots / shot)) << shot;
}

TEST(EventsScript, TheWinStreakDialogListsTheRoundsShowsARoundAndItsRankings) {
    testkit::TempDir data;
    // A Friday, the day the win streak starts; the Monday used by the tests above would not do.
    ASSERT_EQ(RunScript("win-streak.txt", data, "2025-06-06T08:00:00Z"), 0) << data.ReadFile("log.txt");
    for (const char* shot : {"win-streak-rounds.png", "win-streak-round.png", "win-streak-rankings.png"})
        EXPECT_TRUE(std::filesystem::exists(kShots / shot)) << shot;
}

TEST(EventsScript, TheBracketFillsItsLobbyAndIsWonLevelByLevelToTheFinalsEndDialog) {
    testkit::TempDir data;
    // A Wednesday, the day the bracket is played. The last test replays this same script and clock
    // to build its player's past, so a change to either affects both.
    ASSERT_EQ(RunScript("bracket.txt", data, "2025-06-04T08:00:00Z"), 0) << data.ReadFile("log.txt");
    const std::string log = data.ReadFile("log.txt");
    // The log line shows that the entry cost was paid, which the pictures alone would not prove.
    EXPECT_NE(log.find("Successfully paid bracket event cost!"), std::string::npos);
    for (const char* shot : {"bracket-entry.png", "bracket-lobby.png", "bracket-match.png",
                             "bracket-tree.png", "bracket-end.png"})
        EXPECT_TRUE(std::filesystem::exists(kShots / shot)) << shot;
}

// A player who played the bracket on Wednesday comes back on Friday: the star event begun on
// Wednesday still runs, and the Friday win streak starts at the opening after the one that
// cleared Wednesday's stale announcement.
TEST(EventsScript, AStarGameIsScoredAndAWinStreakOfThreeRoundsIsWonAfterOneBoughtChance) {
    // Three runs on one data folder, and their order matters: each starts from the save the one
    // before it left.
    testkit::TempDir data;
    ASSERT_EQ(RunScript("bracket.txt", data, "2025-06-04T08:00:00Z"), 0) << data.ReadFile("log.txt");
    // Built by hand because RunScript always plays a script, and this opening only has to start,
    // run 30 frames and end. The zone and seed repeat those of RunScript so that all three runs
    // agree.
    const apptest::KelvoraRun opening{
        .dataDir = data.Str(),
        .options = "--no-startup --clock 2025-06-06T08:00:00Z --tz +02:00 --seed 7 --frames 30"};
    ASSERT_EQ(opening.Run(), 0);
    // Ten seconds after the opening's clock, so time moves forward between the runs and it is
    // still the same Friday.
    ASSERT_EQ(RunScript("star-and-streak.txt", data, "2025-06-06T08:00:10Z"), 0) << data.ReadFile("log.txt");
    for (const char* shot : {"star-event.png", "star-win.png", "win-streak-after.png"})
        EXPECT_TRUE(std::filesystem::exists(kShots / shot)) << shot;
}

}  // namespace
