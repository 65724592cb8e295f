#pragma once
// engine::Event<Args...>: the static events subsystems meet through. Each handler is filed under
// a key, the listener's identity: adding under a key that is already there adds nothing, so
// "remove before add" holds by construction. A key made from an engine object dies with it, and
// a dead owner's handler is never called. Every event files itself with the fresh game, which
// takes its handlers away.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace engine {

class EventKey {
public:
    // A listener that is an engine object: its handlers go when it is destroyed.
    EventKey(const Object* owner)  // NOLINT(google-explicit-constructor)
        : ptr_(owner), slot_(owner ? owner->HandleSlot() : 0), generation_(owner ? owner->HandleGeneration() : 0),
          tracked_(owner != nullptr) {}
    // A static tag (any address that outlives the subscription: a static, a long-lived object).
    static EventKey Tag(const void* tag) { return EventKey(tag); }

    bool Alive() const { return !tracked_ || Object::IsAlive(slot_, generation_); }
    bool operator==(const EventKey& other) const {
        return ptr_ == other.ptr_ && slot_ == other.slot_ && generation_ == other.generation_;
    }

private:
    explicit EventKey(const void* tag) : ptr_(tag) {}
    const void* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool tracked_ = false;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() { File(); }
    Event(const Event& other) : entries_(other.entries_) { File(); }
    Event(Event&& other) noexcept : entries_(std::move(other.entries_)) { File(); }
    Event& operator=(const Event&) = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() { FreshGame::Remove(this); }

    // Adds nothing when a handler is already filed under this key.
    void Add(const EventKey& key, Handler handler) {
        Prune();
        for (auto& e : entries_)
            if (e->key == key) return;
        entries_.push_back(std::make_shared<Entry>(Entry{key, std::move(handler)}));
    }

    void Remove(const EventKey& key) {
        std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) { return e->key == key; });
    }

    bool Has(const EventKey& key) const {
        for (auto& e : entries_)
            if (e->key == key && e->key.Alive()) return true;
        return false;
    }

    void Clear() { entries_.clear(); }
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& e : entries_)
            if (e->key.Alive()) ++n;
        return n;
    }

    // Calls the handlers present when the invoke began, in the order they were added. A handler
    // that throws is logged; the others still run.
    void Invoke(Args... args) {
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (!e->key.Alive()) continue;
            try {
                e->handler(args...);
            } catch (const std::exception& ex) {
                Log::Exception(ex.what());
            } catch (...) {
                Log::Exception("unknown exception in an event handler");
            }
        }
    }

private:
    struct Entry {
        EventKey key;
        Handler handler;
    };

    void File() {
        FreshGame::Add(this, [this] { Clear(); });
    }

    void Prune() {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->key.Alive(); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
