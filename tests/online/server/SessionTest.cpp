/*
 * Follows the client's session with the game server from handshake and login through pings,
 * acknowledgements, pauses and reconnects, with the app running headless against a test peer. The
 * peer records what reaches it, and Events, EventNames and EventsNamed read that record; Push
 * makes it send a server event, and Command changes its behaviour or cuts the link. Messages
 * arrive some frames after they are sent, so tests wait with Until or UntilEvent before they
 * check, and run extra Frames to show that something does not happen. Counts run from the start of
 * the record or from the last ClearLines, which is why a test that begins with LoggedIn and clears
 * nothing waits for a second login.
 */
#include <sys/stat.h>

#include <regex>

#include "gameplay/LoginGatedQueueSeam.h"
#include "online/server/GameServerStartup.h"
#include "platform/core/Clock.h"
#include "platform/services/CredentialStore.h"
#include "tests/online/server/GameServerKit.h"

namespace servertest {
namespace {

// Lower-case hex in groups of 8-4-4-4-12, anchored at both ends, so braces or capitals do not
// match.
const std::regex kGuid("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");

TEST_F(GameServerTest, FreshStartOpensASessionLogsInAsANewAccountAndKeepsTheTokenOutOfTheClear) {
    StartPeer();
    StartOnline();
    // The data push is the last of the three opening messages, so once it is here the other two
    // can be read from the record.
    ASSERT_TRUE(UntilEvent("cs_update_data"));

    auto names = EventNames();
    // An assertion that ends the test, because the indexing below needs three entries. It is a
    // lower bound, since later messages may already have arrived.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "f_cs_init_session");
    EXPECT_EQ(names[1], "cs_login");
    EXPECT_EQ(names[2], "cs_update_data");
    json init = EventsNamed("f_cs_init_session")[0];
    EXPECT_TRUE(std::regex_match(init["sessionId"].get<std::string>(), kGuid));
    EXPECT_EQ(init["sessionId"], NetMonobehavior::session->GetSessionId());

    json login = EventsNamed("cs_login")[0];
    // Code 0 with sequence 1 is how a device without an account introduces itself. The login's
    // answer brings code 42, and the sequence goes from 1 to 2.
    EXPECT_EQ(login["code"], 0);
    EXPECT_EQ(login["token"], "");
    EXPECT_EQ(login["sequence"], 1);
    EXPECT_GT(login["device_id"].get<std::string>().size(), 3u);
    // The new record's id is logged twice as it is taken.
    const std::string deviceId = login["device_id"];
    EXPECT_TRUE(headless->log().Contains("deviceID___" + deviceId));
    EXPECT_TRUE(headless->log().Contains("device ID___" + deviceId));

    // The record sent carries the token; the new account raised the sequence by one.
    json update = EventsNamed("cs_update_data")[0]["clientData"];
    EXPECT_EQ(update["userInfo"]["token"], "T0KEN-secret");
    EXPECT_EQ(update["userInfo"]["code"], 42);
    EXPECT_EQ(update["sequence"], 2);
    EXPECT_TRUE(UserDataManager::LoginSuccess());
    EXPECT_EQ(engine::Settings::Shared().GetString("KEY_ORVEX_REGION"), "VN");

    // Every client message has the plain envelope.
    for (auto& [event, body] : Events()) {
        EXPECT_TRUE(body["_id"].is_null()) << event;
        EXPECT_EQ(body["ts"], 0) << event;
        EXPECT_EQ(body["r"], 0) << event;
    }

    // Stored copy without the token; the token only in the owner-only protected file.
    json stored = json::parse(engine::Settings::Shared().GetString(UserDataManager::keyDataAntiCheat));
    EXPECT_EQ(stored["userInfo"]["token"], "");
    EXPECT_EQ(stored["userInfo"]["code"], 42);
    EXPECT_EQ(engine::CredentialStore::Current().Get(UserDataManager::TokenSecretName), "T0KEN-secret");
    // The struct keyword is needed because stat is also the name of the function called below.
    struct stat info {};
    auto file = headless->dataDir().Path() / "credentials" / UserDataManager::TokenSecretName;
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions: 0600 is read and write for the
    // owner and nothing for anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    for (const std::string& line : headless->log().Texts())
        EXPECT_EQ(line.find("T0KEN-secret"), std::string::npos) << line;
    // Shows that the data push is written to the log at all, without which the search for the
    // token above would prove nothing.
    EXPECT_TRUE(headless->log().ContainsSubstring("CsUpdateData: "));
}

TEST_F(GameServerTest, PingsEveryFiveSecondsOfRealTimeWhileTheSessionIsActive) {
    LoggedIn();
    // Drops earlier pings from the record, so that the two waited for both come after the start
    // time.
    peer->ClearLines();
    double start = engine::Time::unscaledTime();
    ASSERT_TRUE(UntilEvent("f_ping", 2));
    // The first ping may come at any point within five seconds of the start and the second five
    // seconds after it, so two take between 5 and 10 seconds. The upper limit leaves half a second
    // for frames and delivery.
    EXPECT_GE(engine::Time::unscaledTime() - start, 5.0);
    EXPECT_LT(engine::Time::unscaledTime() - start, 10.5);
    EXPECT_EQ(EventsNamed("f_ping")[0], json::parse(R"({"_id":null,"ts":0,"r":0})"));
    // Pings are never written to the message log.
    EXPECT_FALSE(headless->log().ContainsSubstring("FPing"));
}

TEST_F(GameServerTest, AcknowledgesBeforeOrAfterTheHandlerAsTheEnvelopeAsks) {
    LoggedIn();
    struct Case {
        // 1 acknowledges before the handler runs and 2 after it; 0 and 3 get no acknowledgement.
        int r;
        // Comes back unchanged in the acknowledgement, which is how the server can match the two.
        json id;
        std::vector<std::string> expected;  // the events that follow, in order
    };
    // "sc_login" asking for the client's copy makes the handler push "cs_update_data".
    std::vector<Case> cases = {
        {1, "m-1", {"cs_sc_response", "cs_update_data"}},
        {2, "m-2", {"cs_update_data", "cs_sc_response"}},
        {0, "m-0", {"cs_update_data"}},
        {3, "m-3", {"cs_update_data"}},
        {1, "", {"cs_sc_response", "cs_update_data"}},
    };
    for (const Case& c : cases) {
        peer->ClearLines();
        Push("sc_login", {{"_id", c.id}, {"ts", 5}, {"r", c.r}, {"login_status", 0}, {"update_status", 1}});
        ASSERT_TRUE(UntilEvent("cs_update_data"));
        // With r 2 the acknowledgement follows the update already waited for, so the wait goes on
        // until all the expected events are in. The extra frames also give an unwanted
        // acknowledgement time to show for 0 and 3.
        Frames(5);
        ASSERT_TRUE(Until([&] { return EventNames().size() >= c.expected.size(); }));
        EXPECT_EQ(EventNames(), c.expected) << "r " << c.r;
        for (const json& ack : EventsNamed("cs_sc_response")) {
            EXPECT_EQ(ack["_id"], c.id);
            EXPECT_EQ(ack["success"], true);
            EXPECT_EQ(ack["code"], "");
            EXPECT_EQ(ack["message"], "");
            EXPECT_EQ(ack["r"], 0);
        }
    }

    // The session's own messages are never acknowledged.
    peer->ClearLines();
    // Carries r 1, which would be acknowledged on an ordinary message. The login that follows
    // proves it was handled.
    Push("f_sc_init_session", {{"_id", "s-1"}, {"r", 1}, {"state", 0}});
    ASSERT_TRUE(UntilEvent("cs_login"));
    Frames(5);
    EXPECT_TRUE(EventsNamed("cs_sc_response").empty());
}

TEST_F(GameServerTest, EachSessionStartLogsInOnceAndAFailedLoginOnlyLogs) {
    StartPeer({"--login", "fail"});
    StartOnline();
    ASSERT_TRUE(UntilEvent("cs_login"));
    ASSERT_TRUE(Until([&] { return headless->log().Contains("ERROR____denied"); }));
    EXPECT_FALSE(UserDataManager::LoginSuccess());

    // The peer now accepts logins, and the session start pushed next comes over the connection
    // that is already open.
    Command({{"cmd", "set"}, {"login", "ok"}});
    Push("f_sc_init_session", {{"state", 0}});
    ASSERT_TRUE(UntilEvent("cs_login", 2));
    ASSERT_TRUE(Until([] { return UserDataManager::LoginSuccess(); }));
    Frames(30);
    // One login for each session start from the server, the refused one included. The client's own
    // handshake was sent once, as the connection never changed.
    EXPECT_EQ(EventsNamed("cs_login").size(), 2u);
    EXPECT_EQ(EventsNamed("f_cs_init_session").size(), 1u);
}

TEST_F(GameServerTest, TheServersCloseEndsTheSessionForGoodUntilANewOneIsBuilt) {
    LoggedIn();
    // Borrowed from the session holder; it stays good here because a session closed by the server
    // is not replaced.
    auto* old = NetMonobehavior::session.get();
    Command({{"cmd", "close-session"}});
    // The peer sees the client leave before the client's own report of it has come back through
    // the main-thread queue: both ends are waited for, or the flag is read too early.
    ASSERT_TRUE(Until(
        [&] { return peer->LinesWithPrefix("DISCONNECT ").size() == 1 && !NetMonobehavior::sessionActive; }));
    EXPECT_TRUE(old->ForceDisconnected());
    EXPECT_FALSE(NetMonobehavior::sessionActive);
    peer->ClearLines();
    // Tries both ways out, a message sent directly and a push of the whole record. Neither may
    // reach the peer or open a connection.
    CsCompleteLevel(3, 2).SendNow();
    UserDataManager::Instance()->UpdateDataToServer();
    Frames(400);  // over five seconds: no ping either, the flag is clear
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(peer->LinesWithPrefix("CONNECT ").empty());
}

TEST_F(GameServerTest, NoNetworkBuildsNothingUntilTheDeviceReportsOne) {
    StartPeer();
    // Set before the client starts, so that its first look at the network already finds none.
    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    StartOnline();
    Frames(120);
    EXPECT_EQ(NetMonobehavior::Instance()->ChannelsBuilt(), 0);
    // Carrier data counts as a network just as well as a local one.
    engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    ASSERT_TRUE(UntilEvent("cs_login"));
    // Time for a second channel to appear if the return of the network were acted on more than
    // once.
    Frames(60);
    EXPECT_EQ(NetMonobehavior::Instance()->ChannelsBuilt(), 1);
    EXPECT_EQ(peer->LinesWithPrefix("CONNECT ").size(), 1u);
}

TEST_F(GameServerTest, NoAddressPlaysOfflineQuietly) {
    GameServerSettings::SetAddress("");
    StartOnline();
    Frames(120);
    EXPECT_EQ(NetMonobehavior::Instance()->ChannelsBuilt(), 0);
    // Playing without a server is an ordinary state, so it must leave no error in the log.
    EXPECT_TRUE(headless->log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(GameServerTest, PauseRuleRebuildsAfterALongPauseOnly) {
    LoggedIn();
    std::string first = NetMonobehavior::session->GetSessionId();
    auto& app = headless->app();

    app.SetPause(true);
    // Moves the clock without waiting. One second is too short to count as a pause, and the flag
    // stays clear.
    engine::Clock::Advance(1.0);
    app.SetPause(false);
    EXPECT_FALSE(NetMonobehavior::appIsPause);

    app.SetPause(true);
    engine::Clock::Advance(60.0);
    app.SetPause(false);
    // After 60 seconds the flag is set, but it clears within two frames and the session keeps its
    // id. The limit for a rebuild therefore lies above 60 and at or below 200 seconds.
    EXPECT_TRUE(NetMonobehavior::appIsPause);
    Frames(2);
    EXPECT_FALSE(NetMonobehavior::appIsPause);
    EXPECT_EQ(NetMonobehavior::session->GetSessionId(), first);

    // Slowed on purpose, to show that the return from a long pause puts the time scale back to 1.
    engine::Time::SetTimeScale(0.5);
    app.SetPause(true);
    engine::Clock::Advance(200.0);
    app.SetPause(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0);
    ASSERT_TRUE(UntilEvent("f_cs_init_session", 2));
    ASSERT_TRUE(UntilEvent("cs_login", 2));
    std::string second = EventsNamed("f_cs_init_session")[1]["sessionId"];
    EXPECT_NE(second, first);
    EXPECT_EQ(second, NetMonobehavior::session->GetSessionId());
    // The old channel is gone and stays gone: one connection at a time.
    ASSERT_TRUE(Until([&] { return peer->LinesWithPrefix("DISCONNECT ").size() == 1; }));
    Frames(200);
    EXPECT_EQ(peer->LinesWithPrefix("CONNECT ").size(), 2u);
    EXPECT_EQ(peer->LinesWithPrefix("DISCONNECT ").size(), 1u);

    // Pause while no session is active: ignored.
    NetMonobehavior::ActiveSession(false);
    app.SetPause(true);
    EXPECT_FALSE(NetMonobehavior::appIsPause);
    app.SetPause(false);
}

TEST_F(GameServerTest, ChangeOfServerStoresItClearsTheTokenAndReconnects) {
    LoggedIn();
    Command({{"cmd", "set"}, {"login", "ok"}});
    Push("sc_change_server", {{"server_ip", "10.1.2.3"},
                              {"server_tcp_port", 9000},
                              {"server_udp_port", 9001},
                              {"server_name", "eu"}});
    // The second login arrives at this same peer: the new address is stored, while the reconnect
    // in this test still goes to the local one.
    ASSERT_TRUE(UntilEvent("cs_login", 2));
    json stored = json::parse(engine::Settings::Shared().GetString(NetMonobehavior::KEY_SERVER));
    EXPECT_EQ(
        stored,
        json::parse(
            R"({"server_ip":"10.1.2.3","server_tcp_port":9000,"server_udp_port":9001,"server_name":"eu"})"));
    json login = EventsNamed("cs_login")[1];
    // The old account is forgotten along with its token, so the client logs in as a new one with
    // code 0.
    EXPECT_EQ(login["code"], 0);
    EXPECT_EQ(login["token"], "");
    EXPECT_FALSE(engine::CredentialStore::Current().Get(UserDataManager::TokenSecretName).has_value());
    EXPECT_EQ(peer->LinesWithPrefix("CONNECT ").size(), 2u);
}

TEST_F(GameServerTest, ALostConnectionComesBackWithAFreshHandshake) {
    LoggedIn();
    Command({{"cmd", "drop"}});
    ASSERT_TRUE(UntilEvent("f_cs_init_session", 2));
    ASSERT_TRUE(UntilEvent("cs_login", 2));
    EXPECT_TRUE(Until([] { return NetMonobehavior::sessionActive; }));
    // The same channel reconnects by itself; nothing is rebuilt, unlike after a long pause.
    EXPECT_EQ(NetMonobehavior::Instance()->ChannelsBuilt(), 1);
}

TEST_F(GameServerTest, AConnectReportedWhileTheFlagIsStillSetStartsAFreshHandshake) {
    LoggedIn();
    ASSERT_TRUE(NetMonobehavior::sessionActive);
    // The channel came back without its loss being reported: the flag is stale.
    NetMonobehavior::session->OnChannelConnected();
    ASSERT_TRUE(UntilEvent("f_cs_init_session", 2));
    ASSERT_TRUE(UntilEvent("cs_login", 2));
    EXPECT_TRUE(Until([] { return NetMonobehavior::sessionActive; }));
}

TEST_F(GameServerTest, TheStarsReportGoesThroughTheLoginGate) {
    // The peer leaves the login unanswered, so the session is active while the player is not
    // logged in. That is the state in which the gate has to hold messages back.
    StartPeer({"--login", "none"});
    // Installed before the client starts, so that the report below goes through the online
    // implementation of the seam.
    GameServerStartup::InstallSeams();
    StartOnline();
    ASSERT_TRUE(Until([] { return NetMonobehavior::sessionActive; }));
    LoginGatedQueueSeam::Current().SendCompleteLevel(1, 3);
    Frames(20);
    EXPECT_TRUE(EventsNamed("cs_complete_level").empty());
    // A login status of 0 is success and opens the gate; the held report then goes out without
    // being sent again.
    Push("sc_login", {{"login_status", 0}, {"update_status", 0}});
    ASSERT_TRUE(UntilEvent("cs_complete_level"));
    EXPECT_EQ(EventsNamed("cs_complete_level")[0]["attempts"], 3);
}

}  // namespace
}  // namespace servertest
