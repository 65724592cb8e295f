#pragma once
// The SDK's thread-safe first-in first-out queue with bulk operations: drain everything at once,
// append a whole collection, and take one item out of the middle (cancelling a scheduled action).
// Owned by the service whose queue it is (the action scheduler, the main-thread actions).
#include <algorithm>
#include <vector>

#include "platform/threads/ConcurrentQueue.h"

template <class T>
class FQueue : public engine::ConcurrentQueue<T> {
    using Base = engine::ConcurrentQueue<T>;

public:
    // Everything queued, oldest first; empty when the queue was.
    std::vector<T> Clear() {
        std::vector<T> items;
        while (auto item = Base::TryDequeue()) items.push_back(std::move(*item));
        return items;
    }

    template <class Collection>
    void EnqueueAll(const Collection& collection) {
        for (const auto& item : collection) Base::Enqueue(item);
    }

    // Takes out the first item equal to `item`; the rest go back in their old order. Items other
    // threads enqueue meanwhile end up ahead of them; none is lost.
    void Remove(const T& item) {
        const auto snapshot = Base::ToArray();
        if (std::find(snapshot.begin(), snapshot.end(), item) == snapshot.end()) return;
        auto drained = Clear();
        try {
            auto it = std::find(drained.begin(), drained.end(), item);
            if (it != drained.end()) drained.erase(it);
        } catch (...) {
            EnqueueAll(drained);  // an equality that throws must not cost the drained items
            throw;
        }
        EnqueueAll(drained);
    }
};
