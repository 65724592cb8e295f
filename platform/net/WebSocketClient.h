#pragma once
// One WebSocket connection at a time (ws:// or wss://, peers verified), run on a network thread
// of its own. Received text frames and the open and close of each connection reach the owner on
// the main thread; a protocol layer on top (the Socket.IO client) can take them on the network
// thread instead and use that thread's timers, so that it answers the peer without waiting for a
// frame of the game. The owner holds the client; Stop (or the destructor) ends the thread.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class MainThreadQueue;

// How a connection ended, or why it never opened.
struct WebSocketClose {
    bool requested = false;     // the owner asked for it (Close, or a replacing Connect)
    bool wasOpen = false;       // the handshake had succeeded
    int code = 0;               // the close code of the peer's close frame; 0 without one
    std::string reason;         // the peer's close reason
    std::string error;          // what went wrong on the way ("" for an orderly close)
    bool refusedInput = false;  // the client ended it over what the peer sent (too large, malformed)
};

class WebSocketClient {
public:
    enum class Delivery { MainThread, NetworkThread };

    struct Options {
        std::string caFile;  // a trust anchor file in place of the system store (tests)
        std::chrono::milliseconds handshakeTimeout{5000};  // connect, TLS and upgrade; also the close
        std::size_t maxMessageBytes = 1000000;             // a larger message closes the connection (1009)
        Delivery delivery = Delivery::MainThread;
        MainThreadQueue* queue = nullptr;                          // nullptr: MainThreadQueue::Main()
        std::vector<std::pair<std::string, std::string>> headers;  // added to the upgrade request
    };

    struct Handlers {
        std::function<void()> onOpen;
        std::function<void(const std::string&)> onText;
        std::function<void(std::size_t bytes)> onBinary;     // binary payloads are not handed over
        std::function<void(const WebSocketClose&)> onClose;  // once per Connect that was started
    };

    using TimerId = std::uint64_t;

    WebSocketClient(Options options, Handlers handlers);
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    // Starts a connection to a ws:// or wss:// address (http and https are read as ws and wss).
    // A connection still open or opening is dropped first, without its onClose. False for an
    // address that cannot be used; then nothing else happens.
    bool Connect(const std::string& url);
    // Queued behind earlier frames; dropped when no connection is open.
    void SendText(std::string text);
    // Orderly close; onClose follows with requested set.
    void Close(int code = 1000, std::string reason = {});
    // Ends the connection and the thread. No handler runs after it returns. Call it from the
    // owner's thread, never from a handler running on the network thread.
    void Stop();

    bool IsOpen() const;

    // The network thread's own work and timers, for a protocol layer using Delivery::NetworkThread.
    // Jobs run in the order posted. A cancelled or stopped timer's job never runs. Called on the
    // network thread, Connect, SendText, Close, RunAfter and CancelTimer take effect at once.
    void Post(std::function<void()> job);
    TimerId RunAfter(std::chrono::milliseconds delay, std::function<void()> job);
    void CancelTimer(TimerId id);
    bool IsNetworkThread() const;

    struct Impl;  // the network side, defined where Beast is

private:
    void RunOnNetworkThread(std::function<void()> job);

    std::shared_ptr<Impl> impl_;
};

}  // namespace engine
