/*
 * Tests SocketIoClient against real peers in child processes: a scripted Socket.IO server for
 * behaviour, and a bare WebSocket peer where exact frames or broken handshakes matter. Each test
 * acts on the client, steers the peer through its standard input, and pumps the main-thread queue
 * until a recorder or a local callback has seen the result. The peer's printed lines give the
 * server's side of the story. They arrive through a pipe, independently of the socket, so tests
 * wait for them as well. Fixed pumping periods serve to show that something does not happen.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <thread>

#include <time.h>

#include "platform/core/Log.h"
#include "platform/net/SocketIoClient.h"
#include "tests/platform/net/NetTestKit.h"
#include "tests/platform/net/PeerProcess.h"
#include "tests/platform/net/SocketIoRecorder.h"
#include "tests/platform/net/TestCertificate.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using json = nlohmann::json;
using nettest::LocalOptions;
using nettest::PeerProcess;
using nettest::PumpFor;
using nettest::PumpUntil;
using nettest::SocketIoRecorder;
using Reason = SocketIoDisconnectReason;

// dump() without indentation gives one line with newlines escaped, which fits the peer's one
// command per line.
std::string Cmd(const json& command) {
    return command.dump();
}

// A client with its recorder, connected on construction. The recorder is attached before Connect
// so that the first connect is counted. A constructor cannot use ASSERT_TRUE, so the outcome is
// left in `ok` for the test to assert.
struct Connected {
    explicit Connected(SocketIoOptions options) : client(std::move(options)) {
        rec.Attach(client);
        client.Connect();
        ok = PumpUntil([&] { return rec.connects == 1; }, 5s);
    }
    SocketIoClient client;
    SocketIoRecorder rec;
    bool ok = false;
};

TEST(SocketIoClient, JoinsTheNamespaceWithItsAuthAndEmitsWithAndWithoutAck) {
    PeerProcess server("sio-test-server.js", {"--auth-token", "secret"});
    auto options = LocalOptions(server.Port());
    options.auth = {{"token", "secret"}};
    Connected c(options);
    ASSERT_TRUE(c.ok);
    EXPECT_TRUE(c.client.Connected());
    std::string connectLine;
    ASSERT_TRUE(server.WaitForPrefix("CONNECT ", 2s, &connectLine));
    // The server prints namespace, socket id and auth, so this also proves that both sides hold
    // the same id.
    EXPECT_EQ(connectLine, "CONNECT /kelvora/ " + c.client.SocketId() + " {\"token\":\"secret\"}");

    // Emit wraps its payload as the single argument, so {"n":1} arrives as [{"n":1}]. EmitArgs
    // takes the argument list itself: its three elements arrive as three arguments, and an empty
    // array as none.
    EXPECT_TRUE(c.client.Emit("hello", {{"n", 1}}));
    std::optional<SocketIoAck> ack;
    EXPECT_TRUE(c.client.Emit("with-ack", {{"n", 2}}, {}, [&](const SocketIoAck& a) { ack = a; }));
    EXPECT_TRUE(c.client.EmitArgs("many", json::array({1, "two", json::array({3})})));
    EXPECT_TRUE(c.client.EmitArgs("none", json::array()));
    // Anything but an array is refused on the spot, which is why the server counts four events
    // below and not five.
    EXPECT_FALSE(c.client.EmitArgs("not-an-array", json{{"a", 1}}));
    ASSERT_TRUE(PumpUntil([&] { return ack.has_value(); }, 5s));
    EXPECT_TRUE(ack->ok);
    // The server acknowledges with the event and arguments it received, so the round trip is
    // checked in both directions.
    EXPECT_EQ(ack->args, json::parse(R"([{"ok":true,"event":"with-ack","args":[{"n":2}]}])"));
    ASSERT_TRUE(server.WaitForCount("EVENT ", 4, 2s));
    EXPECT_EQ(server.LinesWithPrefix("EVENT "),
              (std::vector<std::string>{R"(hello [{"n":1}])", R"(with-ack [{"n":2}])",
                                        R"(many [1,"two",[3]])", "none []"}));
    EXPECT_TRUE(c.rec.allOnMain);
}

TEST(SocketIoClient, RefusedNamespaceReportsTheServersErrorAndStaysDown) {
    PeerProcess server("sio-test-server.js", {"--auth-token", "secret"});
    auto options = LocalOptions(server.Port());
    options.auth = {{"token", "wrong"}};
    SocketIoClient client(options);
    SocketIoRecorder rec;
    rec.Attach(client);
    client.Connect();
    ASSERT_TRUE(PumpUntil([&] { return !rec.connectErrors.empty(); }, 5s));
    // The server's whole error object has to come through, with its data and not just the message.
    EXPECT_EQ(rec.connectErrors[0],
              json::parse(R"({"message":"unauthorized","data":{"reason":"bad token"}})"));
    PumpFor(600ms);  // longer than the back-off: no attempt of its own
    EXPECT_EQ(rec.connects, 0);
    // The transport worked and the server said no, so trying again is left to the caller.
    EXPECT_TRUE(rec.reconnectAttempts.empty());
    EXPECT_EQ(rec.connectErrors.size(), 1u);
    EXPECT_FALSE(client.Connected());
}

TEST(SocketIoClient, PushedEventsArriveOnTheMainThreadInOrder) {
    PeerProcess server("sio-test-server.js", {});
    Connected c(LocalOptions(server.Port()));
    ASSERT_TRUE(c.ok);
    std::vector<int> seq;
    bool onMain = true;
    std::vector<json> echoes;
    c.client.On("seq", [&](const SocketIoEvent& e) {
        // Once false it stays false, so a single delivery on another thread fails the test.
        onMain = onMain && MainThreadQueue::Main().IsMainThread();
        seq.push_back(e.args.at(0).at("i").get<int>());
    });
    c.client.On("echo", [&](const SocketIoEvent& e) { echoes.push_back(e.args); });
    // Non-ASCII text, nesting, a fraction, null and a second argument all have to return
    // unchanged.
    const json payload =
        json::parse(R"([{"text":"ünïcødé ✓","nested":{"list":[1,2.5,null,true]}},"second"])");
    c.client.EmitArgs("echo", payload);
    // Makes the server push 300 "seq" events numbered from 0; the loop below finds a gap, a repeat
    // or a swap by comparing each with its index.
    c.client.Emit("push-me", {{"event", "seq"}, {"count", 300}});
    // Sent without a handler registered for it: it must not disturb the events that have one.
    server.Send(Cmd({{"cmd", "push"}, {"event", "nobody-listens"}, {"args", {1}}}));
    ASSERT_TRUE(PumpUntil([&] { return seq.size() == 300 && echoes.size() == 1; }, 10s));
    for (int i = 0; i < 300; ++i) ASSERT_EQ(seq[i], i);
    EXPECT_EQ(echoes[0], payload);
    EXPECT_TRUE(onMain);
}

TEST(SocketIoClient, AcknowledgesServerEventsOnTheSameConnection) {
    PeerProcess server("sio-test-server.js", {});
    Connected c(LocalOptions(server.Port()));
    ASSERT_TRUE(c.ok);
    std::vector<SocketIoEvent> questions;
    // Keeps a copy of the event, so it can be acknowledged long after the handler has returned.
    c.client.On("question", [&](const SocketIoEvent& e) { questions.push_back(e); });
    server.Send(Cmd({{"cmd", "ask"}, {"event", "question"}, {"args", {{{"q", "ready?"}}}}}));
    ASSERT_TRUE(PumpUntil([&] { return questions.size() == 1; }, 5s));
    // Set because the server asked for an answer; Acknowledge needs it to name the question.
    ASSERT_TRUE(questions[0].ackId.has_value());
    EXPECT_EQ(questions[0].args, json::parse(R"([{"q":"ready?"}])"));
    c.client.Acknowledge(questions[0], json::array({{{"answer", "yes"}}}));
    std::string acked;
    ASSERT_TRUE(server.WaitForPrefix("ACKED ", 2s, &acked));
    EXPECT_EQ(acked, R"(ACKED [{"answer":"yes"}])");

    // An answer that outlived its connection goes nowhere.
    server.Send(Cmd({{"cmd", "ask"}, {"event", "question"}, {"args", {2}}}));
    ASSERT_TRUE(PumpUntil([&] { return questions.size() == 2; }, 5s));
    server.Send(Cmd({{"cmd", "drop"}}));
    // The second connect shows that the client has rejoined, so the late answer below has a live
    // connection it could wrongly go out on.
    ASSERT_TRUE(PumpUntil([&] { return c.rec.connects == 2; }, 5s));
    c.client.Acknowledge(questions[1], json::array({"late"}));
    PumpFor(200ms);
    // Still only the first answer, after 200 ms in which a second could have been printed.
    EXPECT_EQ(server.LinesWithPrefix("ACKED ").size(), 1u);
}

TEST(SocketIoClient, ServerSideDisconnectIsFinalUntilConnectIsCalled) {
    PeerProcess server("sio-test-server.js", {});
    Connected c(LocalOptions(server.Port()));
    ASSERT_TRUE(c.ok);
    server.Send(Cmd({{"cmd", "disconnect"}}));
    ASSERT_TRUE(PumpUntil([&] { return !c.rec.disconnects.empty(); }, 5s));
    EXPECT_EQ(c.rec.disconnects[0], Reason::ServerDisconnect);
    EXPECT_STREQ(Name(c.rec.disconnects[0]), "io server disconnect");
    EXPECT_FALSE(c.client.Connected());
    // Longer than the back-off used here, so an automatic attempt would have shown up.
    PumpFor(600ms);
    EXPECT_TRUE(c.rec.reconnectAttempts.empty());
    EXPECT_EQ(c.rec.connects, 1);

    c.client.Connect();
    ASSERT_TRUE(PumpUntil([&] { return c.rec.connects == 2; }, 5s));
    EXPECT_TRUE(c.rec.reconnects.empty());  // asked for, not a recovery
}

TEST(SocketIoClient, ClientDisconnectTellsTheServerAndKeepsBufferedEmitsForTheNextConnect) {
    PeerProcess server("sio-test-server.js", {});
    auto options = LocalOptions(server.Port());
    // Small enough for the test to fill the buffer with a handful of emits.
    options.maxBufferedEmits = 3;
    Connected c(options);
    ASSERT_TRUE(c.ok);
    c.client.Disconnect();
    EXPECT_FALSE(c.client.Connected());
    ASSERT_TRUE(PumpUntil([&] { return !c.rec.disconnects.empty(); }, 5s));
    EXPECT_EQ(c.rec.disconnects[0], Reason::ClientDisconnect);
    EXPECT_TRUE(server.WaitForPrefix("DISCONNECT /kelvora/ client namespace disconnect", 2s));

    std::map<std::string, SocketIoAck> acks;
    auto record = [&](const std::string& name) {
        // The name is captured by value, as the parameter is gone when the callback runs; `acks`
        // is captured by reference and outlives it.
        return [&, name](const SocketIoAck& a) { acks[name] = a; };
    };
    // Refuse returns false and takes no place in the buffer.
    EXPECT_FALSE(c.client.Emit("refused", 1, {WhenDisconnected::Refuse}));
    // The buffer's count runs: "kept" 1, "kept-with-ack" 2, "expires" 3, which is full. The
    // timeout of "expires" brings it back to 2, "fills" makes it 3 again, and "overflow" finds no
    // room.
    EXPECT_TRUE(c.client.Emit("kept", 1));
    EXPECT_TRUE(c.client.Emit("kept-with-ack", 2, {}, record("kept-with-ack")));
    EXPECT_TRUE(c.client.Emit("expires", 3, {WhenDisconnected::Buffer, 100ms}, record("expires")));
    ASSERT_TRUE(PumpUntil([&] { return acks.count("expires"); }, 2s));
    EXPECT_EQ(acks["expires"].error, "timeout");  // and out of the buffer
    EXPECT_TRUE(c.client.Emit("fills", 4));
    c.client.Emit("overflow", 5, {}, record("overflow"));
    ASSERT_TRUE(PumpUntil([&] { return acks.count("overflow"); }, 2s));
    EXPECT_EQ(acks["overflow"].error, "buffer full");
    PumpFor(300ms);
    EXPECT_TRUE(c.rec.reconnectAttempts.empty());
    // None of the emits made so far may have reached the server.
    EXPECT_TRUE(server.LinesWithPrefix("EVENT ").empty());

    c.client.Connect();
    ASSERT_TRUE(PumpUntil([&] { return acks.count("kept-with-ack"); }, 5s));
    EXPECT_TRUE(acks["kept-with-ack"].ok);
    ASSERT_TRUE(server.WaitForCount("EVENT ", 3, 2s));
    // Waiting for three lines would not reveal a fourth, so a stray event gets time to arrive
    // before the exact comparison.
    PumpFor(100ms);
    EXPECT_EQ(server.LinesWithPrefix("EVENT "),
              (std::vector<std::string>{"kept [1]", "kept-with-ack [2]", "fills [4]"}));
}

TEST(SocketIoClient, GivesUpAfterItsLastReconnectionAttempt) {
    // Nothing listens there, so each try fails with a refused connection.
    auto options = LocalOptions(nettest::ClosedLoopbackPort());
    options.maxReconnectAttempts = 2;
    SocketIoClient client(options);
    SocketIoRecorder rec;
    bool gaveUp = false;
    rec.Attach(client);
    client.OnReconnectFailed([&] { gaveUp = true; });
    client.Connect();
    ASSERT_TRUE(PumpUntil([&] { return gaveUp; }, 5s));
    EXPECT_EQ(rec.reconnectAttempts, (std::vector<int>{1, 2}));
    EXPECT_EQ(rec.connectErrors.size(), 3u);  // the first try and both attempts
    EXPECT_NE(rec.connectErrors[0]["message"].get<std::string>().find("Connection refused"),
              std::string::npos);
    // Would give a third attempt time to start.
    PumpFor(300ms);
    EXPECT_EQ(rec.reconnectAttempts.size(), 2u);
}

TEST(SocketIoClient, LostConnectionFailsUnansweredAcksAndRejoins) {
    PeerProcess server("sio-test-server.js", {});
    Connected c(LocalOptions(server.Port()));
    ASSERT_TRUE(c.ok);
    std::string firstId = c.client.SocketId();
    std::optional<SocketIoAck> unanswered, timedOut;
    // The server never answers "ignore". This one has no time limit, so only the loss of the
    // connection can end its wait.
    c.client.Emit("ignore", 1, {}, [&](const SocketIoAck& a) { unanswered = a; });
    // Same event with a limit of its own: it must expire alone, while the emit above goes on
    // waiting.
    c.client.Emit("ignore", 2, {WhenDisconnected::Buffer, 150ms},
                  [&](const SocketIoAck& a) { timedOut = a; });
    ASSERT_TRUE(PumpUntil([&] { return timedOut.has_value(); }, 5s));
    EXPECT_FALSE(timedOut->ok);
    EXPECT_EQ(timedOut->error, "timeout");
    EXPECT_FALSE(unanswered.has_value());

    // Makes the server cut the connection without a goodbye, which the client reports as
    // TransportClose.
    c.client.Emit("drop-me", json::object());
    ASSERT_TRUE(PumpUntil([&] { return unanswered.has_value() && c.rec.connects == 2; }, 5s));
    // The error differs from "timeout", so a caller can tell a lost connection from a slow server.
    EXPECT_EQ(unanswered->error, "disconnected");
    ASSERT_EQ(c.rec.disconnects.size(), 1u);
    EXPECT_EQ(c.rec.disconnects[0], Reason::TransportClose);
    EXPECT_EQ(c.rec.reconnectAttempts, std::vector<int>{1});
    EXPECT_EQ(c.rec.reconnects, std::vector<int>{1});
    // Rejoining opens a new session, and the server gives it a new id.
    EXPECT_NE(c.client.SocketId(), firstId);
    EXPECT_TRUE(server.WaitForCount("CONNECT /kelvora/ ", 2, 2s));
}

// Waiting for an answer costs the processor nothing: the network thread sleeps in its poll of
// the socket, the waiting thread on the queue. An answer that takes half a second (an ack that
// times out, the server never answering) is waited for with the process's processor time, every
// thread's, well below what one spinning thread would burn meanwhile.
TEST(SocketIoClient, WaitingForAnAnswerUsesNoProcessorTime) {
    PeerProcess server("sio-test-server.js", {});
    Connected c(LocalOptions(server.Port()));
    ASSERT_TRUE(c.ok);
    // This clock adds up all threads of this process; the server is a child process and is not
    // counted.
    auto cpuSeconds = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    };
    std::optional<SocketIoAck> answer;
    const double before = cpuSeconds();
    // The connection is up, so Refuse does not come into play; the 500 ms limit sets the length of
    // the wait.
    c.client.Emit("ignore", 1, {WhenDisconnected::Refuse, 500ms}, [&](const SocketIoAck& a) { answer = a; });
    // PumpUntil would wake every millisecond and blur the measurement, so the loop below blocks in
    // WaitForJob and drains only when that returns true.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!answer && MainThreadQueue::Main().WaitForJob(deadline)) MainThreadQueue::Main().Drain();
    const double used = cpuSeconds() - before;
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->error, "timeout");
    // A thread that spun through the half second would use about 0.5 s, five times the limit.
    EXPECT_LT(used, 0.1) << "processor seconds over a 0.5 s wait";
}

TEST(SocketIoClient, KilledServerIsRejoinedWithinTheBackOffAfterItsRestart) {
    PeerProcess server("sio-test-server.js", {});
    auto options = LocalOptions(server.Port());
    Connected c(options);
    ASSERT_TRUE(c.ok);
    ASSERT_TRUE(server.WaitForPrefix("CONNECT ", 2s));  // the server may tell it after the client knows
    // The kernel closes the dead server's sockets, so the client learns of the loss at once and
    // not through missing pings.
    server.Kill();
    ASSERT_TRUE(PumpUntil([&] { return !c.rec.disconnects.empty(); }, 5s));
    EXPECT_EQ(c.rec.disconnects[0], Reason::TransportClose);

    // While the server is down: kept emits wait, refused ones say so at once.
    EXPECT_FALSE(c.client.Emit("refused", 0, {WhenDisconnected::Refuse}));
    // Goes into the buffer while there is no connection; its ack can only come from the restarted
    // server.
    std::optional<SocketIoAck> ack;
    c.client.Emit("while-down", {{"n", 1}}, {}, [&](const SocketIoAck& a) { ack = a; });
    PumpFor(700ms);  // several failed attempts
    EXPECT_GE(c.rec.reconnectAttempts.size(), 2u);
    EXPECT_GE(c.rec.connectErrors.size(), 2u);

    // Comes back on the same port, so the address in the client's options still holds.
    server.Start();
    // Start returns only after the LISTENING line was read, so the clock begins with a server that
    // can be reached.
    auto restarted = std::chrono::steady_clock::now();
    ASSERT_TRUE(PumpUntil([&] { return c.rec.connects == 2 && ack.has_value(); }, 5s));
    // The longest wait is the cap plus its spread; add the time an attempt takes.
    EXPECT_LT(std::chrono::steady_clock::now() - restarted, 600ms + 400ms);
    EXPECT_TRUE(ack->ok);
    EXPECT_EQ(c.rec.reconnects.size(), 1u);
    // A reconnect reports the number of the attempt that succeeded, which is the last one
    // announced.
    EXPECT_EQ(c.rec.reconnects[0], c.rec.reconnectAttempts.back());
    EXPECT_TRUE(server.WaitForCount("CONNECT /kelvora/ ", 2, 2s));  // both runs' lines
    ASSERT_TRUE(server.WaitForCount("EVENT ", 1, 2s));
    EXPECT_EQ(server.LinesWithPrefix("EVENT "), std::vector<std::string>{R"(while-down [{"n":1}])"});
}

TEST(SocketIoClient, StoppedPingsAreNoticedWithinIntervalPlusTimeout) {
    // The server stops pinging, or hangs altogether (SIGSTOP); either way no ping comes.
    for (bool hang : {false, true}) {
        SCOPED_TRACE(hang ? "hung server" : "stalled pings");
        // Gives a limit of 200 + 300 = 500 ms without a ping.
        PeerProcess server("sio-test-server.js", {"--ping-interval", "200", "--ping-timeout", "300"});
        Connected c(LocalOptions(server.Port()));
        ASSERT_TRUE(c.ok);
        // Pings fall due at about 200 and 400 ms, within this wait.
        PumpFor(450ms);  // a couple of pings answered: the connection holds meanwhile
        EXPECT_TRUE(c.rec.disconnects.empty());
        // A stopped process keeps its sockets open, so the client gets no close, only silence. The
        // stalled server still runs and merely stops pinging.
        if (hang) {
            server.Pause();
        } else {
            server.Send(Cmd({{"cmd", "stall"}}));
            // Confirms that the stall is in force before the clock starts.
            ASSERT_TRUE(server.WaitForPrefix("DONE stall", 2s));
        }
        auto stalled = std::chrono::steady_clock::now();
        ASSERT_TRUE(PumpUntil([&] { return !c.rec.disconnects.empty(); }, 3s));
        auto noticed = std::chrono::steady_clock::now() - stalled;
        EXPECT_EQ(c.rec.disconnects[0], Reason::PingTimeout);
        // The last ping came before `stalled` was taken, so the client's 500 ms were already
        // running; 150 ms are added for scheduling.
        EXPECT_LE(noticed, 500ms + 150ms);  // interval + timeout after the last ping, and slack
        // A stopped server cannot answer the client's new handshake.
        if (hang) server.Resume();
        ASSERT_TRUE(PumpUntil([&] { return c.rec.connects == 2; }, 5s));
    }
}

TEST(SocketIoClient, MalformedPacketsAreDroppedAndTheSessionGoesOn) {
    PeerProcess server("sio-test-server.js", {});
    // Set up before the client, so that it catches the log lines of the whole session.
    LogCapture log;
    Connected c(LocalOptions(server.Port()));
    ASSERT_TRUE(c.ok);
    std::vector<json> received;
    c.client.On("ok", [&](const SocketIoEvent& e) { received.push_back(e.args); });
    // Stands for a faulty handler: its exception has to be logged and must not end the session or
    // block the event that follows.
    c.client.On("throws", [&](const SocketIoEvent&) -> void { throw std::runtime_error("handler fault"); });
    // The first digit is the Engine.IO type, with 4 for a message, and the second the Socket.IO
    // type, such as 2 for an event or 3 for an ack. The last two frames are well formed. Frames
    // are handled in order, so once "still here" arrives, the ones before it have been dealt with.
    const json frames = json::array({
        "",                                                          // empty frame
        "9",                                                         // unknown Engine.IO type
        "5",                                                         // upgrade, out of place
        "4",                                                         // empty Socket.IO packet
        "47[\"x\"]",                                                 // unknown Socket.IO type
        "42/kelvora/,[\"ok\"",                                       // payload not JSON
        "42/kelvora/,{\"ok\":1}",                                    // event payload not an array
        "42/kelvora/,[17]",                                          // event name not a string
        "43/kelvora/,[1]",                                           // ack without id
        "43/kelvora/,99[1]",                                         // ack nobody waits for
        "45/kelvora/,1-[\"ok\",{\"_placeholder\":true,\"num\":0}]",  // binary event
        "42/other,[\"ok\",\"wrong namespace\"]",
        "40/kelvora/,{\"sid\":\"again\"}",  // second CONNECT
        "42/kelvora/,[\"throws\"]",
        "42/kelvora/,[\"ok\",\"still here\"]",
    });
    server.Send(Cmd({{"cmd", "raw"}, {"frames", frames}}));
    // Exactly one: neither the broken "ok" frames nor the one for another namespace may reach the
    // handler.
    ASSERT_TRUE(PumpUntil([&] { return received.size() == 1; }, 5s));
    EXPECT_EQ(received[0], json::array({"still here"}));
    EXPECT_TRUE(c.rec.disconnects.empty());
    EXPECT_TRUE(c.client.Connected());
    EXPECT_TRUE(log.ContainsSubstring("Socket.IO: malformed packet dropped: payload is not JSON"));
    EXPECT_TRUE(
        log.ContainsSubstring("Socket.IO: malformed packet dropped: binary packets are not supported"));
    EXPECT_TRUE(log.ContainsSubstring("Socket.IO: unknown Engine.IO packet type dropped"));
    EXPECT_TRUE(log.ContainsSubstring("Socket.IO event handler threw: handler fault"));

    // The session still works both ways.
    std::optional<SocketIoAck> ack;
    // An acknowledged emit uses sending and receiving at once, so one round trip covers both.
    c.client.Emit("after", 1, {}, [&](const SocketIoAck& a) { ack = a; });
    ASSERT_TRUE(PumpUntil([&] { return ack.has_value(); }, 5s));
    EXPECT_TRUE(ack->ok);
}

TEST(SocketIoClient, FrameOverTheLimitClosesTheConnectionAndItComesBack) {
    PeerProcess server("sio-test-server.js", {});
    auto options = LocalOptions(server.Port());
    // The frame sent below carries 5000 characters of text, well over this limit.
    options.maxFrameBytes = 2000;
    Connected c(options);
    ASSERT_TRUE(c.ok);
    server.Send(
        Cmd({{"cmd", "raw"}, {"frames", {"42/kelvora/,[\"ok\",\"" + std::string(5000, 'x') + "\"]"}}}));
    ASSERT_TRUE(PumpUntil([&] { return !c.rec.disconnects.empty(); }, 5s));
    // Unlike a malformed packet, which is just dropped, an oversized frame costs the connection.
    EXPECT_EQ(c.rec.disconnects[0], Reason::TransportError);
    ASSERT_TRUE(PumpUntil([&] { return c.rec.connects == 2; }, 5s));
}

TEST(SocketIoClient, SpeaksTheWireFormatFrameByFrame) {
    // A bare WebSocket peer plays the server, so every frame is seen exactly as sent.
    PeerProcess peer("ws-peer.js", {});
    auto options = LocalOptions(peer.Port());
    options.auth = {{"token", "t"}};
    SocketIoClient client(options);
    SocketIoRecorder rec;
    rec.Attach(client);
    client.Connect();
    ASSERT_TRUE(peer.WaitForPrefix("OPEN /socket.io/?EIO=4&transport=websocket", 5s));
    // The open packet. The client sends its namespace join only after it, which is the first TEXT
    // line waited for next.
    peer.Send(Cmd(
        {{"send",
          R"(0{"sid":"eio","upgrades":[],"pingInterval":5000,"pingTimeout":5000,"maxPayload":1000000})"}}));
    ASSERT_TRUE(peer.WaitForPrefix("TEXT ", 2s));
    // Accepts the join; only now does the client count as connected, with the id given here.
    peer.Send(Cmd({{"send", R"(40/kelvora/,{"sid":"abc"})"}}));
    ASSERT_TRUE(PumpUntil([&] { return rec.connects == 1; }, 2s));
    EXPECT_EQ(client.SocketId(), "abc");

    std::optional<SocketIoAck> ack;
    // Wants an ack and so carries the first id, 0, in its frame. The "plain" emit below has no
    // callback and carries no id.
    client.Emit("hello", {{"n", 1}}, {}, [&](const SocketIoAck& a) { ack = a; });
    client.Emit("plain", "x");
    // An Engine.IO ping, which the client has to answer with "3".
    peer.Send(Cmd({{"send", "2"}}));
    // The four are the join, the two events and the pong.
    ASSERT_TRUE(peer.WaitForCount("TEXT ", 4, 2s));
    // Answers id 0, so the callback of "hello" runs with the array that follows the id.
    peer.Send(Cmd({{"send", R"(43/kelvora/,0[{"ok":true}])"}}));
    ASSERT_TRUE(PumpUntil([&] { return ack.has_value(); }, 2s));
    EXPECT_EQ(ack->args, json::parse(R"([{"ok":true}])"));
    // Leaves the namespace with a "41" frame before the socket is closed, which makes it the last
    // frame in the list below.
    client.Stop();
    ASSERT_TRUE(peer.WaitForPrefix("CLOSE ", 2s));

    std::vector<std::string> sent;
    // The peer prints each frame as a JSON string, so parsing gives back the text exactly as sent.
    for (const auto& t : peer.LinesWithPrefix("TEXT ")) sent.push_back(json::parse(t).get<std::string>());
    EXPECT_EQ(sent,
              (std::vector<std::string>{R"(40/kelvora/,{"token":"t"})", R"(42/kelvora/,0["hello",{"n":1}])",
                                        R"(42/kelvora/,["plain","x"])", "3", "41/kelvora/,"}));
}

TEST(SocketIoClient, BrokenHandshakesFailTheAttemptAndRetry) {
    struct Case {
        std::string firstFrame;
        std::string error;
    };
    // In turn: a namespace reply where the open packet is due, an open packet whose interval is a
    // string, and one that is not JSON.
    const Case cases[] = {
        {R"(40/kelvora/,{"sid":"x"})", "the server did not open the session"},
        {R"(0{"sid":"x","pingInterval":"soon"})", "malformed open packet"},
        {"0not json", "malformed open packet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstFrame);
        // A fresh peer for each case, so its lines hold only that case's connection.
        PeerProcess peer("ws-peer.js", {});
        SocketIoClient client(LocalOptions(peer.Port()));
        SocketIoRecorder rec;
        rec.Attach(client);
        client.Connect();
        ASSERT_TRUE(peer.WaitForPrefix("OPEN", 5s));
        peer.Send(Cmd({{"send", c.firstFrame}}));
        ASSERT_TRUE(PumpUntil([&] { return !rec.connectErrors.empty(); }, 2s));
        EXPECT_EQ(rec.connectErrors[0], json({{"message", c.error}}));
        ASSERT_TRUE(peer.WaitForPrefix("CLOSE", 2s));  // the client hung up
        EXPECT_EQ(rec.connects, 0);
        // A broken handshake is retried, in contrast to a namespace refusal, which is final.
        ASSERT_TRUE(PumpUntil([&] { return !rec.reconnectAttempts.empty(); }, 2s));
    }
}

TEST(SocketIoClient, UnansweredHandshakeTimesOut) {
    PeerProcess peer("ws-peer.js", {});  // accepts the websocket, never opens the session
    auto options = LocalOptions(peer.Port());
    // The WebSocket opens without trouble, so the limit has to cover the wait for the session too
    // and not just the connection.
    options.connectTimeout = 300ms;
    // Leaves the timeout as the only event; the pumping at the end checks that no attempt follows.
    options.reconnect = false;
    SocketIoClient client(options);
    SocketIoRecorder rec;
    rec.Attach(client);
    client.Connect();
    ASSERT_TRUE(PumpUntil([&] { return !rec.connectErrors.empty(); }, 3s));
    EXPECT_EQ(rec.connectErrors[0], json({{"message", "connect timeout"}}));
    PumpFor(300ms);
    EXPECT_TRUE(rec.reconnectAttempts.empty());
}

TEST(SocketIoClient, StopEndsEverythingAndNothingIsDeliveredAfterIt) {
    PeerProcess server("sio-test-server.js", {});
    // On the heap so that the client can be destroyed at a chosen point, while the server and the
    // captured counters still exist.
    auto c = std::make_unique<Connected>(LocalOptions(server.Port()));
    ASSERT_TRUE(c->ok);
    int seen = 0;
    bool ackCalled = false;
    c->client.On("seq", [&](const SocketIoEvent&) { ++seen; });
    c->client.Emit("push-me", {{"event", "seq"}, {"count", 500}});
    c->client.Emit("ignore", 0, {}, [&](const SocketIoAck&) { ackCalled = true; });
    ASSERT_TRUE(PumpUntil([&] { return seen > 0; }, 5s));
    // Sleeps without draining, so more events can pile up in the queue for Stop to discard.
    std::this_thread::sleep_for(50ms);
    c->client.Stop();
    // Taken right after Stop: whatever was still queued then must not raise the count.
    int atStop = seen;
    EXPECT_FALSE(c->client.Connected());
    EXPECT_FALSE(c->client.Emit("after-stop", 1));
    // Connecting again after Stop is tried as well, and the pumping that follows gives any
    // leftover delivery its chance.
    c->client.Connect();
    PumpFor(200ms);
    EXPECT_EQ(seen, atStop);
    // Stop drops an open ack without calling it, whereas a lost connection fails it with
    // "disconnected".
    EXPECT_FALSE(ackCalled);
    // Stop reports no disconnect to the handlers, yet the server is still told, as the next line
    // checks.
    EXPECT_TRUE(c->rec.disconnects.empty());
    EXPECT_TRUE(server.WaitForPrefix("DISCONNECT /kelvora/ client namespace disconnect", 2s));
    c.reset();
}

TEST(SocketIoClient, OtherEnginePathAndNamespaceAndTls) {
    testkit::TempDir dir;
    auto cert = nettest::TestCertificate::Create(dir.Path());
    // The other reading of the game's address: engine path "/kelvora/", default namespace.
    PeerProcess server("sio-test-server.js", {"--path", "/kelvora/", "--namespace", "/", "--tls-cert",
                                              cert.certFile, "--tls-key", cert.keyFile});
    // The namespace passed here is "/"; URL, engine path and CA file are then replaced to match
    // the server's arguments.
    auto options = LocalOptions(server.Port(), "/");
    options.url = "https://127.0.0.1:" + std::to_string(server.Port()) + "/";
    options.enginePath = "/kelvora/";
    options.caFile = cert.certFile;
    Connected c(options);
    ASSERT_TRUE(c.ok);
    EXPECT_TRUE(server.WaitForPrefix("CONNECT / ", 2s));

    // The server stays the same and only the CA file goes, so the failure below can come only from
    // verifying the certificate.
    options.caFile.clear();  // the system store does not know this server
    // One failed attempt is enough here, so no retries are wanted.
    options.reconnect = false;
    SocketIoClient untrusted(options);
    SocketIoRecorder rec;
    rec.Attach(untrusted);
    untrusted.Connect();
    ASSERT_TRUE(PumpUntil([&] { return !rec.connectErrors.empty(); }, 5s));
    EXPECT_NE(rec.connectErrors[0]["message"].get<std::string>().find("certificate verify failed"),
              std::string::npos)
        << rec.connectErrors[0];
    EXPECT_EQ(rec.connects, 0);
}

}  // namespace
}  // namespace engine
