// One session's analytics through the real executable (tests/scripts/analytics-session.txt): a
// fresh start, level 1 won and 30 gems paid give, in the events file of the data folder, the
// session events in order, the level's events with their parameters and the gem spending; the
// warehouse records the run queued are in the SDK's data pool when it stops; the viewer of logged
// events is shot over the win dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::ordered_json;

struct Call {
    std::string kind, name;
    ordered_json value;
};

std::vector<Call> Calls(const std::string& jsonl) {
    std::vector<Call> calls;
    std::istringstream in(jsonl);
    for (std::string line; std::getline(in, line);) {
        const auto j = ordered_json::parse(line, nullptr, false);
        if (j.is_object()) calls.push_back({j["kind"], j["name"], j["value"]});
    }
    return calls;
}

// Where the event of that name first comes; calls.size() when it never does.
std::size_t IndexOf(const std::vector<Call>& calls, const std::string& name, std::size_t from = 0) {
    for (std::size_t i = from; i < calls.size(); ++i)
        if (calls[i].name == name) return i;
    return calls.size();
}

TEST(AnalyticsRun, AFreshStartAndAWonLevelLogTheSessionAndLevelEventsAndTheGemSpending) {
    testkit::TempDir dir;
    const apptest::KelvoraRun run{.in = dir.Path(),
                                  .dataDir = "data",
                                  .log = "log.txt",
                                  .script = apptest::Script("analytics-session.txt"),
                                  .options = "--clock 2026-03-10T09:00:00Z --tz +00:00 --seed 5",
                                  .environment = apptest::ResourcesVariable()};
    ASSERT_EQ(run.Run(), 0) << dir.ReadFile("log.txt");

    const auto calls = Calls(dir.ReadFile("data/analytics.jsonl"));
    // The session: in this order, the level start after them.
    std::size_t at = 0;
    for (const char* name : {"First_Session", "Start_Session", "loading_finish", "game_level_start"}) {
        const std::size_t next = IndexOf(calls, name, at);
        ASSERT_LT(next, calls.size()) << name << " missing or out of order";
        at = next;
    }
    EXPECT_EQ(calls[IndexOf(calls, "Start_Session")].value, (ordered_json{{"SESSION", "1"}}));
    EXPECT_EQ(calls[IndexOf(calls, "loading_finish")].value, (ordered_json{{"SESSION", "1"}}));
    EXPECT_EQ(calls[IndexOf(calls, "game_level_start")].value,
              (ordered_json{{"game_level", "1"}, {"Level_Type", "NORMAL"}, {"Start_Game_Boost", ""}}));

    // The won level: its three events in order, then the three match statistics.
    const std::size_t complete = IndexOf(calls, "game_level_complete");
    ASSERT_LT(complete + 5, calls.size());
    EXPECT_EQ(calls[complete + 1].name, "level_complete_1");
    EXPECT_EQ(calls[complete + 2].name, "level_end_NORMAL");
    EXPECT_EQ(calls[complete + 3].name, "matches_started");
    EXPECT_EQ(calls[complete + 4].name, "matches_completed");
    EXPECT_EQ(calls[complete + 5].name, "matches_won");
    const ordered_json& won = calls[complete].value;
    EXPECT_EQ(won["Level_Type"], "NORMAL");
    EXPECT_EQ(won["game_level"], "1");
    EXPECT_EQ(won["GAME_RESULT"], "Win");
    EXPECT_EQ(won["Continue_time"], "0");
    EXPECT_EQ(won["Result_Mob_Index"], "-1");
    EXPECT_EQ(nlohmann::json::parse(won["GameDetail"].get<std::string>())["_finalResult"], "Win");
    EXPECT_TRUE(nlohmann::json::parse(won["GameSnapshot"].get<std::string>(), nullptr, false).is_object());
    EXPECT_EQ(calls[complete + 2].value["GAME_RESULT"], "Win");

    // The gem spending and its summaries.
    const std::size_t gems = IndexOf(calls, "O_GEM");
    ASSERT_LT(gems, calls.size());
    EXPECT_EQ(calls[gems].value, (ordered_json{{"SESSION", "1"},
                                               {"LOG_SOURCE_TYPE", "Sink"},
                                               {"LOG_VALUE_AMOUNT", "30"},
                                               {"LOG_WHERE", "Shop_Booster_Sort"},
                                               {"LOG_VALUE_REMAIN", "80"},
                                               {"LOG_ITEM_ID", "-1"}}));
    EXPECT_EQ(calls[IndexOf(calls, "total_gem_spend")].value, "30");

    // The warehouse queue went into the data pool at the stop: the start funnel, the level log
    // and the gem sink are in it.
    const auto pool = nlohmann::json::parse(dir.ReadFile("data/data/Sdk/Data.txt"));
    const auto queue = nlohmann::json::parse(pool["Request_Queue"].get<std::string>());
    std::vector<nlohmann::json> records;
    for (const auto& wrapper : queue) {
        const auto w = wrapper.is_string() ? nlohmann::json::parse(wrapper.get<std::string>()) : wrapper;
        auto record = nlohmann::json::parse(w["data"].get<std::string>());
        record["event"] = w["event"];
        records.push_back(record);
    }
    const auto has = [&records](const std::function<bool(const nlohmann::json&)>& pred) {
        return std::any_of(records.begin(), records.end(), pred);
    };
    EXPECT_TRUE(has([](const nlohmann::json& r) {
        return r["event"] == "f_sdk_funnel_data" && r["funnelName$"] == "start_funnel" &&
               r["action"] == "start_lv_1";
    }));
    EXPECT_TRUE(has([](const nlohmann::json& r) {
        return r["event"] == "f_sdk_level_data" && r["currentLevel$"] == 1 && r["status$"] == "Pass";
    }));
    EXPECT_TRUE(has([](const nlohmann::json& r) {
        return r["event"] == "f_sdk_resource_data" && r["flowType$"] == "Sink" && r["currency$"] == "Gem" &&
               r["itemType$"] == "Shop_Booster_Sort" && r["amount"] == 30;
    }));

    // The viewer was shot at the reference resolution.
    const apptest::Screenshot shot(dir / "log-viewer.png");
    ASSERT_TRUE(shot.loaded());
    EXPECT_EQ(shot.width(), 1080);
}

}  // namespace
