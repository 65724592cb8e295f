#include "analytics/LogSendService.h"

#include <mutex>
#include <unordered_set>

#include "online/sdk/FDataPool.h"
#include "online/sdk/FGameObj.h"
#include "platform/core/FreshGame.h"

namespace {

std::mutex instanceMutex;
// Kept past the end of main: the sender's last acts touch the scheduler's and the host's
// statics, which may be gone by the time a static of its own would be destroyed.
std::unique_ptr<LogSendService>& Slot() {
    static auto* service = new std::unique_ptr<LogSendService>();
    return *service;
}

using StoredList = std::optional<std::vector<DataWrapper>>;

}  // namespace

LogSendService& LogSendService::Instance() {
    std::lock_guard lock(instanceMutex);
    if (!Slot()) Slot() = std::make_unique<LogSendService>();
    return *Slot();
}

void LogSendService::Reset() {
    std::lock_guard lock(instanceMutex);
    Slot().reset();
}

LogSendService::LogSendService() {
    flushing = std::make_shared<RepeatAction>([this] { FlushQueue(); }, engine::TimeSpan::FromSeconds(15));
    flushing->Schedule();
    LoadRequests();
    FGameObj::OnGameStop.Add(engine::EventKey::Tag(this), [this] { SaveRequest(); });
    FGameObj::OnGameContinue.Add(engine::EventKey::Tag(this), [this] { LoadRequests(); });
}

LogSendService::~LogSendService() {
    flushing->Cancel();
    FGameObj::OnGameStop.Remove(engine::EventKey::Tag(this));
    FGameObj::OnGameContinue.Remove(engine::EventKey::Tag(this));
}

void LogSendService::FlushQueue() {
    try {
        std::vector<DataWrapper> list = waitingQueue.ToArray();
        if (list.empty()) return;
        BatchWrapper(list).Send();
        std::unordered_multiset<std::string> sent;
        for (auto& w : list) sent.insert(std::move(w.data));
        auto take = [&sent](const DataWrapper& w) {
            auto it = sent.find(w.data);
            if (it == sent.end()) return false;
            sent.erase(it);
            return true;
        };
        waitingQueue.RemoveIf(take);
        // A stop during the send moved the sent records into the pool; they are done.
        if (!sent.empty() && FDataPool::Instance().HasKey(CachedRequestList)) {
            FDataPool::Instance().ComputeIfPresent<StoredList>(CachedRequestList, [&](StoredList stored) {
                if (stored) std::erase_if(*stored, take);
                return stored;
            });
        }
    } catch (...) {
        // Not sent: the records stay queued for the next flush.
    }
}

void LogSendService::SaveRequest() {
    std::vector<DataWrapper> items = waitingQueue.Clear();
    FDataPool::Instance().Save(CachedRequestList, items);
}

void LogSendService::LoadRequests() {
    try {
        FDataPool::Instance().Compute<StoredList>(CachedRequestList, [this](bool, StoredList stored) {
            if (stored) waitingQueue.EnqueueAll(*stored);
            return StoredList();
        });
    } catch (...) {
        // A stored list that cannot be read is dropped rather than kept failing every continue.
        FDataPool::Instance().Delete(CachedRequestList);
    }
}

namespace {
// A fresh game has its own queue of requests, read again from the store.
const engine::FreshGame::Entry freshGame{&LogSendService::Reset};
}  // namespace
