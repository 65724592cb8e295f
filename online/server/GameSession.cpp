/*
 * Carries game messages to and from the server and matches answers to requests. Socket handlers
 * feed the channel, which hands events to its session; outgoing messages run from SocketClient
 * through the session to the channel. When the socket connects, the session sends CSInitSession
 * straight through the channel, and the server's SCInitSession then leads to NewSession, which
 * runs the listeners and raises the active flag that Send tests. Sends that expect an answer leave
 * a future in FFutureManager, indexed by message id and by expiry second.
 */
#include "online/server/GameSession.h"

#include <chrono>
#include <stdexcept>

#include "online/server/NetMonobehavior.h"
#include "online/server/UserDataManager.h"
#include "platform/codec/Guid.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/net/Reachability.h"
#include "platform/net/SocketIoClient.h"

namespace {

bool DeviceHasNetwork() {
    return engine::Reachability::internetReachability() != engine::NetworkReachability::NotReachable;
}

bool IsPingOrPong(const FMessage& message) {
    std::string_view event = message.GetEvent();
    return event == FPing::kEvent || event == FPong::kEvent;
}

}  // namespace

std::int64_t TimeUtils::CurrentTimeMillis() {
    return engine::Clock::UtcNowUnixMilliseconds();
}

// --- Message log --------------------------------------------------------------------------------

nlohmann::json LogUtil::Scrubbed(const nlohmann::json& j) {
    if (j.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        // The key decides, not the type of the value: whatever stands under "token" is replaced
        // without being descended into. For example {"a":[{"token":"x","n":1}]} gives
        // {"a":[{"token":"","n":1}]}.
        for (auto it = j.begin(); it != j.end(); ++it)
            out[it.key()] = it.key() == "token" ? nlohmann::json("") : Scrubbed(it.value());
        return out;
    }
    if (j.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : j) out.push_back(Scrubbed(item));
        return out;
    }
    return j;
}

void LogUtil::debug(const FMessage& message) {
    if (IsPingOrPong(message)) return;
    std::string line = message.IsServerMessage() ? "<color=#779933>" : "<color=#0092cc>";
    line += engine::Clock::Now().ToString();
    line += " -- ";
    line += message.ClassName();
    line += ": ";
    line += Scrubbed(message.ToJson()).dump();
    line += "</color>";
    engine::Log::Warning(line);
}

// --- Futures ------------------------------------------------------------------------------------

const std::shared_ptr<FFuture> FFuture::RECEIVED = std::make_shared<FFuture>();
const std::shared_ptr<FFuture> FFuture::PROCESSED = std::make_shared<FFuture>();

FFutureManager& FFutureManager::instance() {
    static FFutureManager manager;
    manager.EnsureSweep();
    return manager;
}

namespace {

// Forever: each expiry second in turn, dropped once it has passed, 2 s of real time after each
// entry (expired or not), and 0.01 s after a whole walk. The walk takes its seconds as they are
// when it begins, so futures added meanwhile wait for the next walk.
engine::Routine SweepFutures() {
    while (true) {
        // The keys are a copy, since SweepSecond erases from the map and other code may change it
        // while the routine sleeps. Three pending seconds make one walk last about 6 s.
        for (int second : FFutureManager::instance().ExpiryKeys()) {
            FFutureManager::instance().SweepSecond(second, engine::Clock::UtcNowUnixSeconds());
            co_await engine::WaitForSecondsRealtime(2);
        }
        // With no entries the inner loop never suspends, so without this wait the routine would
        // spin and never give control back.
        co_await engine::WaitForSecondsRealtime(0.01);
    }
}

}  // namespace

void FFutureManager::EnsureSweep() {
    if (sweepHost_ || !NetMonobehavior::Exists()) return;
    NetMonobehavior* host = NetMonobehavior::Instance();
    if (!host->isActiveAndEnabled()) return;
    // Set before the routine starts: SweepFutures calls instance() itself, and that nested call
    // must find the host already set or it could start a second sweep.
    sweepHost_.Reset(host);
    host->StartCoroutine(SweepFutures());
}

std::vector<int> FFutureManager::ExpiryKeys() const {
    std::vector<int> keys;
    keys.reserve(timeout2Futures_.size());
    for (const auto& [second, futures] : timeout2Futures_) keys.push_back(second);
    return keys;
}

bool FFutureManager::SweepSecond(int second, std::int64_t nowSeconds) {
    auto it = timeout2Futures_.find(second);
    // The entry may have gone since the keys were copied, when an answer emptied its set. The
    // comparison is strict: second 100 stays at time 100 and goes at 101.
    if (it == timeout2Futures_.end() || it->first >= nowSeconds) return false;
    // The futures stay known by id; their time-out does nothing.
    for (const auto& future : it->second) future->OnTimeout();
    // Only the expiry index shrinks, so an answer that comes after the time-out still finds its
    // future by id and runs its action.
    timeout2Futures_.erase(it);
    return true;
}

// timeOut must be final before this call, because OnResponse uses it to find the set again. A
// repeated id replaces the earlier future in the id map.
void FFutureManager::Put(const std::string& id, const std::shared_ptr<FFuture>& future) {
    messageId2Future_[id] = future;
    timeout2Futures_[future->timeOut].insert(future);
}

void FFutureManager::OnResponse(const CSSCResponse& response) {
    auto it = messageId2Future_.find(response._id.value_or(""));
    if (it == messageId2Future_.end()) return;
    auto future = it->second;
    // Removed before the action runs, so a second answer with the same id finds nothing, and the
    // action may itself send and store new futures.
    messageId2Future_.erase(it);
    if (auto set = timeout2Futures_.find(future->timeOut); set != timeout2Futures_.end()) {
        set->second.erase(future);
        if (set->second.empty()) timeout2Futures_.erase(set);
    }
    try {
        future->OnResponse(response);
    } catch (const std::exception&) {
        engine::Log::Error("CSSC Error");
    }
}

void FFutureManager::Sweep(std::int64_t nowSeconds) {
    for (int second : ExpiryKeys()) SweepSecond(second, nowSeconds);
}

void FFutureManager::Clear() {
    messageId2Future_.clear();
    timeout2Futures_.clear();
}

// --- Listener -----------------------------------------------------------------------------------

void NetListener::onFirstSession(FSession& session) {
    SocketClient::instance().SetActiveSession(session.shared_from_this());
}

// --- Channel ------------------------------------------------------------------------------------

void FChannel::Send(const FMessage& message) {
    LogUtil::debug(message);
    SendMessage(message);
}

void FChannel::OnConnected() {
    if (session_) session_->OnChannelConnected();
}

void FChannel::OnDisconnected() {
    if (session_) session_->OnChannelDisconnected();
}

void FChannel::OnMessage(std::unique_ptr<SCMessage> message) {
    if (!session_ || !message) return;
    // The start of session never reaches FSession::OnMessage, so it gets no message log line, no
    // acknowledgement and no OnData call there.
    if (std::string_view(message->GetEvent()) == SCInitSession::kEvent) {
        session_->NewSession();
        return;
    }
    session_->OnMessage(*message);
}

FSocketIOChannel::FSocketIOChannel(std::string uri) : uri_(std::move(uri)) {}

FSocketIOChannel::~FSocketIOChannel() {
    if (socket_) socket_->Stop();
}

void FSocketIOChannel::Start() {
    engine::SocketIoOptions options;
    options.url = uri_;
    options.enginePath = GameServerSettings::EnginePath();
    socket_ = std::make_unique<engine::SocketIoClient>(options);
    socket_->OnConnect([this] {
        if (discarded_) return;
        clientReconnects_ = false;
        OnConnected();
    });
    socket_->OnDisconnect([this](engine::SocketIoDisconnectReason reason) {
        if (discarded_) return;
        // Set before OnDisconnected, which leads through the session to Reconnect, where it is
        // read. A close asked for by either side leaves it false, so Reconnect connects; after any
        // other loss the client is left to retry.
        clientReconnects_ = reason != engine::SocketIoDisconnectReason::ServerDisconnect &&
                            reason != engine::SocketIoDisconnectReason::ClientDisconnect;
        OnDisconnected();
    });
    socket_->OnConnectError([this](const nlohmann::json&) {
        if (discarded_) return;
        // A failed attempt is retried by the client's own back-off; a dead server is no hot loop.
        clientReconnects_ = true;
        OnDisconnected();
    });
    // The client's own reconnection is reported through its connect and disconnect handlers;
    // these names, which older servers emit as plain events, are heard and ignored.
    for (const char* event : {"reconnect", "reconnecting", "reconnect_attempt", "reconnect_failed"})
        socket_->On(event, [](const engine::SocketIoEvent&) {});
    for (const std::string& event : FClientManager::instance().Events()) {
        socket_->On(event, [this, event](const engine::SocketIoEvent& e) {
            if (discarded_) return;
            OnMessage(FClientManager::ReadEvent(event, e.args));
        });
    }
    // Last, so that no report can come before its handler is in place.
    socket_->Connect();
}

void FSocketIOChannel::Reconnect() {
    if (discarded_ || !socket_ || clientReconnects_) return;
    socket_->Connect();
}

void FSocketIOChannel::Disconnect() {
    if (socket_) socket_->Disconnect();
}

void FSocketIOChannel::SendMessage(const FMessage& message) {
    if (discarded_ || !socket_) return;
    socket_->Emit(message.GetEvent(), message.ToJson(), {engine::WhenDisconnected::Refuse});
}

void FSocketIOChannel::Discard() {
    // Raised before the socket closes, so the disconnect this causes is ignored instead of
    // starting a reconnect.
    discarded_ = true;
    if (socket_) socket_->Disconnect();
}

// --- Session ------------------------------------------------------------------------------------

FSession::FSession(std::shared_ptr<FChannel> channel)
    : channel_(std::move(channel)), sessionId_(engine::Guid::NewRandom().ToString()) {
    // The channel gets a bare pointer back. The session shares ownership of the channel, so an
    // owning pointer the other way would make a cycle and neither would be freed.
    if (channel_) channel_->SetSession(this);
}

bool FSession::IsActive() const {
    // sessionActive is one static flag for whichever session is current; the discarded_ test keeps
    // an old session from sending on the strength of its successor's flag.
    return NetMonobehavior::Exists() && NetMonobehavior::sessionActive && !discarded_;
}

void FSession::OnChannelConnected() {
    if (discarded_) return;
    try {
        engine::Log::Info("Channel connected!");
        if (!DeviceHasNetwork()) {
            NetMonobehavior::ActiveSession(false);
            return;
        }
        // A flag still set from a connection whose loss was never reported would leave this
        // channel connected and silent; it is cleared and the handshake starts afresh.
        if (NetMonobehavior::sessionActive) NetMonobehavior::ActiveSession(false);
        if (!channel_) throw std::logic_error("session without a channel");
        CSInitSession init;
        init.sessionId = sessionId_;
        // Sent on the channel itself, because Send would refuse it: the session is not active
        // until the server answers. sessionId_ is made once in the constructor, so each reconnect
        // of this session offers the same id.
        channel_->Send(init);
    } catch (const std::exception&) {
        engine::Log::Warning("Channel not ready!");
    }
}

void FSession::OnChannelDisconnected() {
    if (discarded_) return;
    engine::Log::Info("Channel disconnected!");
    if (NetMonobehavior::Exists()) NetMonobehavior::ActiveSession(false);
    if (!DeviceHasNetwork() && NetMonobehavior::Exists()) NetMonobehavior::Instance()->ReConect();
    if (!forceDisconnected_ && !discarded_) channel_->Reconnect();
}

void FSession::OnMessage(SCMessage& message) {
    if (discarded_) return;
    LogUtil::debug(message);
    if (std::string_view(message.GetEvent()) == SCCloseSession::kEvent) {
        // Set before Disconnect, so a disconnect reported during that call already finds it and
        // does not reconnect.
        forceDisconnected_ = true;
        channel_->Disconnect();
        return;
    }
    // The value of r picks the moment of the acknowledgement: 1 before OnData, 2 after it has
    // returned. If OnData throws or leads to this session being discarded, the second kind is not
    // sent.
    if (message.r == 1) Send(CSSCResponse::AckFor(message));
    message.OnData();
    if (message.r == 2) Send(CSSCResponse::AckFor(message));
}

void FSession::Send(const FMessage& message) {
    if (!IsActive()) return;
    channel_->Send(message);
}

void FSession::Send(const CSMessage& message, bool important) {
    if (!IsActive() || forceDisconnected_) return;
    if (important) importantQueue_.push_back(message.ToJson());
    channel_->Send(message);
}

std::shared_ptr<FFuture> FSession::Send(CSMessage& message, const std::shared_ptr<FFuture>& future,
                                        int timeOut) {
    if (future == FFuture::RECEIVED) message.r = 1;
    if (future == FFuture::PROCESSED) message.r = 2;
    message._id = engine::Guid::NewRandom().ToString();
    Send(static_cast<const FMessage&>(message));
    auto made = std::make_shared<FFuture>();
    // An absolute second: sent at 1000 with a timeOut of 5, the future expires at 1005, and a
    // sweep may drop it from 1006 on.
    made->timeOut = static_cast<int>(engine::Clock::UtcNowUnixSeconds() + timeOut);
    made->timeSend = TimeUtils::CurrentTimeMillis();
    made->messageId = *message._id;
    FFutureManager::instance().Put(made->messageId, made);
    return made;
}

void FSession::NewSession() {
    if (discarded_) return;
    engine::Log::Info("new session");
    importantQueue_.clear();
    forceDisconnected_ = false;
    for (const auto& listener : std::vector(listeners_)) {
        engine::Log::Info("session id: " + sessionId_);
        // NetListener makes this session SocketClient's active one here, before its OnNewSession
        // and the login routine run.
        listener->onFirstSession(*this);
        listener->OnNewSession(*this);
        UserDataManager::StartLoginRoutine(weak_from_this());
    }
    // Raised last: until here an inactive session refuses what its listeners send through it. This
    // also clears reconnecting, which lets ReConect and the pause handling act again.
    if (NetMonobehavior::Exists()) NetMonobehavior::ActiveSession(true);
}

void FSession::Start() {
    if (!NetMonobehavior::Exists()) return;
    // Passed as a parameter, not captured: the lambda object is gone once the statement ends,
    // while the coroutine keeps its parameters in its own frame.
    std::weak_ptr<FSession> weak = weak_from_this();
    // The keep-alive belongs to this session and ends with it; it runs on real time, so a
    // paused game still pings.
    NetMonobehavior::Instance()->StartCoroutine([](std::weak_ptr<FSession> self) -> engine::Routine {
        while (true) {
            auto session = self.lock();
            if (!session || session->Discarded()) co_return;
            session->Send(static_cast<const FMessage&>(FPing()));
            // The strong pointer is let go before the wait, or the sleeping routine would keep the
            // session alive. The loop starts at once, but Send drops its pings until the session
            // is active.
            session.reset();
            co_await engine::WaitForSecondsRealtime(5);
        }
    }(weak));
}

void FSession::ContinueCurrentSession() {
    for (const auto& listener : std::vector(listeners_)) listener->OnContinueCurrentSession(*this);
}

void FSession::Close() {
    if (channel_) channel_->Disconnect();
}

void FSession::RemoveListener(const std::shared_ptr<ISessionListener>& listener) {
    std::erase(listeners_, listener);
}

void FSession::Discard() {
    discarded_ = true;
    if (auto* socketChannel = dynamic_cast<FSocketIOChannel*>(channel_.get())) socketChannel->Discard();
}

// --- Holder of the active session ---------------------------------------------------------------

SocketClient& SocketClient::instance() {
    static SocketClient client;
    return client;
}

void SocketClient::Send(const CSMessage& message, bool important) {
    if (activeSession_) activeSession_->Send(message, important);
}

std::shared_ptr<FFuture> SocketClient::Send(CSMessage& message, const std::shared_ptr<FFuture>& future,
                                            int timeOut) {
    // Callers get null when there is no active session and must test for it before adding an
    // action.
    if (!activeSession_) return nullptr;
    return activeSession_->Send(message, future, timeOut);
}

namespace {
// A fresh game waits for no answer of the game server.
const engine::FreshGame::Entry freshGame{[] { FFutureManager::instance().Clear(); }};
}  // namespace
