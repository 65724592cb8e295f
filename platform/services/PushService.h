#pragma once
// The push-messaging service: incoming messages, the registration token, topic subscription and
// the notification permission. The local form keeps the subscribed topics and answers its two
// requests on a worker thread, as the platform does; it never writes the token anywhere.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class PushTaskState { Completed, Faulted, Canceled };

struct PushTask {
    PushTaskState state = PushTaskState::Completed;
    std::vector<std::string> innerFailures;
};

struct PushNotification {
    std::string title, body, icon;
};

struct PushMessage {
    std::optional<PushNotification> notification;
    std::string from;
    std::optional<std::string> link;
    std::map<std::string, std::string> data;
};

class PushService {
public:
    virtual ~PushService() = default;
    virtual void SetMessageReceived(std::function<void(const PushMessage&)> handler) = 0;
    virtual void SetTokenReceived(std::function<void(const std::string&)> handler) = 0;
    virtual void Subscribe(const std::string& topic, std::function<void(const PushTask&)> done) = 0;
    virtual void RequestPermission(std::function<void(const PushTask&)> done) = 0;
    virtual bool TokenRegistrationOnInitEnabled() const = 0;
    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;

    static PushService& Installed();
    static void Install(std::shared_ptr<PushService> service);
};

class LocalPushService : public PushService {
public:
    PushTask subscribeAnswer, permissionAnswer;

    void SetMessageReceived(std::function<void(const PushMessage&)> handler) override;
    void SetTokenReceived(std::function<void(const std::string&)> handler) override;
    void Subscribe(const std::string& topic, std::function<void(const PushTask&)> done) override;
    void RequestPermission(std::function<void(const PushTask&)> done) override;
    bool TokenRegistrationOnInitEnabled() const override;
    void SetTokenRegistrationOnInitEnabled(bool enabled) override;

    std::vector<std::string> Topics() const;
    // What the platform would deliver (tests, the desktop developer panel).
    void Deliver(const PushMessage& message);
    void DeliverToken(const std::string& token);
    // Waits for the worker threads of the two requests.
    void Join();

private:
    mutable std::mutex mutex;
    std::vector<std::string> topics;
    bool tokenOnInit = false;
    std::function<void(const PushMessage&)> onMessage;
    std::function<void(const std::string&)> onToken;
    std::vector<std::shared_ptr<void>> workers;
};

}  // namespace engine
