#include "online/server/SendMessageWorker.h"

#include "online/server/NetMonobehavior.h"
#include "online/server/UserDataManager.h"
#include "platform/core/Log.h"

void SendMessageWorker::GatedSend(const CSMessageWaitLoginSuccess& message) {
    if (!NetMonobehavior::sessionActive) return;
    SendMessageWorker* worker = Instance();
    if (UserDataManager::LoginSuccess() && worker->IsEmpty()) {
        const_cast<CSMessageWaitLoginSuccess&>(message).SendNow();
        return;
    }
    std::unique_ptr<FMessage> copy = message.Clone();
    worker->AddQueue(
        std::unique_ptr<CSMessageWaitLoginSuccess>(static_cast<CSMessageWaitLoginSuccess*>(copy.release())));
}

void SendMessageWorker::AddQueue(std::unique_ptr<CSMessageWaitLoginSuccess> message) {
    engine::Log::Info("Add Queue___________");
    queue_.push_back(std::move(message));
}

void SendMessageWorker::FixedUpdate() {
    // A message released while no session is active would be dropped by the plain send; it waits
    // for the next session instead, so a reconnect loses no report.
    if (queue_.empty() || !UserDataManager::LoginSuccess() || !NetMonobehavior::sessionActive) return;
    std::unique_ptr<CSMessageWaitLoginSuccess> next = std::move(queue_.front());
    queue_.pop_front();
    next->SendNow();
    engine::Log::Info("SendNnow___________");
}
