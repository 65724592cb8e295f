/*
 * Checks how game messages are written, named, read, acknowledged and logged, without any network.
 * Incoming data goes from an event name and an argument array to a typed message, or to null and a
 * warning when a member has the wrong type. An acknowledgement carries the received id back, and a
 * response's OnData uses its id to find and settle a waiting future. Futures live in one
 * process-wide manager, so the tests that use it clear it first. Log checks need their LogCapture
 * created before the call whose lines they count.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "online/server/GameMessages.h"
#include "online/server/GameSession.h"
#include "platform/core/Log.h"
#include "platform/net/Reachability.h"

namespace {

using json = nlohmann::json;

TEST(GameMessages, ClientMessagesCarryThePlainEnvelopeAndAllTheirMembers) {
    CsCheckLevel check;
    check.last_version = 3;
    check.app_version = "1.2";
    check.max_level_of_client = 100;
    // Members left unset are still written, with 0 for numbers and null for the id, so the
    // receiver sees the full set of keys.
    EXPECT_EQ(check.ToJson(), json::parse(R"({"_id":null,"ts":0,"r":0,"last_version":3,"original_version":0,
        "app_version":"1.2","max_level_of_client":100,"max_level_get_from_server":0})"));
    EXPECT_STREQ(check.GetEvent(), "cs_check_levels");

    CsUpdateData update;
    update.clientData.emplace().sequence = 4;
    update.clientData->gameData.emplace().dailyDatas = {{12, 3}};
    json j = update.ToJson();
    EXPECT_EQ(j["clientData"]["sequence"], 4);
    EXPECT_EQ(j["clientData"]["gameData"]["dailyDatas"], json::parse(R"([{"levelID":12,"clearCount":3}])"));
    // An absent optional part is written as null rather than left out.
    EXPECT_TRUE(j["clientData"]["userInfo"].is_null());
}

TEST(GameMessages, EventNamesDifferFromClassNamesWhereTheCatalogueSaysSo) {
    EXPECT_STREQ(ScBindRsp().GetEvent(), "sc_bind_data_rsp");
    EXPECT_STREQ(CSCheckABLevel().GetEvent(), "cs_check_ab_levels");
    EXPECT_STREQ(CSLeftRoom().GetEvent(), "left_room");
    EXPECT_STREQ(CSChat().GetEvent(), "c0.3");
    EXPECT_STREQ(SCChat().GetEvent(), "s0.3");
    EXPECT_STREQ(CSUDPInit().GetEvent(), "f_cs_udp_init");
    EXPECT_STREQ(CsCompleteLevel().GetEvent(), "cs_complete_level");
    for (const char* event : {"f_sc_init_session",
                              "f_sc_close_session",
                              "f_pong",
                              "cs_sc_response",
                              "sc_login",
                              "sc_new_account",
                              "sc_update_all_data",
                              "sc_update_game_data",
                              "sc_bind_data_rsp",
                              "sc_bind_data_update",
                              "sc_change_server",
                              "sc_update_levels",
                              "sc_update_ab_levels",
                              "sc_popup_data",
                              "s0.3",
                              "sc_friend_requests",
                              "sc_list_friends_sort_by_rank",
                              "sc_search_user",
                              "sc_top_country",
                              "sc_top_country_users",
                              "sc_top_team_per_rank"}) {
        auto made = FClientManager::instance().getEventType(event);
        // Stops on a null message before it is dereferenced. The name comparison below then
        // catches an event registered with the wrong class.
        ASSERT_TRUE(made) << event;
        EXPECT_STREQ(made->GetEvent(), event);
    }
    // A message the client only sends is as unknown to this lookup as a made-up name.
    EXPECT_FALSE(FClientManager::instance().getEventType("cs_login"));
    EXPECT_FALSE(FClientManager::instance().getEventType("unknown"));
}

TEST(GameMessages, TheReaderKeepsDefaultsForMissingMembersAndDropsWrongTypesWithOneWarning) {
    struct Case {
        const char* name;
        const char* event;
        const char* args;
        bool readable;
    };
    // One bad member rejects the whole message, even deep in a list. The range cases sit at the
    // edges: 4294967296 is 2^32, too big for a 32-bit int, and 300 exceeds a byte, while 255 still
    // fits.
    const Case cases[] = {
        {"whole", "sc_login",
         R"([{"_id":"a","ts":9,"r":2,"login_status":1,"update_status":0,"error_message":"x"}])", true},
        {"members missing", "sc_login", R"([{"login_status":1}])", true},
        {"no argument", "f_pong", R"([])", true},
        {"string for int", "sc_login", R"([{"login_status":"0"}])", false},
        {"float for int", "sc_login", R"([{"login_status":0.5}])", false},
        {"int out of range", "sc_login", R"([{"login_status":4294967296}])", false},
        {"not an object", "sc_login", R"(["hello"])", false},
        {"array member wrong", "sc_update_levels", R"([{"last_version":1,"levels_data":[{"level":"7"}]}])",
         false},
        {"array not array", "sc_update_levels", R"([{"levels_data":{"level":7}}])", false},
        {"nested wrong", "sc_popup_data", R"([{"type":"OK_CANCEL","action":5}])", false},
        {"byte too big", "s0.3", R"([{"p":300}])", false},
        {"byte fits", "s0.3", R"([{"id":-5,"p":255}])", true},
        {"null id", "sc_login", R"([{"_id":null}])", true},
        {"bool for string", "sc_new_account", R"([{"token":true}])", false},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so the expected 0 or 1 warnings are that case's own.
        engine::LogCapture log;
        auto message = FClientManager::ReadEvent(c.event, json::parse(c.args));
        EXPECT_EQ(message != nullptr, c.readable) << c.name;
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), c.readable ? 0u : 1u) << c.name;
    }

    auto login =
        FClientManager::ReadEvent("sc_login", json::parse(R"([{"_id":"a","ts":9,"r":2,"login_status":1}])"));
    auto* read = dynamic_cast<ScLogin*>(login.get());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->_id, "a");
    EXPECT_EQ(read->ts, 9);
    EXPECT_EQ(read->r, 2);
    EXPECT_EQ(read->login_status, 1);
    EXPECT_EQ(read->update_status, 0);
    EXPECT_EQ(read->error_message, "");
    auto levels = FClientManager::ReadEvent("sc_update_levels", json::parse(R"([{"last_version":1}])"));
    // A missing list stays absent instead of becoming an empty one; ServerLevels::OnUpdateLevels
    // depends on that difference to do nothing.
    EXPECT_FALSE(dynamic_cast<ScUpdateLevels*>(levels.get())->levels_data.has_value());
}

TEST(GameMessages, TheAcknowledgementEchoesTheIdExactly) {
    // Null and the empty text must stay distinct, since the sender matches the answer by id. Only
    // the id is echoed: the received r is 1 and the answer's is 0.
    for (const json& id : {json("abc"), json(""), json(nullptr)}) {
        ScLogin received;
        ASSERT_TRUE(received.FromJson({{"_id", id}, {"r", 1}}));
        CSSCResponse ack = CSSCResponse::AckFor(received);
        json j = ack.ToJson();
        EXPECT_EQ(j["_id"], id);
        EXPECT_EQ(j,
                  json({{"_id", id}, {"ts", 0}, {"r", 0}, {"success", true}, {"code", ""}, {"message", ""}}));
        EXPECT_FALSE(ack.IsServerMessage());
    }
}

TEST(GameMessages, TheMessageLogEmptiesEveryTokenAndNeverShowsPings) {
    engine::LogCapture log;
    CsUpdateData update;
    // This token sits two levels down, inside the user info, while the login's is a direct member;
    // both have to come out empty.
    update.clientData.emplace().userInfo.emplace().token = "s3cret";
    LogUtil::debug(update);
    CsLogin login;
    login.token = "s3cret";
    LogUtil::debug(login);
    LogUtil::debug(FPing());
    LogUtil::debug(FPong());
    auto lines = log.Texts(engine::LogLevel::Warning);
    // Four messages were logged and two lines remain: the ping and the pong leave none. Message
    // lines are written at warning level.
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("s3cret"), std::string::npos);
        EXPECT_NE(line.find(R"("token":"")"), std::string::npos);
        EXPECT_EQ(line.rfind("<color=#0092cc>", 0), 0u);
        // Eight is the length of the closing colour tag.
        EXPECT_EQ(line.substr(line.size() - 8), "</color>");
    }
    EXPECT_NE(lines[1].find(" -- CsLogin: {"), std::string::npos);
    // The message itself keeps its token.
    EXPECT_EQ(login.token, "s3cret");
    ScNewAccount account;
    LogUtil::debug(account);
    // A message from the server gets a different colour from the client messages above.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).back().rfind("<color=#779933>", 0), 0u);
}

TEST(GameMessages, FuturesResolveByIdAndExpireFromTheIndexOnly) {
    auto& futures = FFutureManager::instance();
    futures.Clear();
    auto future = std::make_shared<FFuture>();
    future->messageId = "id-1";
    // Futures are filed both by id and by the second they expire. Sweep(60) passes 50 but not 100,
    // so one expiry entry remains while both ids are still known.
    future->timeOut = 100;
    int called = 0;
    future->AddActionOnResponse([&](const CSSCResponse& r) { called += r.success ? 1 : 0; });
    futures.Put("id-1", future);
    auto late = std::make_shared<FFuture>();
    late->timeOut = 50;
    futures.Put("id-2", late);

    futures.Sweep(60);  // id-2's second has passed: gone from the expiry index, still known by id
    EXPECT_EQ(futures.ExpirySeconds(), 1u);
    EXPECT_EQ(futures.Pending(), 2u);

    CSSCResponse response;
    response._id = "id-1";
    response.success = true;
    response.OnData();
    EXPECT_EQ(called, 1);
    // The answered future leaves both indexes; the one still pending is id-2, which the sweep had
    // already taken out of the expiry index.
    EXPECT_EQ(futures.Pending(), 1u);
    EXPECT_EQ(futures.ExpirySeconds(), 0u);
    response.OnData();  // nothing left under that id
    EXPECT_EQ(called, 1);
    // id-2 is still filed, and without this it would stay in the shared manager for whatever runs
    // next.
    futures.Clear();
}

TEST(GameMessages, AFailingResponseHandlerIsLoggedAndTheFutureStillGoes) {
    auto& futures = FFutureManager::instance();
    futures.Clear();
    auto future = std::make_shared<FFuture>();
    future->timeOut = 100;
    // The throw must not escape OnData or skip the clean-up: one error line is logged, without the
    // exception's text, and the future leaves both indexes.
    future->AddActionOnResponse([](const CSSCResponse&) { throw std::runtime_error("bad answer"); });
    futures.Put("id-3", future);
    engine::LogCapture log;
    CSSCResponse response;
    response._id = "id-3";
    response.OnData();
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"CSSC Error"}));
    EXPECT_EQ(futures.Pending(), 0u);
    EXPECT_EQ(futures.ExpirySeconds(), 0u);
}

TEST(GameMessages, AConnectWithoutAChannelToSendOnIsLoggedNotThrown) {
    // Fixes the network state so that the outcome does not depend on the machine running the test.
    engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    auto session = std::make_shared<FSession>(nullptr);
    engine::LogCapture log;
    session->OnChannelConnected();
    // Put back before the assertions, because a failed ASSERT returns at once and would leave the
    // override set for later tests.
    engine::Reachability::SetOverride(std::nullopt);
    ASSERT_FALSE(log.Texts(engine::LogLevel::Warning).empty());
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).back(), "Channel not ready!");
}

}  // namespace
