#include "online/sdk/FThreadService.h"

#include <mutex>

#include "online/sdk/FGameObj.h"
#include "online/sdk/MainThreadAction.h"
#include "platform/core/FreshGame.h"

namespace {

std::mutex& IdMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<std::thread::id>& IdSlot() {
    static std::optional<std::thread::id> id;
    return id;
}

}  // namespace

std::optional<std::thread::id> FThreadService::MainThreadId() {
    std::lock_guard lock(IdMutex());
    return IdSlot();
}

void FThreadService::SetMainThreadId(std::optional<std::thread::id> id) {
    std::lock_guard lock(IdMutex());
    IdSlot() = id;
}

void FThreadService::Start() {
    SetMainThreadId(std::this_thread::get_id());
    FGameObj::OnUpdate.Add(engine::EventKey::Tag(&MainThreadActions), &FThreadService::RunMainThreadAction);
}

void FThreadService::RunMainThreadAction() {
    if (auto action = MainThreadActions.TryDequeue()) (*action)->Invoke();
}

void FThreadService::OnPreContinue() {
    SetMainThreadId(std::this_thread::get_id());
}

namespace {
// A fresh game has no main-thread work queued, and learns its main thread again at start.
const engine::FreshGame::Entry freshGame{[] {
    FThreadService::MainThreadActions.Clear();
    FThreadService::SetMainThreadId(std::nullopt);
}};
}  // namespace
