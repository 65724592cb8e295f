#include "online/sdk/FAction.h"

#include <exception>

#include "online/sdk/CoreLogger.h"
#include "online/sdk/FGameObj.h"
#include "platform/core/FreshGame.h"
#include "platform/threads/ThreadPool.h"

void FAction::Schedule() {
    ActionQueue.Enqueue(shared_from_this());
}

void FAction::Cancel() {
    ActionQueue.Remove(shared_from_this());
}

void FAction::Start() {
    FGameObj::OnUpdate.Add(engine::EventKey::Tag(&ActionQueue), &FAction::RunScheduler);
}

void FAction::RunScheduler() {
    auto action = ActionQueue.TryDequeue();
    if (!action) return;
    if (!(*action)->CanInvoke()) {
        ActionQueue.Enqueue(std::move(*action));
        return;
    }
    engine::ThreadPool::Shared().Submit([action = std::move(*action)] {
        // An action's own failures are its to keep; one that escapes must not end the worker.
        try {
            action->Invoke();
        } catch (const std::exception& e) {
            CoreLogger::Error(e);
        } catch (...) {
            CoreLogger::Error("An SDK action failed with an unknown exception");
        }
    });
}

namespace {
// A fresh game has no action scheduled.
const engine::FreshGame::Entry freshGame{[] { FAction::ActionQueue.Clear(); }};
}  // namespace
