#pragma once
// One logical conversation with the game server over one Socket.IO channel: the opening message,
// the server's start of session, acknowledgements as the envelope asks, the 5 s keep-alive, and
// every server message handed to its class. NetMonobehavior builds channel and session together,
// owns the flag that says a session is active, and discards both when it rebuilds; a discarded
// session ignores whatever its old channel still reports and never opens it again.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "online/server/GameMessages.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class SocketIoClient;
enum class SocketIoDisconnectReason;
}  // namespace engine

class FSession;

namespace TimeUtils {
std::int64_t CurrentTimeMillis();
}

namespace LogUtil {
// The message log line: pings and pongs never; every "token" member written as "".
void debug(const FMessage& message);
// The JSON of a message with every "token" member (at any depth) emptied.
nlohmann::json Scrubbed(const nlohmann::json& j);
}  // namespace LogUtil

class FFuture {
public:
    static const std::shared_ptr<FFuture> RECEIVED;
    static const std::shared_ptr<FFuture> PROCESSED;

    std::function<void(const CSSCResponse&)> onResponse;
    int timeOut = 0;  // the Unix second it expires at
    std::int64_t timeSend = 0;
    std::string messageId;

    void AddActionOnResponse(std::function<void(const CSSCResponse&)> action) {
        onResponse = std::move(action);
    }
    void OnResponse(const CSSCResponse& response) {
        if (onResponse) onResponse(response);
    }
    void OnTimeout() {}
};

class FFutureManager {
public:
    static FFutureManager& instance();
    void Put(const std::string& id, const std::shared_ptr<FFuture>& future);
    void OnResponse(const CSSCResponse& response);
    // One walk of the expiry index at once: entries whose second is before nowSeconds go.
    void Sweep(std::int64_t nowSeconds);
    // The sweep routine's steps: the expiry seconds as a walk finds them when it begins, and one
    // entry dropped when its second is before nowSeconds (true when it went).
    std::vector<int> ExpiryKeys() const;
    bool SweepSecond(int second, std::int64_t nowSeconds);
    // Starts the sweep routine on the connection manager's object once that exists; a routine
    // already running there is kept. Every use of the manager asks, so the routine comes back
    // with a rebuilt connection manager.
    void EnsureSweep();
    std::size_t Pending() const { return messageId2Future_.size(); }
    std::size_t ExpirySeconds() const { return timeout2Futures_.size(); }
    void Clear();

private:
    std::unordered_map<std::string, std::shared_ptr<FFuture>> messageId2Future_;
    std::map<int, std::set<std::shared_ptr<FFuture>>> timeout2Futures_;
    engine::Ref<engine::Behaviour> sweepHost_;
};

class ISessionListener {
public:
    virtual ~ISessionListener() = default;
    virtual void OnChannelConnected(FSession&) {}
    virtual void OnChannelDisconnected(FSession&) {}
    virtual void OnTimeout(FSession&) {}
    virtual void OnNewSession(FSession&) {}
    virtual void OnContinueCurrentSession(FSession&) {}
    virtual void onFirstSession(FSession&) {}
};

class NetListener : public ISessionListener {
public:
    void onFirstSession(FSession& session) override;
};

class FChannel {
public:
    virtual ~FChannel() = default;
    virtual void Start() = 0;
    virtual void Reconnect() = 0;
    virtual void Disconnect() = 0;
    virtual void SendMessage(const FMessage& message) = 0;

    void Send(const FMessage& message);
    void OnConnected();
    void OnDisconnected();
    void OnMessage(std::unique_ptr<SCMessage> message);
    FSession* GetSession() const { return session_; }
    void SetSession(FSession* session) { session_ = session; }
    const std::string& GetJWTToken() const { return JWTToken_; }
    void SetJWTToken(std::string token) { JWTToken_ = std::move(token); }

protected:
    FSession* session_ = nullptr;
    std::string JWTToken_;
};

class FSocketIOChannel : public FChannel {
public:
    explicit FSocketIOChannel(std::string uri);
    ~FSocketIOChannel() override;
    void Start() override;
    void Reconnect() override;
    void Disconnect() override;
    void SendMessage(const FMessage& message) override;
    // Closed for good: a discarded channel never connects again.
    void Discard();
    bool Discarded() const { return discarded_; }
    const std::string& Uri() const { return uri_; }

private:
    std::string uri_;
    std::unique_ptr<engine::SocketIoClient> socket_;
    bool discarded_ = false;
    bool clientReconnects_ = false;  // the client's own back-off is already bringing it back
};

// One conversation with the game server, as the channel and the connection manager drive it.
class ISession {
public:
    virtual ~ISession() = default;
    virtual void OnChannelConnected() = 0;
    virtual void OnChannelDisconnected() = 0;
    virtual void OnMessage(SCMessage& message) = 0;
    virtual void Send(const FMessage& message) = 0;
    virtual void SetTimeout(int sec) = 0;
    virtual void NewSession() = 0;
    virtual void Start() = 0;
    virtual void ContinueCurrentSession() = 0;
    virtual void Close() = 0;
};

class FSession : public ISession, public std::enable_shared_from_this<FSession> {
public:
    explicit FSession(std::shared_ptr<FChannel> channel);

    void OnChannelConnected() override;
    void OnChannelDisconnected() override;
    void OnMessage(SCMessage& message) override;
    void Send(const FMessage& message) override;  // pings and acknowledgements: only the active flag
    void Send(const CSMessage& message, bool important);
    std::shared_ptr<FFuture> Send(CSMessage& message, const std::shared_ptr<FFuture>& future, int timeOut);
    std::shared_ptr<FFuture> Send(CSMessage& message, const std::shared_ptr<FFuture>& future) {
        return Send(message, future, 5);
    }
    void SetTimeout(int) override {}
    void NewSession() override;
    void Start() override;
    void ContinueCurrentSession() override;
    void Close() override;

    void AddListener(std::shared_ptr<ISessionListener> listener) {
        listeners_.push_back(std::move(listener));
    }
    void RemoveListener(const std::shared_ptr<ISessionListener>& listener);
    void RemoveAllListeners() { listeners_.clear(); }
    FChannel* GetChannel() const { return channel_.get(); }
    const std::vector<std::shared_ptr<ISessionListener>>& getListeners() const { return listeners_; }
    const std::string& GetSessionId() const { return sessionId_; }
    bool IsActive() const;
    bool ForceDisconnected() const { return forceDisconnected_; }
    std::size_t ImportantQueued() const { return importantQueue_.size(); }

    // The connection manager let this session go: it answers nothing its channel still reports.
    void Discard();
    bool Discarded() const { return discarded_; }

private:
    std::shared_ptr<FChannel> channel_;
    std::vector<std::shared_ptr<ISessionListener>> listeners_;
    std::string sessionId_;
    bool forceDisconnected_ = false;
    bool discarded_ = false;
    std::deque<nlohmann::json> importantQueue_;
};

class SocketClient {
public:
    static SocketClient& instance();
    void SetActiveSession(std::shared_ptr<FSession> session) { activeSession_ = std::move(session); }
    std::string GetSessionId() const {
        return activeSession_ ? activeSession_->GetSessionId() : std::string();
    }
    FSession* activeSession() const { return activeSession_.get(); }
    void Send(const CSMessage& message) { Send(message, false); }
    void Send(const CSMessage& message, bool important);
    std::shared_ptr<FFuture> Send(CSMessage& message, const std::shared_ptr<FFuture>& future) {
        return Send(message, future, 5);
    }
    std::shared_ptr<FFuture> Send(CSMessage& message, const std::shared_ptr<FFuture>& future, int timeOut);
    void Reset() { activeSession_.reset(); }

private:
    std::shared_ptr<FSession> activeSession_;
};
