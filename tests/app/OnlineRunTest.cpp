// The real executable against a loopback A/B gateway: one request a fresh start, with its
// properties in order; the answer read as a typed value; the data pool written at the stop; and
// a second start with the gateway down that still reads the cached answer. Remote tuning values
// come from the local remote-configuration file through the backend manager.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "online/config/ConfigRequest.h"
#include "tests/app/KelvoraRun.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

// Runs the game twice on one data folder and checks what passes between it, a local HTTP gateway
// and the files it leaves. The gateway's handler records each posted body and gives a fixed answer
// in which f_ecpm_show_inter is 0.5. The test's scripts check values inside the game, so a zero
// exit code carries their result back here. After the first run the test reads the recorded body
// and the data pool; the second run points at a closed address, so its 0.5 has to come from the
// folder.
class Gateway {
public:
    Gateway() {
        // The route is registered before Start, so no request can reach the server without its
        // handler.
        server.server().Post(
            ConfigRequest::Path, [this](const httplib::Request& req, httplib::Response& res) {
                // The handler may run on a server thread while the test reads, so the mutex guards
                // both sides.
                std::lock_guard lock(mutex);
                bodies.push_back(req.body);
                res.set_content(R"({"runningAbTesting":"test_b","abTestingFields":["f_ecpm_show_inter"],)"
                                R"("campaignMeta":{},"configs":{"f_ecpm_show_inter":0.5}})",
                                "application/json");
            });
        server.Start();
    }
    // Returns a copy made under the lock, so the caller can index it without holding the mutex.
    std::vector<std::string> Bodies() {
        std::lock_guard lock(mutex);
        return bodies;
    }

    std::mutex mutex;
    std::vector<std::string> bodies;
    // Declared last and so destroyed first, while the mutex and the bodies its handler uses still
    // exist.
    testkit::LoopbackHttpServer server;
};

// Script, log and errors share the data folder. A second call overwrites run.txt but keeps the
// game's data, which the second start depends on.
int RunGame(const testkit::TempDir& dir, const std::string& gateway, const std::string& script) {
    dir.WriteFile("run.txt", script);
    return apptest::KelvoraRun{.dataDir = dir.Str(),
                               .log = (dir / "log.txt").string(),
                               .script = (dir / "run.txt").string(),
                               .environment = "KELVORA_AB_GATEWAY='" + gateway + "'",
                               .errors = (dir / "err.txt").string()}
        .Run();
}

TEST(OnlineRun, AbAnswerIsCachedInThePoolAndServesTheNextStartWithoutTheGateway) {
    testkit::TempDir dir;
    Gateway gateway;
    // The 9 differs from the 5 the script expects first, so the later check can tell a fetched
    // value from the early one.
    dir.WriteFile("remote_config.json", R"({"level_not_back_to_main":9,"banner_enable":false})");

    ASSERT_EQ(RunGame(dir, gateway.server.Url(""),
                      "expect-remote level_not_back_to_main 5\n"  // before the service answers
                      "expect-ab-config f_ecpm_show_inter 0.5\n"
                      "frames 10\n"
                      "expect-remote level_not_back_to_main 9\n"
                      "expect-remote banner_enable false\n"),
              0)
        << dir.ReadFile("err.txt").substr(
               dir.ReadFile("err.txt").size() > 3000 ? dir.ReadFile("err.txt").size() - 3000 : 0);

    const auto bodies = gateway.Bodies();
    // Fatal, because bodies[0] is read next.
    ASSERT_EQ(bodies.size(), 1u) << "one request a start";
    // ordered_json keeps the keys as they were sent; plain json would sort them and hide the order
    // under test.
    const auto body = nlohmann::ordered_json::parse(bodies[0]);
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.at("properties").items()) keys.push_back(key);
    const std::vector<std::string> expected = {
        "platform",       "appversion", "deviceId",   "deviceName",    "deviceOs",     "firstLogin",
        "installVersion", "accountId",  "level",      "adLtv",         "interAdCount", "rewardAdCount",
        "inAppCount",     "inAppMax",   "inAppTotal", "inAppCurrency", "retentionDay"};
    // Guards the iterator range below: fewer than 17 keys would run past the end. Extra keys after
    // the first 17 are accepted.
    ASSERT_GE(keys.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 17), expected);
    EXPECT_EQ(body["properties"]["level"], 0);
    EXPECT_EQ(body["properties"]["inAppCurrency"], "unknown");

    const auto pool = nlohmann::json::parse(dir.ReadFile("data/Sdk/Data.txt"));
    for (const char* key :
         {"FDeviceInfoRepo_Device_Id", "orvex_analytics_advertising_id", "ORVEX_CONFIG_VER_2_", "CREATE_DATE",
          "Analytic_SDK_Data_Install_Version", "Analytic_SDK_Data_Max_Level", "Analytic_SDK_Data_Ad_Ltv",
          "Analytic_SDK_Data_Interstitial_Ad_Count", "Analytic_SDK_Data_Reward_Ad_Count",
          "Analytic_SDK_Data_In_App_Count", "Analytic_SDK_Data_In_App_Ltv"})
        EXPECT_TRUE(pool.contains(key)) << key;
    // The request does carry accountId, yet its key must not be in the pool after this run.
    EXPECT_FALSE(pool.contains("Analytic_SDK_Data_Account_ID_Key"));
    // Pool values are text: the level sent as the number 0 is stored as "0", and the "null" below
    // is a four-letter string, not a JSON null.
    EXPECT_EQ(pool["Analytic_SDK_Data_Max_Level"], "0");
    EXPECT_EQ(pool["Analytic_SDK_Data_Ad_Ltv"], "null");
    EXPECT_EQ(pool["Analytic_SDK_Data_In_App_Count"], "0");
    EXPECT_NE(pool["ORVEX_CONFIG_VER_2_"].get<std::string>().find("0.5"), std::string::npos);

    // The gateway gone and no remote values published: the cached answer and the stored copies.
    std::filesystem::remove(dir / "remote_config.json");
    ASSERT_EQ(RunGame(dir, testkit::LoopbackHttpServer::ClosedUrl(""),
                      "expect-ab-config f_ecpm_show_inter 0.5\n"
                      "frames 10\n"
                      "expect-remote level_not_back_to_main 9\n"
                      "expect-remote banner_enable false\n"),
              0)
        << dir.ReadFile("err.txt").substr(
               dir.ReadFile("err.txt").size() > 3000 ? dir.ReadFile("err.txt").size() - 3000 : 0);
    // The first gateway is still listening, so a count of 1 shows the second start sent it
    // nothing.
    EXPECT_EQ(gateway.Bodies().size(), 1u);
}

}  // namespace
