#pragma once
// Our Socket.IO client: Engine.IO v4 over the websocket transport only, Socket.IO v5 packets in
// one namespace (connect with an auth payload, events and acknowledgements with JSON arguments,
// disconnect), heartbeat answered on the network thread and watched for a dead server,
// reconnection with a bounded randomised back-off. Every callback runs on the main thread.
// Whoever talks to a Socket.IO server owns one (the game-server channel); all its methods are
// called from the main thread. Stop (or the destructor) ends it: no callback runs after that.
//
// The address is read the way the official clients read it: "http://host:port/kelvora/" is the
// namespace "/kelvora/" on the engine path "/socket.io/". Both are settings of their own.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace engine {

class MainThreadQueue;
class WebSocketClient;

struct SocketIoOptions {
    std::string url;  // http, https, ws or wss; its path is the namespace
    std::string enginePath = "/socket.io/";
    std::string nameSpace;  // "" : the URL's path ("/" when it has none)
    nlohmann::json auth;    // the CONNECT payload: an object, or null for none
    std::string caFile;     // a trust anchor file in place of the system store (tests)
    std::chrono::milliseconds connectTimeout{10000};  // one attempt, up to the namespace's answer
    std::size_t maxFrameBytes = 1000000;              // a larger frame closes the connection
    bool reconnect = true;  // after a lost connection (not after a server's disconnect)
    std::chrono::milliseconds reconnectDelay{1000};
    std::chrono::milliseconds reconnectDelayMax{5000};
    double randomization = 0.5;           // each wait is spread by +-50 %
    int maxReconnectAttempts = 0;         // 0: without end
    std::optional<std::uint64_t> seed;    // the back-off's random numbers; none: from the system
    std::size_t maxBufferedEmits = 1000;  // emits kept while disconnected; more are refused
    MainThreadQueue* queue = nullptr;     // nullptr: MainThreadQueue::Main()
};

// Why the namespace connection ended; Name() gives the official clients' words.
enum class SocketIoDisconnectReason {
    ServerDisconnect,  // the server left the namespace: no automatic reconnection
    ClientDisconnect,  // Disconnect() was called
    PingTimeout,       // the server's pings stopped
    TransportClose,    // the connection closed under us
    TransportError,    // the connection failed
};
const char* Name(SocketIoDisconnectReason reason);

// An event from the server. args holds the arguments after the name (always an array).
struct SocketIoEvent {
    std::string name;
    nlohmann::json args = nlohmann::json::array();
    std::optional<std::uint64_t> ackId;  // the server asked for an acknowledgement
    std::uint64_t connection = 0;        // which connection it came on (acknowledgements stay on it)
};

// The server's answer to an emit, or why none will come.
struct SocketIoAck {
    bool ok = false;
    nlohmann::json args = nlohmann::json::array();
    std::string error;  // "timeout", "disconnected", "not connected", "buffer full"
};

enum class WhenDisconnected {
    Buffer,  // keep the emit and send it after the next connect
    Refuse,  // Emit returns false
};

struct SocketIoEmitOptions {
    WhenDisconnected whenDisconnected = WhenDisconnected::Buffer;
    std::chrono::milliseconds ackTimeout{0};  // 0: wait as long as the connection lasts
};

class SocketIoClient {
public:
    using EventHandler = std::function<void(const SocketIoEvent&)>;
    using AckCallback = std::function<void(const SocketIoAck&)>;

    explicit SocketIoClient(SocketIoOptions options);
    ~SocketIoClient();
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    // Handlers: set them before Connect. Event names without a handler are ignored.
    void On(const std::string& event, EventHandler handler);
    void Off(const std::string& event);
    void OnConnect(std::function<void()> handler);  // each time the namespace is joined
    void OnDisconnect(std::function<void(SocketIoDisconnectReason)> handler);
    // The server refused the namespace (its payload), or an attempt failed ({"message": why}).
    void OnConnectError(std::function<void(const nlohmann::json&)> handler);
    void OnReconnectAttempt(std::function<void(int attempt)> handler);
    void OnReconnect(std::function<void(int attempts)> handler);  // joined again after a loss
    void OnReconnectFailed(std::function<void()> handler);        // maxReconnectAttempts used up

    // Starts connecting; while disconnected by choice or by the server, starts again.
    void Connect();
    // Leaves the namespace and closes; emits buffered so far stay for the next Connect.
    void Disconnect();
    // Ends the client for good and joins its thread.
    void Stop();

    // One argument, the common case; false when refused (see SocketIoEmitOptions).
    bool Emit(const std::string& event, const nlohmann::json& arg, const SocketIoEmitOptions& options = {},
              AckCallback ack = {});
    // Any number of arguments, given as an array.
    bool EmitArgs(const std::string& event, const nlohmann::json& args,
                  const SocketIoEmitOptions& options = {}, AckCallback ack = {});
    // Answers an event that asked for an acknowledgement; args is an array of arguments.
    void Acknowledge(const SocketIoEvent& event, const nlohmann::json& args = nlohmann::json::array());

    // As the main thread has been told so far.
    bool Connected() const { return connected_; }
    const std::string& SocketId() const { return socketId_; }

    // Where the client connects: the engine's websocket address and the namespace. Empty
    // engineUrl for an address that cannot be used.
    struct Endpoint {
        std::string engineUrl;
        std::string nameSpace;
    };
    static Endpoint Resolve(const SocketIoOptions& options);
    const Endpoint& Target() const { return endpoint_; }

    struct Core;  // the network-thread side

private:
    friend struct Core;
    void PostToMain(std::function<void()> job);
    void DeliverConnect(const std::string& sid, bool reconnected, int attempts);
    void DeliverDisconnect(SocketIoDisconnectReason reason);
    void DeliverEvent(const SocketIoEvent& event);

    SocketIoOptions options_;
    Endpoint endpoint_;
    MainThreadQueue* queue_;
    std::shared_ptr<bool> alive_;

    // Main-thread state.
    bool connected_ = false;
    std::string socketId_;
    std::unordered_map<std::string, EventHandler> handlers_;
    std::function<void()> onConnect_;
    std::function<void(SocketIoDisconnectReason)> onDisconnect_;
    std::function<void(const nlohmann::json&)> onConnectError_;
    std::function<void(int)> onReconnectAttempt_;
    std::function<void(int)> onReconnect_;
    std::function<void()> onReconnectFailed_;

    std::unique_ptr<Core> core_;
    std::unique_ptr<WebSocketClient> ws_;  // after core_: its thread ends before core_ goes
};

}  // namespace engine
