#pragma once
// The login gate: client messages that only make sense for a logged-in player wait here and leave
// one per fixed-step tick, oldest first, once the login has succeeded. While no session is active
// a gated message is dropped, not queued. The queue lives as long as the application.
#include <deque>
#include <memory>

#include "online/server/GameMessages.h"
#include "shell/Singleton.h"

class SendMessageWorker : public Singleton<SendMessageWorker> {
public:
    ENGINE_TYPE_NAME("SendMessageWorker")
public:
    static void GatedSend(const CSMessageWaitLoginSuccess& message);
    bool IsEmpty() const { return queue_.empty(); }
    std::size_t Count() const { return queue_.size(); }
    void AddQueue(std::unique_ptr<CSMessageWaitLoginSuccess> message);
    void Clear() { queue_.clear(); }

protected:
    void FixedUpdate() override;

private:
    std::deque<std::unique_ptr<CSMessageWaitLoginSuccess>> queue_;
};
