#pragma once
// A first-in first-out queue that any thread may use at once; each operation is atomic on its
// own. The SDK's action queues and its bounded record queue are built on it. Owned by whoever
// holds it.
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class ConcurrentQueue {
public:
    ConcurrentQueue() = default;
    ConcurrentQueue(const ConcurrentQueue&) = delete;
    ConcurrentQueue& operator=(const ConcurrentQueue&) = delete;

    void Enqueue(T item) {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }

    // Drops the oldest item first when more than `limit` are queued, in the same step as the
    // enqueue, so that a bounded queue never drops an item while it is not over its bound.
    void EnqueueDroppingOldestAbove(T item, long long limit) {
        std::lock_guard lock(mutex_);
        if (!items_.empty() && static_cast<long long>(items_.size()) > limit) items_.pop_front();
        items_.push_back(std::move(item));
    }

    bool TryDequeue(T& item) {
        std::lock_guard lock(mutex_);
        if (items_.empty()) return false;
        item = std::move(items_.front());
        items_.pop_front();
        return true;
    }

    std::optional<T> TryDequeue() {
        std::lock_guard lock(mutex_);
        if (items_.empty()) return std::nullopt;
        std::optional<T> item(std::move(items_.front()));
        items_.pop_front();
        return item;
    }

    std::optional<T> TryPeek() const {
        std::lock_guard lock(mutex_);
        if (items_.empty()) return std::nullopt;
        return items_.front();
    }

    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }

    bool IsEmpty() const { return Count() == 0; }

    // The queued items at one moment, oldest first (what enumerating the queue sees).
    // Takes out every item the predicate picks, in one step under the lock; gives how many.
    template <class Pred>
    std::size_t RemoveIf(Pred pred) {
        std::lock_guard lock(mutex_);
        auto before = items_.size();
        std::erase_if(items_, pred);
        return before - items_.size();
    }

    std::vector<T> ToArray() const {
        std::lock_guard lock(mutex_);
        return std::vector<T>(items_.begin(), items_.end());
    }

private:
    mutable std::mutex mutex_;
    std::deque<T> items_;
};

}  // namespace engine
