#include <gtest/gtest.h>

#include <map>

#include "platform/net/SocketIoClient.h"
#include "tests/platform/net/NetTestKit.h"
#include "tests/platform/net/PeerProcess.h"
#include "tests/platform/net/SocketIoRecorder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using json = nlohmann::json;

// The server is killed and started again on its port, over and over, while the client emits
// without pause. An emit the server acknowledged must have reached it exactly once; no emit may
// reach it twice.
TEST(SocketIoSoak, KillAndRestartCyclesLoseNoAcknowledgedEmitAndDuplicateNone) {
    constexpr int kCycles = 50;
    nettest::PeerProcess server("sio-test-server.js", {});
    auto options = nettest::LocalOptions(server.Port());
    options.reconnectDelay = 50ms;
    options.reconnectDelayMax = 200ms;
    SocketIoClient client(options);
    nettest::SocketIoRecorder rec;
    rec.Attach(client);

    std::map<int, std::string> outcome;  // id -> "" (waiting), "ok" or the failure
    int nextId = 0;
    auto emitOne = [&] {
        int id = nextId++;
        outcome[id] = "";
        client.Emit("soak", {{"id", id}}, {},
                    [&outcome, id](const SocketIoAck& a) { outcome[id] = a.ok ? "ok" : a.error; });
    };
    auto emitFor = [&](std::chrono::milliseconds span, const std::function<bool()>& until) {
        auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            emitOne();
            nettest::PumpFor(2ms);
            if (until && until()) return true;
        }
        return until ? until() : true;
    };

    client.Connect();
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        ASSERT_TRUE(emitFor(10s, [&] { return rec.connects == cycle + 1; }));
        emitFor(60ms, {});
        // The namespace is joined on the server too before it dies (its log line may trail).
        ASSERT_TRUE(server.WaitForCount("CONNECT /kelvora/ ", static_cast<std::size_t>(cycle + 1), 2s));
        for (int i = 0; i < 20; ++i) emitOne();  // a burst in flight as the server dies
        server.Kill();
        emitFor(30ms, {});
        server.Start();
    }
    ASSERT_TRUE(emitFor(10s, [&] { return rec.connects == kCycles + 1; }));
    // Let every emit still waiting come to an end.
    ASSERT_TRUE(nettest::PumpUntil(
        [&] {
            for (const auto& [id, result] : outcome)
                if (result.empty()) return false;
            return true;
        },
        10s));
    server.Kill();  // its output is complete once it is gone

    std::map<int, int> received;
    for (const auto& args : server.LinesWithPrefix("EVENT soak "))
        ++received[json::parse(args).at(0).at("id").get<int>()];
    int acknowledged = 0;
    for (const auto& [id, result] : outcome) {
        if (result == "ok") {
            ++acknowledged;
            EXPECT_EQ(received[id], 1) << "acknowledged emit " << id;
        } else {
            EXPECT_EQ(result, "disconnected") << "emit " << id;
        }
    }
    for (const auto& [id, count] : received) EXPECT_EQ(count, 1) << "emit " << id << " arrived twice";
    EXPECT_GT(acknowledged, kCycles * 10);
    EXPECT_EQ(rec.reconnects.size(), static_cast<std::size_t>(kCycles));
    EXPECT_EQ(rec.disconnects.size(), static_cast<std::size_t>(kCycles));
    EXPECT_TRUE(rec.allOnMain);
    std::printf("soak: %d emits, %d acknowledged, %zu received, %d reconnections\n", nextId, acknowledged,
                received.size(), kCycles);
}

}  // namespace
}  // namespace engine
