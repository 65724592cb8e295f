/*
 * Runs a Socket.IO session as a state machine on the websocket's network thread and hands its
 * results to the owner's main-thread queue. The public methods post requests to Core, which moves
 * from Connecting (waiting for the engine's open packet) through Joining (waiting for the
 * namespace's CONNECT) to Connected, or waits between attempts. The phase, the send buffer and the
 * pending acknowledgements belong to Core and need no lock. The connected flag, the socket id and
 * the handlers belong to the main thread. Results cross over through PostToMain, which drops them
 * once the client is stopped.
 */
#include "platform/net/SocketIoClient.h"

#include <deque>
#include <exception>
#include <map>
#include <random>
#include <vector>

#include "platform/core/Log.h"
#include "platform/net/ReconnectBackoff.h"
#include "platform/net/SocketIoPacket.h"
#include "platform/net/Url.h"
#include "platform/net/WebSocketClient.h"
#include "platform/threads/MainThreadQueue.h"

namespace engine {
namespace {

using json = nlohmann::json;
using TimerId = WebSocketClient::TimerId;

// Heartbeat settings beyond an hour are not a server's real intent; they would only stall the
// watchdog.
constexpr long long kMaxHeartbeatMs = 3600 * 1000;

// A given seed makes the waits repeatable; otherwise two draws from the system are combined, the
// first in the upper 32 bits.
std::uint64_t Seed(const SocketIoOptions& options) {
    if (options.seed) return *options.seed;
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// Turns whatever a handler throws into a log entry, so it does not unwind into the queue that runs
// the job, and the code after the call still runs, such as the reconnect handler after the connect
// handler in DeliverConnect.
template <typename F>
void GuardedCall(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(std::string("Socket.IO ") + what + " handler threw: " + e.what());
    } catch (...) {
        Log::Exception(std::string("Socket.IO ") + what + " handler threw");
    }
}

// The path is pasted into the websocket address, so blanks, control characters and the marks that
// begin a query or a fragment are refused. Without the cast, bytes from 0x80 up would be negative
// where char is signed and would be refused as control characters.
bool ValidEnginePath(const std::string& path) {
    for (char c : path)
        if (static_cast<unsigned char>(c) <= 0x20 || c == '?' || c == '#' || c == 0x7f) return false;
    return true;
}

}  // namespace

const char* Name(SocketIoDisconnectReason reason) {
    switch (reason) {
        case SocketIoDisconnectReason::ServerDisconnect:
            return "io server disconnect";
        case SocketIoDisconnectReason::ClientDisconnect:
            return "io client disconnect";
        case SocketIoDisconnectReason::PingTimeout:
            return "ping timeout";
        case SocketIoDisconnectReason::TransportClose:
            return "transport close";
        case SocketIoDisconnectReason::TransportError:
            return "transport error";
    }
    return "?";
}

// Everything here runs on the websocket's network thread, which answers the server's pings
// without waiting for the game's frame; the owner sees the results through PostToMain.
struct SocketIoClient::Core {
    // Idle lasts until the first Connect, Waiting while the reconnect timer runs, and Closed
    // follows an end that is not retried by itself. Connect starts an attempt from these three
    // phases only.
    enum class Phase { Idle, Connecting, Joining, Connected, Waiting, Closed };

    struct Outgoing {
        std::string event;
        json args;
        std::optional<std::uint64_t> ackId;
    };
    // A caller waiting for an answer. The sent flag separates emits that went out, which fail with
    // the connection, from those still in the buffer, which wait for the next one.
    struct Pending {
        AckCallback callback;
        TimerId timer = 0;
        bool sent = false;
    };

    Core(SocketIoClient& o, const SocketIoOptions& opts)
        : owner(o),
          options(opts),
          nsp(o.endpoint_.nameSpace),
          backoff(opts.reconnectDelay, opts.reconnectDelayMax, opts.randomization, Seed(opts)) {}

    // On the network thread only its endpoint and PostToMain are used; its handlers and flags are
    // reached inside the posted jobs.
    SocketIoClient& owner;
    // Refers to the client's own options_, which is declared before core_ and so outlives it.
    const SocketIoOptions& options;
    // Filled in by the client's constructor, because the websocket's handlers need this object
    // before the websocket exists.
    WebSocketClient* ws = nullptr;
    std::string nsp;
    json auth;
    Phase phase = Phase::Idle;
    bool wanted = false;        // the owner wants to be connected
    bool reconnecting = false;  // the current attempt follows a loss or a failed attempt
    // Goes up with each join, so an acknowledgement can be matched to the connection its event
    // came on.
    std::uint64_t connection = 0;
    std::chrono::milliseconds heartbeat{0};
    TimerId attemptTimer = 0;
    TimerId watchdogTimer = 0;
    TimerId reconnectTimer = 0;
    std::deque<Outgoing> buffer;
    std::map<std::uint64_t, Pending> acks;
    std::uint64_t nextAckId = 0;
    ReconnectBackoff backoff;

    // An id of 0 means no timer, so cancelling twice does no harm. A timer's own callback clears
    // its id first, so that an id that has fired is not cancelled later.
    void Cancel(TimerId& id) {
        if (id) ws->CancelTimer(id);
        id = 0;
    }
    void CancelTimers() {
        Cancel(attemptTimer);
        Cancel(watchdogTimer);
        Cancel(reconnectTimer);
    }
    void SendPacket(SocketIoPacketType type, json data = nullptr, std::optional<std::uint64_t> id = {}) {
        // The leading 4 is the Engine.IO type for a message, which wraps the Socket.IO packet. In
        // the root namespace an event "hi" with the argument 1 travels as 42["hi",1].
        ws->SendText("4" + EncodeSocketIoPacket(SocketIoPacket{type, nsp, id, std::move(data)}));
    }

    // --- the owner's requests ---

    void Connect() {
        wanted = true;
        if (phase == Phase::Idle || phase == Phase::Closed) {
            // A fresh start forgets earlier failures: the waits begin at the first delay and the
            // join is reported as a connect, not as a reconnect.
            backoff.Reset();
            reconnecting = false;
            StartAttempt();
        } else if (phase == Phase::Waiting) {
            // Skips the rest of the wait but keeps the attempt count, so another failure carries
            // on the doubling where it stood.
            Cancel(reconnectTimer);
            StartAttempt();
        }
    }

    void Disconnect() {
        wanted = false;
        // Kept because the phase is overwritten below. Only a joined namespace is owed a goodbye,
        // failed acknowledgements and a disconnect event.
        bool wasConnected = phase == Phase::Connected;
        if (wasConnected) SendPacket(SocketIoPacketType::Disconnect);
        CancelTimers();
        if (phase != Phase::Idle && phase != Phase::Closed) ws->Close();
        // A close report that still arrives after this finds a phase that OnClose ignores, so the
        // end is reported once.
        phase = Phase::Closed;
        if (!wasConnected) return;
        FailSentAcks();
        owner.PostToMain([o = &owner] { o->DeliverDisconnect(SocketIoDisconnectReason::ClientDisconnect); });
    }

    // Unlike Disconnect this leaves acknowledgements unsettled and posts nothing: the owner has
    // already cleared its alive flag, so no callback would run. The websocket itself is ended by
    // the owner's next call.
    void Shutdown() {
        if (phase == Phase::Connected) SendPacket(SocketIoPacketType::Disconnect);
        wanted = false;
        phase = Phase::Closed;
    }

    void Emit(Outgoing out, WhenDisconnected policy, std::chrono::milliseconds timeout,
              AckCallback callback) {
        // The pending entry exists before the emit is sent, buffered or refused, so each of these
        // paths can settle the callback through Resolve.
        if (callback) {
            std::uint64_t id = nextAckId++;
            // Ids start at 0, which is a valid id; that is why the absence of one is an empty
            // optional and not a zero.
            out.ackId = id;
            Pending pending{std::move(callback)};
            // The timeout counts from here, so time spent in the buffer uses it up as well.
            if (timeout.count() > 0) pending.timer = ws->RunAfter(timeout, [this, id] { AckTimedOut(id); });
            acks.emplace(id, std::move(pending));
        }
        if (phase == Phase::Connected) return Transmit(out);
        // EmitArgs has checked the main thread's flag, but the connection may have been lost
        // since. Emit has returned true by then, so the refusal reaches the caller through the
        // callback, or only the log when there is none.
        if (policy == WhenDisconnected::Refuse) return Reject(out, "not connected");
        if (buffer.size() >= options.maxBufferedEmits) {
            Log::Warning("Socket.IO: the send buffer is full; emit of \"" + out.event + "\" refused");
            return Reject(out, "buffer full");
        }
        buffer.push_back(std::move(out));
    }

    void Acknowledge(std::uint64_t id, std::uint64_t eventConnection, json args) {
        // An ack id has meaning only on the connection that issued it. After a rejoin the same
        // number may stand for another event, so an answer to an event from connection 1 is
        // dropped once connection 2 is up.
        if (phase != Phase::Connected || eventConnection != connection) {
            Log::Warning("Socket.IO: acknowledgement dropped; its connection is gone");
            return;
        }
        SendPacket(SocketIoPacketType::Ack, std::move(args), id);
    }

    // --- connection attempts ---

    void StartAttempt() {
        phase = Phase::Connecting;
        ws->Connect(owner.endpoint_.engineUrl);
        // One timer covers the whole attempt: it keeps running through Joining until HandleConnect
        // cancels it.
        attemptTimer = ws->RunAfter(options.connectTimeout, [this] {
            attemptTimer = 0;
            FailAttempt("connect timeout");
        });
    }

    // Ends an attempt that did not reach Connected. No disconnect event is posted, since no
    // connect was, and buffered emits stay for a later attempt.
    void FailAttempt(const std::string& why) {
        Log::Warning("Socket.IO: connection attempt failed: " + why);
        CancelTimers();
        ws->Close();
        owner.PostToMain([o = &owner, why] {
            if (o->onConnectError_)
                GuardedCall("connect_error", [&] { o->onConnectError_(json{{"message", why}}); });
        });
        if (options.reconnect && wanted) {
            reconnecting = true;
            ScheduleReconnect();
            return;
        }
        phase = Phase::Closed;
    }

    void ScheduleReconnect() {
        // Checked before Next, which counts the attempt. With a limit of 3, the first attempt and
        // three retries may fail; the fourth failure finds a count of 3 and gives up.
        if (options.maxReconnectAttempts > 0 && backoff.Attempts() >= options.maxReconnectAttempts) {
            Log::Warning("Socket.IO: no more reconnection attempts");
            phase = Phase::Closed;
            owner.PostToMain([o = &owner] {
                if (o->onReconnectFailed_) GuardedCall("reconnect_failed", o->onReconnectFailed_);
            });
            return;
        }
        auto delay = backoff.Next();
        int attempt = backoff.Attempts();
        phase = Phase::Waiting;
        reconnectTimer = ws->RunAfter(delay, [this, attempt] {
            reconnectTimer = 0;
            // Posted before the attempt starts, so the owner hears of the attempt ahead of its
            // outcome.
            owner.PostToMain([o = &owner, attempt] {
                if (o->onReconnectAttempt_)
                    GuardedCall("reconnect_attempt", [&] { o->onReconnectAttempt_(attempt); });
            });
            StartAttempt();
        });
    }

    // Ends a connection that had joined. The failed acknowledgements are posted ahead of the
    // disconnect event, and both ahead of anything a new attempt reports.
    void ConnectionLost(SocketIoDisconnectReason reason) {
        Log::Warning(std::string("Socket.IO: disconnected (") + Name(reason) + ")");
        CancelTimers();
        // After a ping timeout or a DISCONNECT packet the websocket may still be open, so it is
        // closed from this side.
        ws->Close();
        FailSentAcks();
        owner.PostToMain([o = &owner, reason] { o->DeliverDisconnect(reason); });
        bool mayReconnect = reason != SocketIoDisconnectReason::ServerDisconnect;
        if (mayReconnect && options.reconnect && wanted) {
            reconnecting = true;
            ScheduleReconnect();
            return;
        }
        phase = Phase::Closed;
    }

    // --- what the connection brings ---

    void OnClose(const WebSocketClose& info) {
        // Before the join a close is a failed attempt, after it a lost connection. In the
        // remaining phases the end has already been dealt with, or nothing was started.
        if (phase == Phase::Connecting || phase == Phase::Joining)
            return FailAttempt(info.error.empty() ? "closed by the server" : info.error);
        if (phase != Phase::Connected) return;
        ConnectionLost(info.refusedInput ? SocketIoDisconnectReason::TransportError
                                         : SocketIoDisconnectReason::TransportClose);
    }

    void OnText(const std::string& frame) {
        // Frames that still arrive after the session was given up are ignored.
        if (phase != Phase::Connecting && phase != Phase::Joining && phase != Phase::Connected) return;
        if (frame.empty()) {
            Log::Warning("Socket.IO: empty frame dropped");
            return;
        }
        char type = frame[0];
        if (phase == Phase::Connecting) {
            // The protocol opens with the open packet; anything else is not an Engine.IO server.
            if (type != '0') return FailAttempt("the server did not open the session");
            return HandleOpen(frame.substr(1));
        }
        switch (type) {
            case '1':
                // Connecting was handled above, so an Engine.IO close arrives here in Joining or
                // Connected.
                if (phase == Phase::Joining) return FailAttempt("closed by the server");
                return ConnectionLost(SocketIoDisconnectReason::TransportClose);
            case '2':
                // The pong repeats whatever followed the 2 in the ping. Once the session is open
                // only pings restart the watchdog; other traffic does not count as a sign of life.
                ws->SendText("3" + frame.substr(1));
                return ResetWatchdog();
            case '4':
                return HandleMessage(std::string_view(frame).substr(1));
            case '6':
                return;  // noop
            case '0':
            case '3':
            case '5':
                Log::Warning(std::string("Socket.IO: unexpected Engine.IO packet '") + type + "' dropped");
                return;
            default:
                Log::Warning("Socket.IO: unknown Engine.IO packet type dropped (" +
                             std::to_string(frame.size()) + " bytes)");
                return;
        }
    }

    void HandleOpen(const std::string& text) {
        // With exceptions turned off, broken text yields a discarded value. That is not an object,
        // so it fails the test below like any other malformed packet.
        json open = json::parse(text, nullptr, false);
        bool valid = open.is_object() && open.contains("sid") && open["sid"].is_string() &&
                     open.contains("pingInterval") && open["pingInterval"].is_number_integer() &&
                     open.contains("pingTimeout") && open["pingTimeout"].is_number_integer();
        long long interval = valid ? open["pingInterval"].get<long long>() : 0;
        long long timeout = valid ? open["pingTimeout"].get<long long>() : 0;
        // Both values are bounded before they are added, so the heartbeat is at most two hours and
        // the sum cannot overflow.
        if (!valid || interval <= 0 || timeout <= 0 || interval > kMaxHeartbeatMs ||
            timeout > kMaxHeartbeatMs) {
            Log::Error("Socket.IO: malformed open packet");
            return FailAttempt("malformed open packet");
        }
        // The server pings once per interval and may be late by the timeout: 25000 and 20000 allow
        // 45000 ms without a ping.
        heartbeat = std::chrono::milliseconds(interval + timeout);
        phase = Phase::Joining;
        ResetWatchdog();
        SendPacket(SocketIoPacketType::Connect, auth);
    }

    // In Joining the watchdog runs beside the attempt timer; whichever fires first fails the
    // attempt, and FailAttempt cancels the other.
    void ResetWatchdog() {
        Cancel(watchdogTimer);
        watchdogTimer = ws->RunAfter(heartbeat, [this] {
            watchdogTimer = 0;
            Log::Warning("Socket.IO: no ping from the server for " + std::to_string(heartbeat.count()) +
                         " ms");
            if (phase == Phase::Joining) return FailAttempt("ping timeout");
            if (phase == Phase::Connected) ConnectionLost(SocketIoDisconnectReason::PingTimeout);
        });
    }

    void HandleMessage(std::string_view text) {
        auto parsed = ParseSocketIoPacket(text);
        // A malformed packet, or one for another namespace, costs only itself; the connection goes
        // on.
        if (!parsed.packet) {
            Log::Warning("Socket.IO: malformed packet dropped: " + parsed.error);
            return;
        }
        SocketIoPacket& p = *parsed.packet;
        if (p.nsp != nsp) {
            Log::Warning("Socket.IO: packet for another namespace dropped");
            return;
        }
        switch (p.type) {
            case SocketIoPacketType::Connect:
                return HandleConnect(p);
            case SocketIoPacketType::ConnectError:
                return HandleConnectError(p);
            case SocketIoPacketType::Disconnect:
                if (phase == Phase::Connected)
                    return ConnectionLost(SocketIoDisconnectReason::ServerDisconnect);
                Log::Warning("Socket.IO: DISCONNECT before the namespace was joined dropped");
                return;
            case SocketIoPacketType::Event:
                return HandleEvent(p);
            case SocketIoPacketType::Ack:
                return HandleAck(p);
            default:
                return;  // binary types never pass the parser
        }
    }

    void HandleConnect(const SocketIoPacket& p) {
        if (phase != Phase::Joining) {
            Log::Warning("Socket.IO: unexpected CONNECT dropped");
            return;
        }
        // The phase stays Joining and the timers keep running, so a server that sends no usable
        // CONNECT ends in a failed attempt.
        if (!p.data.contains("sid") || !p.data["sid"].is_string()) {
            Log::Warning("Socket.IO: CONNECT without a socket id dropped");
            return;
        }
        Cancel(attemptTimer);
        phase = Phase::Connected;
        ++connection;
        // Both values are read before they are reset below. After a loss and two retries the
        // owner's reconnect handler receives 2.
        bool rejoined = reconnecting;
        int attempts = backoff.Attempts();
        reconnecting = false;
        backoff.Reset();
        owner.PostToMain([o = &owner, sid = p.data["sid"].get<std::string>(), rejoined, attempts] {
            o->DeliverConnect(sid, rejoined, attempts);
        });
        // The phase is already Connected, so emits that are posted later go out directly, behind
        // these, and the order of the emits holds.
        auto pending = std::move(buffer);
        buffer.clear();
        for (auto& out : pending) Transmit(out);
    }

    void HandleConnectError(const SocketIoPacket& p) {
        if (phase != Phase::Joining) {
            Log::Warning("Socket.IO: unexpected CONNECT_ERROR dropped");
            return;
        }
        // Refused by the server's own rules: trying again by itself would only be refused again.
        Log::Warning("Socket.IO: the server refused the namespace");
        CancelTimers();
        ws->Close();
        // With this cleared, only a new Connect from the owner starts another attempt.
        wanted = false;
        phase = Phase::Closed;
        // A bare string is wrapped to give handlers the same shape as a failed attempt: "denied"
        // becomes {"message": "denied"}. Other payloads pass through as they came.
        json data = p.data.is_string() ? json{{"message", p.data}} : p.data;
        owner.PostToMain([o = &owner, data] {
            if (o->onConnectError_) GuardedCall("connect_error", [&] { o->onConnectError_(data); });
        });
    }

    void HandleEvent(const SocketIoPacket& p) {
        if (phase != Phase::Connected) {
            Log::Warning("Socket.IO: event before the namespace was joined dropped");
            return;
        }
        SocketIoEvent event;
        // Undoes what Transmit builds and needs an array that starts with a string: ["move",3,4]
        // gives the name "move" and the arguments [3,4].
        event.name = p.data.front().get<std::string>();
        for (std::size_t i = 1; i < p.data.size(); ++i) event.args.push_back(p.data[i]);
        event.ackId = p.id;
        event.connection = connection;
        owner.PostToMain([o = &owner, event = std::move(event)] { o->DeliverEvent(event); });
    }

    void HandleAck(const SocketIoPacket& p) {
        // An answer that comes after its timeout, or a second answer to the same emit, finds the
        // entry gone and ends here.
        if (!acks.count(*p.id)) {
            Log::Warning("Socket.IO: acknowledgement for an unknown emit dropped");
            return;
        }
        Resolve(*p.id, true, p.data, {});
    }

    // --- emits and their acknowledgements ---

    void Transmit(const Outgoing& out) {
        json data = json::array();
        data.push_back(out.event);
        for (const auto& arg : out.args) data.push_back(arg);
        SendPacket(SocketIoPacketType::Event, std::move(data), out.ackId);
        if (!out.ackId) return;
        // From here on the loss of the connection fails this entry.
        if (auto it = acks.find(*out.ackId); it != acks.end()) it->second.sent = true;
    }

    void Reject(const Outgoing& out, const std::string& why) {
        if (out.ackId) return Resolve(*out.ackId, false, json::array(), why);
        Log::Warning("Socket.IO: emit of \"" + out.event + "\" dropped: " + why);
    }

    // Settles an emit, whether by an answer, a timeout, a refusal or a loss. The entry is erased
    // here, so the first of these wins, later ones return early, and the callback is posted at
    // most once.
    void Resolve(std::uint64_t id, bool ok, json args, std::string error) {
        auto it = acks.find(id);
        if (it == acks.end()) return;
        // Moved out first, because erasing the entry destroys it.
        auto callback = std::move(it->second.callback);
        Cancel(it->second.timer);
        acks.erase(it);
        SocketIoAck ack{ok, std::move(args), std::move(error)};
        owner.PostToMain([callback = std::move(callback), ack = std::move(ack)] {
            GuardedCall("acknowledgement", [&] { callback(ack); });
        });
    }

    void AckTimedOut(std::uint64_t id) {
        // This timer has just fired, so Resolve must find nothing to cancel.
        if (auto it = acks.find(id); it != acks.end()) it->second.timer = 0;
        // An emit still in the buffer is taken out too; otherwise it would be sent on the next
        // join although its caller was told that it failed.
        std::erase_if(buffer, [id](const Outgoing& o) { return o.ackId == id; });
        Resolve(id, false, json::array(), "timeout");
    }

    // The server forgets everything with the connection, so an answer to a sent emit will never come.
    void FailSentAcks() {
        // The ids are collected first because Resolve erases from acks, which would invalidate the
        // iterator of a loop over it.
        std::vector<std::uint64_t> sent;
        for (const auto& [id, pending] : acks)
            if (pending.sent) sent.push_back(id);
        for (auto id : sent) Resolve(id, false, json::array(), "disconnected");
    }
};

// Derives both parts from the options; an empty result tells Connect that the address cannot be
// used. A URL with the path /game and the query x=1 gives the namespace /game, and the query
// EIO=4&transport=websocket&x=1 on the engine path.
SocketIoClient::Endpoint SocketIoClient::Resolve(const SocketIoOptions& options) {
    auto url = Url::Parse(options.url);
    if (!url) return {};
    std::string scheme = url->Secure() ? "wss" : "ws";
    std::string nsp = options.nameSpace.empty() ? url->path : options.nameSpace;
    if (nsp.empty() || nsp.front() != '/') nsp = "/" + nsp;
    // A comma ends the namespace inside a packet, so a name that contains one could not be read
    // back.
    if (nsp.find(',') != std::string::npos) return {};
    std::string path = options.enginePath.empty() ? "/socket.io/" : options.enginePath;
    if (path.front() != '/') path = "/" + path;
    if (path.back() != '/') path += "/";
    if (!ValidEnginePath(path)) return {};
    std::string query = "EIO=4&transport=websocket";
    if (!url->query.empty()) query += "&" + url->query;
    return {scheme + "://" + url->HostAndPort() + path + "?" + query, nsp};
}

SocketIoClient::SocketIoClient(SocketIoOptions options)
    : options_(std::move(options)),
      endpoint_(Resolve(options_)),
      queue_(options_.queue ? options_.queue : &MainThreadQueue::Main()),
      alive_(std::make_shared<bool>(true)) {
    // Built after the members above, since Core's constructor reads endpoint_ and options_.
    core_ = std::make_unique<Core>(*this, options_);
    if (options_.auth.is_object())
        core_->auth = options_.auth;
    else if (!options_.auth.is_null())
        Log::Error("Socket.IO: the auth payload must be an object; connecting without one");

    WebSocketClient::Options wsOptions;
    wsOptions.caFile = options_.caFile;
    wsOptions.handshakeTimeout = options_.connectTimeout;
    wsOptions.maxMessageBytes = options_.maxFrameBytes;
    // Core has no locks, so frames and closes must arrive on the thread that runs its posted jobs
    // and timers.
    wsOptions.delivery = WebSocketClient::Delivery::NetworkThread;
    Core* core = core_.get();
    WebSocketClient::Handlers handlers;
    handlers.onText = [core](const std::string& frame) { core->OnText(frame); };
    handlers.onBinary = [](std::size_t bytes) {
        Log::Warning("Socket.IO: binary frame dropped (" + std::to_string(bytes) + " bytes)");
    };
    handlers.onClose = [core](const WebSocketClose& info) { core->OnClose(info); };
    ws_ = std::make_unique<WebSocketClient>(wsOptions, handlers);
    core_->ws = ws_.get();
}

SocketIoClient::~SocketIoClient() {
    Stop();
}

void SocketIoClient::On(const std::string& event, EventHandler handler) {
    // There is one handler per event name; a later call replaces the earlier one.
    handlers_[event] = std::move(handler);
}
void SocketIoClient::Off(const std::string& event) {
    handlers_.erase(event);
}
void SocketIoClient::OnConnect(std::function<void()> handler) {
    onConnect_ = std::move(handler);
}
void SocketIoClient::OnDisconnect(std::function<void(SocketIoDisconnectReason)> handler) {
    onDisconnect_ = std::move(handler);
}
void SocketIoClient::OnConnectError(std::function<void(const nlohmann::json&)> handler) {
    onConnectError_ = std::move(handler);
}
void SocketIoClient::OnReconnectAttempt(std::function<void(int)> handler) {
    onReconnectAttempt_ = std::move(handler);
}
void SocketIoClient::OnReconnect(std::function<void(int)> handler) {
    onReconnect_ = std::move(handler);
}
void SocketIoClient::OnReconnectFailed(std::function<void()> handler) {
    onReconnectFailed_ = std::move(handler);
}

void SocketIoClient::Connect() {
    if (!*alive_) return;
    if (endpoint_.engineUrl.empty()) {
        Log::Error("Socket.IO: the server address cannot be used");
        // Reported through the queue, like the failures Core finds. No attempt is made and no
        // retry follows.
        PostToMain([this] {
            if (onConnectError_)
                GuardedCall("connect_error", [&] { onConnectError_(json{{"message", "invalid address"}}); });
        });
        return;
    }
    ws_->Post([core = core_.get()] { core->Connect(); });
}

void SocketIoClient::Disconnect() {
    if (!*alive_) return;
    // Cleared right away, so Connected() is false on return, before the disconnect event is
    // delivered.
    connected_ = false;
    socketId_.clear();
    ws_->Post([core = core_.get()] { core->Disconnect(); });
}

void SocketIoClient::Stop() {
    // A second call ends here, such as the destructor's after an explicit Stop.
    if (!*alive_) return;
    *alive_ = false;
    connected_ = false;
    socketId_.clear();
    // The namespace's goodbye goes out ahead of the websocket's own close.
    ws_->Post([core = core_.get()] { core->Shutdown(); });
    ws_->Stop();
}

bool SocketIoClient::Emit(const std::string& event, const nlohmann::json& arg,
                          const SocketIoEmitOptions& options, AckCallback ack) {
    // Wrapping keeps an array as a single argument: [1,2] is sent as one array here, while
    // EmitArgs would send two numbers.
    return EmitArgs(event, json::array({arg}), options, std::move(ack));
}

bool SocketIoClient::EmitArgs(const std::string& event, const nlohmann::json& args,
                              const SocketIoEmitOptions& options, AckCallback ack) {
    if (!*alive_) return false;
    if (!args.is_array()) {
        Log::Error("Socket.IO: emit arguments must be an array");
        return false;
    }
    // Judged by what the main thread has been told so far. When false is returned the ack callback
    // is not run; true means that the emit was handed to Core, not that it was sent.
    if (!connected_ && options.whenDisconnected == WhenDisconnected::Refuse) return false;
    ws_->Post([core = core_.get(), out = Core::Outgoing{event, args, std::nullopt}, options, ack]() mutable {
        core->Emit(std::move(out), options.whenDisconnected, options.ackTimeout, std::move(ack));
    });
    return true;
}

void SocketIoClient::Acknowledge(const SocketIoEvent& event, const nlohmann::json& args) {
    if (!*alive_ || !event.ackId) return;
    // An array is taken as the list of arguments and any other value as a single one, so 5 becomes
    // [5].
    json payload = args.is_array() ? args : json::array({args});
    ws_->Post([core = core_.get(), id = *event.ackId, connection = event.connection, payload] {
        core->Acknowledge(id, connection, payload);
    });
}

void SocketIoClient::PostToMain(std::function<void()> job) {
    // The job shares ownership of the flag, so it can still test it after the client is destroyed.
    // That test is what lets jobs carry a plain pointer to the client. Stop clears the flag on the
    // same thread that runs the jobs, so it cannot change between the test and the start of the
    // job.
    queue_->Post([alive = alive_, job = std::move(job)] {
        if (*alive) job();
    });
}

void SocketIoClient::DeliverConnect(const std::string& sid, bool reconnected, int attempts) {
    // Set before the handlers run, so a handler that asks for the state, or emits with Refuse,
    // finds the client connected.
    connected_ = true;
    socketId_ = sid;
    if (onConnect_) GuardedCall("connect", onConnect_);
    if (reconnected && onReconnect_) GuardedCall("reconnect", [&] { onReconnect_(attempts); });
}

void SocketIoClient::DeliverDisconnect(SocketIoDisconnectReason reason) {
    // Cleared before the handler runs, so an emit with Refuse made from it returns false.
    connected_ = false;
    socketId_.clear();
    if (onDisconnect_) GuardedCall("disconnect", [&] { onDisconnect_(reason); });
}

void SocketIoClient::DeliverEvent(const SocketIoEvent& event) {
    auto it = handlers_.find(event.name);
    // An empty function registered through On counts as no handler.
    if (it == handlers_.end() || !it->second) return;
    GuardedCall("event", [&] { it->second(event); });
}

}  // namespace engine
