/*
 * Keeps one process-wide push service, a local one unless another is installed, and implements
 * that local form. Subscribe and RequestPermission each start a thread that calls back with a
 * preset answer, so their callbacks do not run on the caller's thread. Messages and tokens, by
 * contrast, reach their handlers on the thread that delivers them. One mutex guards the handlers,
 * topics and worker list.
 */
#include "platform/services/PushService.h"

#include <thread>
#include "platform/core/FreshGame.h"

namespace engine {

namespace {

std::mutex slotMutex;
std::shared_ptr<PushService>& Slot() {
    static std::shared_ptr<PushService> service = std::make_shared<LocalPushService>();
    return service;
}

struct Worker {
    std::thread thread;
    ~Worker() {
        // Destroying a std::thread that is still joinable ends the program, so releasing the last
        // reference to a Worker waits for its callback to finish.
        if (thread.joinable()) thread.join();
    }
};

}  // namespace

PushService& PushService::Installed() {
    std::lock_guard lock(slotMutex);
    return *Slot();
}

void PushService::Install(std::shared_ptr<PushService> service) {
    std::lock_guard lock(slotMutex);
    Slot() = service ? std::move(service) : std::make_shared<LocalPushService>();
}

void LocalPushService::SetMessageReceived(std::function<void(const PushMessage&)> handler) {
    std::lock_guard lock(mutex);
    onMessage = std::move(handler);
}

void LocalPushService::SetTokenReceived(std::function<void(const std::string&)> handler) {
    std::lock_guard lock(mutex);
    onToken = std::move(handler);
}

void LocalPushService::Subscribe(const std::string& topic, std::function<void(const PushTask&)> done) {
    std::lock_guard lock(mutex);
    topics.push_back(topic);
    auto worker = std::make_shared<Worker>();
    // The answer is copied now, so changing subscribeAnswer later does not affect this request.
    // The topic stays recorded even if the answer is a failure.
    worker->thread = std::thread([done = std::move(done), answer = subscribeAnswer] { done(answer); });
    workers.push_back(worker);
}

void LocalPushService::RequestPermission(std::function<void(const PushTask&)> done) {
    std::lock_guard lock(mutex);
    auto worker = std::make_shared<Worker>();
    worker->thread = std::thread([done = std::move(done), answer = permissionAnswer] { done(answer); });
    workers.push_back(worker);
}

bool LocalPushService::TokenRegistrationOnInitEnabled() const {
    std::lock_guard lock(mutex);
    return tokenOnInit;
}

void LocalPushService::SetTokenRegistrationOnInitEnabled(bool enabled) {
    std::lock_guard lock(mutex);
    tokenOnInit = enabled;
}

std::vector<std::string> LocalPushService::Topics() const {
    std::lock_guard lock(mutex);
    return topics;
}

void LocalPushService::Deliver(const PushMessage& message) {
    std::function<void(const PushMessage&)> handler;
    {
        std::lock_guard lock(mutex);
        // Copied out so that the handler runs without the lock and may itself call the service;
        // the mutex is not recursive. With no handler set, the message is dropped.
        handler = onMessage;
    }
    if (handler) handler(message);
}

void LocalPushService::DeliverToken(const std::string& token) {
    std::function<void(const std::string&)> handler;
    {
        std::lock_guard lock(mutex);
        handler = onToken;
    }
    if (handler) handler(token);
}

void LocalPushService::Join() {
    std::vector<std::shared_ptr<void>> done;
    {
        std::lock_guard lock(mutex);
        // The workers are taken out under the lock but joined after it is released, because a
        // callback that needs the mutex could otherwise never finish.
        done.swap(workers);
    }
    done.clear();
}

namespace {
// A fresh game has the local stand-in again.
const FreshGame::Entry freshService{[] { PushService::Install(nullptr); }};
}  // namespace

}  // namespace engine
