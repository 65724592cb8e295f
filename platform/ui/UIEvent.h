#pragma once
// engine::UIEvent<Args...>: the events widgets raise (a button's onClick, a toggle's
// onValueChanged, a pager's page change). Listeners are added from code at run time and removed
// by the id AddListener returns, by the key they were added under (an engine object: its
// listeners go when it is destroyed), or all at once. Listeners run in the order they were added;
// one added or removed during an invoke takes effect from the next invoke; one that throws is
// logged and the others still run. Owned by the widget that raises it.
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Log.h"

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = nextId_++;
        entries_.push_back(
            std::make_shared<Entry>(Entry{id, EventKey::Tag(nullptr), false, std::move(listener)}));
        return id;
    }
    // One listener per key: adding under a key that is already there replaces nothing.
    ListenerId AddListener(const EventKey& key, Listener listener) {
        Prune();
        for (auto& e : entries_)
            if (e->keyed && e->key == key) return e->id;
        const ListenerId id = nextId_++;
        entries_.push_back(std::make_shared<Entry>(Entry{id, key, true, std::move(listener)}));
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(entries_, [id](const auto& e) { return e->id == id; });
    }
    void RemoveListener(const EventKey& key) {
        std::erase_if(entries_, [&](const auto& e) { return e->keyed && e->key == key; });
    }
    void RemoveAllListeners() { entries_.clear(); }
    int GetListenerCount() const {
        int n = 0;
        for (auto& e : entries_)
            if (e->key.Alive()) ++n;
        return n;
    }

    void Invoke(Args... args) {
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (!e->key.Alive()) continue;
            try {
                e->listener(args...);
            } catch (const std::exception& ex) {
                Log::Exception(ex.what());
            } catch (...) {
                Log::Exception("unknown exception in a UI event listener");
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        EventKey key;
        bool keyed;
        Listener listener;
    };
    void Prune() {
        std::erase_if(entries_, [](const auto& e) { return !e->key.Alive(); });
    }
    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
