// Three levels through the real executable and its end-of-level dialogs
// (tests/scripts/match-log-three-levels.txt): a win and Next, a loss revived through the lose
// dialog and lost again then given up, home, and a win of the level the developer panel plays;
// the match log's JSON that reaches the analytics service ("GameDetail" of the local service's
// analytics.jsonl) is checked text for text, key order included, and the closed matches are in
// the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

struct Sent {
    std::string name, detail, snapshot;
};

std::vector<Sent> MatchEvents(const std::string& jsonl) {
    std::vector<Sent> sent;
    std::istringstream lines(jsonl);
    for (std::string line; std::getline(lines, line);) {
        const auto call = nlohmann::json::parse(line, nullptr, false);
        if (!call.is_object() || !call["value"].is_object() || !call["value"].contains("GameDetail"))
            continue;
        // A win's "game_level_complete" and "level_complete_{0}" carry the record its
        // "level_end_{0}" carries; the closes and the losses are what is checked here.
        const std::string name = call["name"];
        if (name == "game_level_complete" || name.rfind("level_complete_", 0) == 0) continue;
        sent.push_back({call["name"], call["value"]["GameDetail"], call["value"]["GameSnapshot"]});
    }
    return sent;
}

// The clock's value is the frame clock's and depends on load times; everything else is exact.
std::string WithoutClock(const std::string& detail) {
    return std::regex_replace(detail, std::regex(R"("_timeStart":[0-9.e+-]+\})"), R"("_timeStart":T})");
}

TEST(MatchLogRun, ThreeLevelsHandTheirMatchRecordsToAnalyticsAsThePartWritesThem) {
    testkit::TempDir data;
    const apptest::KelvoraRun run{.dataDir = data.Str(),
                                  .log = (data / "log.txt").string(),
                                  .script = apptest::Script("match-log-three-levels.txt"),
                                  .options = "--level 1 --clock 2026-03-10T09:00:00Z --tz +00:00 --seed 5",
                                  .environment = apptest::ResourcesVariable()};
    ASSERT_EQ(run.Run(), 0) << data.ReadFile("log.txt");

    const std::vector<Sent> sent = MatchEvents(data.ReadFile("analytics.jsonl"));
    ASSERT_EQ(sent.size(), 5u);
    const std::vector<std::string> names = {"level_end_NORMAL", "game_level_fail", "game_level_fail",
                                            "level_end_NORMAL", "level_end_NORMAL"};
    const std::vector<std::string> details = {
        R"({"_level":1,"_finalResult":"Win","_passengerIndexWhenResult":-1,"_detailedResult":[{"_result":"Win","_passengerIndexWhenResult":-1}],"_attemp":0,"_levelType":0,"_boosterUsage":[],"_slotsAdding":[],"_histroyVehicleClick":[0],"_gameSnapshot":"","_timeStart":T})",
        // the first loss: the copy before its result
        R"({"_level":10,"_finalResult":"","_passengerIndexWhenResult":-1,"_detailedResult":[],"_attemp":0,"_levelType":0,"_boosterUsage":[],"_slotsAdding":[],"_histroyVehicleClick":[0,1,3,4],"_gameSnapshot":"","_timeStart":T})",
        // after the revive (paid with coins: the cost's name, "Own", the ad-slot 4 opened) the second loss;
        // the re-deal fills and sends off the four parked vehicles first (passengers 3 to 25)
        R"({"_level":10,"_finalResult":"Lose","_passengerIndexWhenResult":3,"_detailedResult":[{"_result":"Lose","_passengerIndexWhenResult":3}],"_attemp":0,"_levelType":0,"_boosterUsage":[{"_boostType":"Coin","_passengerIndex":3,"_reason":"Revive","_sink":"Own"}],"_slotsAdding":[{"_slotIndex":4,"_passengetIndex":3}],"_histroyVehicleClick":[0,1,3,4,2,5,8,6,9],"_gameSnapshot":"","_timeStart":T})",
        R"({"_level":10,"_finalResult":"Lose","_passengerIndexWhenResult":26,"_detailedResult":[{"_result":"Lose","_passengerIndexWhenResult":3},{"_result":"Lose","_passengerIndexWhenResult":26}],"_attemp":0,"_levelType":0,"_boosterUsage":[{"_boostType":"Coin","_passengerIndex":3,"_reason":"Revive","_sink":"Own"}],"_slotsAdding":[{"_slotIndex":4,"_passengetIndex":3}],"_histroyVehicleClick":[0,1,3,4,2,5,8,6,9],"_gameSnapshot":"","_timeStart":T})",
        R"({"_level":7,"_finalResult":"Win","_passengerIndexWhenResult":-1,"_detailedResult":[{"_result":"Win","_passengerIndexWhenResult":-1}],"_attemp":0,"_levelType":0,"_boosterUsage":[],"_slotsAdding":[],"_histroyVehicleClick":[5,1,8,3,2,7,0,6,4,9,10],"_gameSnapshot":"","_timeStart":T})",
    };
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].name, names[i]);
        EXPECT_EQ(WithoutClock(sent[i].detail), details[i]);
        // the board's snapshot travels beside the record, as its own parameter
        EXPECT_TRUE(nlohmann::json::parse(sent[i].snapshot, nullptr, false).is_object()) << sent[i].snapshot;
    }

    // the save holds the three closed matches, each under its level
    const auto save = apptest::DumpSave(data.Path());
    ASSERT_TRUE(save.is_object()) << "the save inspector printed no JSON";
    const auto& histories = save["userGameDatas"]["_userGameLogDatas"]["logLevelData"];
    ASSERT_EQ(histories.size(), 3u);
    for (const auto& history : histories) EXPECT_EQ(history["_attemp"], 1);
}

}  // namespace
