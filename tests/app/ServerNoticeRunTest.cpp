// The real executable against the local game server: a notice pushed after the login shows in
// the persistent panel, and its button closes it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/KelvoraRun.h"
#include "tests/platform/net/PeerProcess.h"
#include "tests/support/TempDir.h"

namespace {

// Working folder of the run, so the script's pictures end up in the build folder while the save
// and the log go to the temporary one.
const std::filesystem::path kShots = std::filesystem::path(KELVORA_BINARY_DIR) / "server-notice";

TEST(ServerNoticeRun, ANoticePushedAfterTheLoginShowsInThePanelAndItsButtonClosesIt) {
    // Started before the game because its port is only known once it runs, and that port is handed
    // to the game through the environment.
    nettest::PeerProcess server("game-server-peer.js", {});
    const nlohmann::json notice = {
        {"_id", nullptr},
        {"ts", 0},
        {"r", 1},
        {"type", "ok_cancel"},
        {"title", "Maintenance tonight"},
        {"content", "The servers rest from 02:00 to 03:00 UTC. Your progress is kept on this device."},
        {"action", {{"actionType", "open_url"}, {"data", "https://example.com/status"}}}};
    // The notice is handed over in advance as a reply to send after a login. It travels as the
    // single element of the event's argument array.
    server.Send(nlohmann::json{
        {"cmd", "set"},
        {"afterLogin",
         nlohmann::json::array({{{"event", "sc_popup_data"}, {"args", nlohmann::json::array({notice})}}})}}
                    .dump());
    // Without this wait the game could log in before the server holds the notice, and the panel
    // would never open.
    ASSERT_TRUE(server.WaitForPrefix("DONE set", std::chrono::seconds(10)));

    testkit::TempDir data;
    const apptest::KelvoraRun run{.in = kShots,
                                  .dataDir = data.Str(),
                                  .log = (data / "log.txt").string(),
                                  .script = apptest::Script("server-notice.txt"),
                                  .options = "--clock 2026-03-10T09:00:00Z --tz +00:00 --seed 7",
                                  .environment = "KELVORA_GAME_SERVER=127.0.0.1 KELVORA_GAME_SERVER_PORT=" +
                                                 std::to_string(server.Port())};
    const int status = run.Run();
    ASSERT_NE(status, -1);
    ASSERT_EQ(status, 0) << data.ReadFile("log.txt");
    EXPECT_TRUE(std::filesystem::exists(kShots / "server-notice.png"));

    // The notice asked for an acknowledgement on receipt, and got it.
    bool acknowledged = false;
    // Each line comes back without its prefix, so it parses as plain JSON. One successful response
    // is enough, whatever other responses arrive; with no line at all the flag stays false and the
    // test fails.
    for (const std::string& line : server.LinesWithPrefix("EVENT cs_sc_response "))
        acknowledged = acknowledged || nlohmann::json::parse(line)["success"] == true;
    EXPECT_TRUE(acknowledged);
}

}  // namespace
