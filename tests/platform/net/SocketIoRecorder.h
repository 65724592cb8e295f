/*
 * Hooks a client's callbacks to plain counters and lists, which a test reads after pumping the
 * main thread. Entries keep arrival order, and nothing is cleared between connections, so totals
 * cover the whole run.
 */
#pragma once
// Records what a SocketIoClient reports on the main thread, for the Socket.IO tests; also the
// options those tests share (a fast, seeded back-off against a local server).
#include <chrono>
#include <string>
#include <vector>

#include "platform/net/SocketIoClient.h"
#include "platform/threads/MainThreadQueue.h"
#include "tests/platform/net/PeerProcess.h"

namespace nettest {

// Returned by value so a test can adjust it before building its client. The path doubles as the
// namespace, because nameSpace is not set here.
inline engine::SocketIoOptions LocalOptions(int port, const std::string& path = "/kelvora/") {
    using namespace std::chrono_literals;
    engine::SocketIoOptions o;
    o.url = "http://127.0.0.1:" + std::to_string(port) + path;
    o.reconnectDelay = 100ms;
    o.reconnectDelayMax = 400ms;
    o.seed = 7;
    o.connectTimeout = 2s;
    return o;
}

struct SocketIoRecorder {
    int connects = 0;
    std::vector<engine::SocketIoDisconnectReason> disconnects;
    std::vector<nlohmann::json> connectErrors;
    std::vector<int> reconnectAttempts;
    std::vector<int> reconnects;
    bool allOnMain = true;

    // Call before Connect so no early report is missed. The callbacks capture this, so the
    // recorder must stay at one address while they can still run.
    void Attach(engine::SocketIoClient& client) {
        client.OnConnect([this] {
            Note();
            ++connects;
        });
        client.OnDisconnect([this](engine::SocketIoDisconnectReason r) {
            Note();
            disconnects.push_back(r);
        });
        client.OnConnectError([this](const nlohmann::json& e) {
            Note();
            connectErrors.push_back(e);
        });
        client.OnReconnectAttempt([this](int n) {
            Note();
            reconnectAttempts.push_back(n);
        });
        client.OnReconnect([this](int n) {
            Note();
            reconnects.push_back(n);
        });
    }
    // Latches: one call off the main thread keeps allOnMain false for good.
    void Note() { allOnMain = allOnMain && engine::MainThreadQueue::Main().IsMainThread(); }
};

}  // namespace nettest
