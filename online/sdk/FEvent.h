#pragma once
// The SDK's static events (initialisation done, per frame, stop, continue). Handlers may be added
// and removed from any thread: each change swaps in a new handler list, and an invoke runs the
// list it found when it began, so a change during an invoke counts from the next one. Raised on
// the main thread. Each handler is filed under its listener's key, as with engine::Event: adding
// under a key already there adds nothing, and a dead engine object's handler is never called. A
// fresh game takes every handler away.
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"

template <class... Args>
class FEvent {
public:
    using Handler = std::function<void(Args...)>;

    FEvent() {
        engine::FreshGame::Add(this, [this] { Clear(); });
    }
    ~FEvent() { engine::FreshGame::Remove(this); }
    FEvent(const FEvent&) = delete;
    FEvent& operator=(const FEvent&) = delete;

    void Add(const engine::EventKey& key, Handler handler) {
        std::lock_guard lock(mutex_);
        for (const auto& entry : *list_)
            if (entry.key == key) return;
        auto next = std::make_shared<List>(*list_);
        next->push_back(Entry{key, std::move(handler)});
        list_ = std::move(next);
    }

    void Remove(const engine::EventKey& key) {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<List>(*list_);
        std::erase_if(*next, [&](const Entry& e) { return e.key == key; });
        list_ = std::move(next);
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        list_ = std::make_shared<List>();
    }

    // Whether any handler is filed, live or not.
    bool HasHandlers() const { return !Snapshot()->empty(); }

    // A handler that throws is logged; the others still run. Main thread only (the liveness test
    // of object keys reads the object registry).
    void Invoke(Args... args) const {
        for (const auto& entry : *Snapshot()) {
            if (!entry.key.Alive()) continue;
            try {
                entry.handler(args...);
            } catch (const std::exception& e) {
                engine::Log::Exception(e.what());
            } catch (...) {
                engine::Log::Exception("unknown exception in an SDK event handler");
            }
        }
    }

private:
    struct Entry {
        engine::EventKey key;
        Handler handler;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(mutex_);
        return list_;
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_ = std::make_shared<List>();
};
