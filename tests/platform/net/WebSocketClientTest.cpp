/*
 * Drives WebSocketClient against a ws-peer.js process on loopback, over plain and TLS connections.
 * A Recorder supplies the client's handlers and stores what they report; the tests pump the main
 * thread until the expected event is recorded, and some also check the lines the peer prints. The
 * last test needs no peer: it runs tasks and timers on the client's own thread. Recorders are
 * declared before their clients, so they are destroyed after them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "platform/net/WebSocketClient.h"
#include "platform/threads/MainThreadQueue.h"
#include "tests/platform/net/NetTestKit.h"
#include "tests/platform/net/PeerProcess.h"
#include "tests/platform/net/TestCertificate.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using nettest::PeerProcess;
using nettest::PumpUntil;

// What the client reported, in order, as the main thread saw it.
struct Recorder {
    int opens = 0;
    std::vector<std::string> texts;
    std::vector<std::size_t> binaries;
    std::optional<WebSocketClose> closed;
    bool allOnMain = true;

    // The handlers capture this, so the Recorder must stay in place and outlive the client that
    // holds them. allOnMain can only go from true to false, so a single call on another thread is
    // remembered to the end of the test.
    WebSocketClient::Handlers Handlers() {
        auto onMain = [this] { allOnMain = allOnMain && MainThreadQueue::Main().IsMainThread(); };
        return {[this, onMain] {
                    onMain();
                    ++opens;
                },
                [this, onMain](const std::string& t) {
                    onMain();
                    texts.push_back(t);
                },
                [this, onMain](std::size_t n) {
                    onMain();
                    binaries.push_back(n);
                },
                [this, onMain](const WebSocketClose& c) {
                    onMain();
                    closed = c;
                }};
    }
};

std::string WsUrl(const PeerProcess& peer, const std::string& scheme = "ws") {
    return scheme + "://127.0.0.1:" + std::to_string(peer.Port()) + "/socket.io/?EIO=4&transport=websocket";
}

TEST(WebSocketClient, ExchangesTextFramesAndClosesOnRequest) {
    PeerProcess peer("ws-peer.js", {"--echo"});
    Recorder rec;
    WebSocketClient ws({}, rec.Handlers());
    ASSERT_TRUE(ws.Connect(WsUrl(peer)));
    ASSERT_TRUE(PumpUntil([&] { return rec.opens == 1; }, 5s));
    EXPECT_TRUE(ws.IsOpen());
    EXPECT_TRUE(peer.WaitForPrefix("OPEN /socket.io/?EIO=4&transport=websocket", 2s));

    // Sent in one burst without waiting for echoes, so the checks below cover order as well as
    // count.
    for (int i = 0; i < 20; ++i) ws.SendText("frame " + std::to_string(i));
    ASSERT_TRUE(PumpUntil([&] { return rec.texts.size() == 20; }, 5s));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(rec.texts[i], "frame " + std::to_string(i));

    ws.Close(1000, "done");
    ASSERT_TRUE(PumpUntil([&] { return rec.closed.has_value(); }, 5s));
    EXPECT_TRUE(rec.closed->requested);
    EXPECT_TRUE(rec.closed->wasOpen);
    EXPECT_TRUE(rec.closed->error.empty()) << rec.closed->error;
    // The peer's own output shows that code and reason travelled over the connection.
    EXPECT_TRUE(peer.WaitForPrefix("CLOSE 1000 done", 2s));
    EXPECT_FALSE(ws.IsOpen());
    EXPECT_TRUE(rec.allOnMain);
}

TEST(WebSocketClient, ReportsHowThePeerEndedTheConnection) {
    PeerProcess peer("ws-peer.js", {});
    struct Case {
        std::string command;
        int code;
        std::string reason;
        std::string errorFragment;
    };
    // Code 0 marks the endings where the peer gave no close code of its own; those must carry an
    // error text instead. An empty errorFragment asks for an empty error.
    const Case cases[] = {
        {R"({"close": 4000, "reason": "bye"})", 4000, "bye", ""},
        {R"({"terminate": true})", 0, "", "read"},
        // Larger than the client's limit: the client refuses the message and closes (1009).
        {R"({"big": 5000})", 0, "", "limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Recorder rec;
        WebSocketClient::Options options;
        // Lies below the 5000 of the third case, so that message goes over the limit.
        options.maxMessageBytes = 4096;
        WebSocketClient ws(options, rec.Handlers());
        // One peer serves all the cases, so lines from an earlier connection must go, or the wait
        // for OPEN below would match an old one.
        peer.ClearLines();
        ws.Connect(WsUrl(peer));
        ASSERT_TRUE(PumpUntil([&] { return rec.opens == 1; }, 5s));
        // The client can see the connection open before the peer has reported it; a command sent
        // too early might find no connection to act on.
        ASSERT_TRUE(peer.WaitForPrefix("OPEN", 2s));
        peer.Send(c.command);
        ASSERT_TRUE(PumpUntil([&] { return rec.closed.has_value(); }, 5s));
        EXPECT_FALSE(rec.closed->requested);
        EXPECT_TRUE(rec.closed->wasOpen);
        EXPECT_EQ(rec.closed->code, c.code);
        EXPECT_EQ(rec.closed->reason, c.reason);
        if (c.errorFragment.empty())
            EXPECT_EQ(rec.closed->error, "");
        else
            EXPECT_NE(rec.closed->error.find(c.errorFragment), std::string::npos) << rec.closed->error;
        EXPECT_TRUE(rec.texts.empty());
    }
}

TEST(WebSocketClient, BinaryFramesAreCountedNotHandedOver) {
    PeerProcess peer("ws-peer.js", {});
    Recorder rec;
    WebSocketClient ws({}, rec.Handlers());
    ws.Connect(WsUrl(peer));
    ASSERT_TRUE(PumpUntil([&] { return rec.opens == 1; }, 5s));
    ASSERT_TRUE(peer.WaitForPrefix("OPEN", 2s));
    // The text frame follows the binary one on the same connection, so once the text has arrived
    // the binary frame must have been dealt with too. That spares a separate wait for it.
    peer.Send(R"({"binary": 12})");
    peer.Send(R"({"send": "after"})");
    ASSERT_TRUE(PumpUntil([&] { return rec.texts.size() == 1; }, 5s));
    // The handler gets the size of the frame, 12, and not its bytes.
    EXPECT_EQ(rec.binaries, std::vector<std::size_t>{12});
    EXPECT_EQ(rec.texts[0], "after");
}

TEST(WebSocketClient, FailedConnectionsReportWhyAndNeverOpen) {
    testkit::TempDir dir;
    auto cert = nettest::TestCertificate::Create(dir.Path());
    auto otherName = nettest::TestCertificate::Create(dir.Path(), "other", "DNS:other.example");
    PeerProcess tlsPeer("ws-peer.js", {"--echo", "--tls-cert", cert.certFile, "--tls-key", cert.keyFile});
    PeerProcess otherPeer("ws-peer.js", {"--tls-cert", otherName.certFile, "--tls-key", otherName.keyFile});
    struct Case {
        std::string url;
        std::string caFile;
        std::string errorFragment;
    };
    const Case cases[] = {
        {"ws://127.0.0.1:" + std::to_string(nettest::ClosedLoopbackPort()) + "/", "",
         "connect: Connection refused"},
        // The self-signed server against the system store: verification stays on.
        {WsUrl(tlsPeer, "wss"), "", "certificate verify failed"},
        // Trusted, but the name asked for is not the one the certificate is for.
        {WsUrl(otherPeer, "wss"), otherName.certFile, "certificate verify failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        Recorder rec;
        WebSocketClient::Options options;
        options.caFile = c.caFile;
        WebSocketClient ws(options, rec.Handlers());
        ws.Connect(c.url);
        ASSERT_TRUE(PumpUntil([&] { return rec.closed.has_value(); }, 5s));
        EXPECT_EQ(rec.opens, 0);
        EXPECT_FALSE(rec.closed->wasOpen);
        EXPECT_NE(rec.closed->error.find(c.errorFragment), std::string::npos) << rec.closed->error;
    }

    // The counterpart to the refusals: the same server is accepted once its certificate is the CA
    // file, so the second case above failed over trust and not because the server was unable to
    // talk TLS.
    Recorder rec;
    WebSocketClient::Options trusted;
    trusted.caFile = cert.certFile;
    WebSocketClient ws(trusted, rec.Handlers());
    ws.Connect(WsUrl(tlsPeer, "wss"));
    ASSERT_TRUE(PumpUntil([&] { return rec.opens == 1; }, 5s));
    ws.SendText("secure");
    ASSERT_TRUE(PumpUntil([&] { return rec.texts.size() == 1; }, 5s));
    EXPECT_EQ(rec.texts[0], "secure");
}

TEST(WebSocketClient, RefusesAddressesItCannotUse) {
    Recorder rec;
    WebSocketClient ws({}, rec.Handlers());
    // In order: empty, a foreign scheme, no host, a port above 65535, a space in the host, no
    // scheme.
    for (const char* url :
         {"", "ftp://127.0.0.1/", "ws://", "ws://127.0.0.1:99999/", "ws://a b/", "127.0.0.1:80"})
        EXPECT_FALSE(ws.Connect(url)) << url;
    // Gives a queued close report the chance to arrive. A refusal told by the return value must
    // not be reported a second time through the handler.
    nettest::PumpFor(20ms);
    EXPECT_FALSE(rec.closed.has_value());
}

TEST(WebSocketClient, StopJoinsAndNothingIsDeliveredAfterIt) {
    PeerProcess peer("ws-peer.js", {"--echo"});
    Recorder rec;
    auto ws = std::make_unique<WebSocketClient>(WebSocketClient::Options{}, rec.Handlers());
    ws->Connect(WsUrl(peer));
    ASSERT_TRUE(PumpUntil([&] { return rec.opens == 1; }, 5s));
    for (int i = 0; i < 200; ++i) ws->SendText("x");
    // Waits for the first echo only, so that others can still be under way when Stop is called.
    PumpUntil([&] { return !rec.texts.empty(); }, 5s);
    std::this_thread::sleep_for(50ms);  // echoes are queued for the main thread by now
    ws->Stop();
    // Counted right after Stop, while echoes may still wait in the main thread's queue. The pump
    // below would hand them over, with the client already destroyed, if Stop had not cut them off.
    std::size_t seen = rec.texts.size();
    ws.reset();
    nettest::PumpFor(50ms);
    EXPECT_EQ(rec.texts.size(), seen);
    // Stopping is not reported as a close, unlike a call to Close.
    EXPECT_FALSE(rec.closed.has_value());
    EXPECT_TRUE(peer.WaitForPrefix("CLOSE 1000", 2s));  // it said goodbye
}

TEST(WebSocketClient, NetworkThreadTimersRunInOrderUnlessCancelled) {
    WebSocketClient::Options options;
    options.delivery = WebSocketClient::Delivery::NetworkThread;
    // No handlers and no Connect: posted tasks and timers work without a connection.
    WebSocketClient ws(options, {});
    std::mutex m;
    std::vector<int> fired;
    std::atomic<bool> onNetworkThread{true};
    auto record = [&](int n) {
        return [&, n] {
            onNetworkThread = onNetworkThread && ws.IsNetworkThread();
            std::lock_guard lock(m);
            fired.push_back(n);
        };
    };
    // The start order 3, 1, 2 differs from the due order, so the result shows that the delay
    // decides. With 2 cancelled and 0 posted without delay, 0, 1, 3 remains.
    ws.RunAfter(60ms, record(3));
    ws.RunAfter(20ms, record(1));
    auto cancelled = ws.RunAfter(40ms, record(2));
    ws.CancelTimer(cancelled);
    ws.Post(record(0));
    ws.RunAfter(5s, record(9));  // still waiting at Stop: never runs
    std::this_thread::sleep_for(150ms);
    // Must come before the end of the scope: m, fired and onNetworkThread are declared after ws
    // and so destroyed before it, while the tasks refer to them. It also lets fired be read below
    // without the lock.
    ws.Stop();
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 3}));
    EXPECT_TRUE(onNetworkThread);
    EXPECT_FALSE(ws.IsNetworkThread());
}

}  // namespace
}  // namespace engine
