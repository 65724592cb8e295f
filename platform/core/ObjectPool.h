/*
 * Keeps released items in a vector and hands out the one released last, calling create only when
 * none is left. Items in use are counted but not tracked.
 */
#pragma once
// A pool of reusable items with create, get, release and destroy hooks. `initialSize` items are
// made up front; at most `maxSize` released items are kept, the rest are destroyed.
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

template <class T>
class ObjectPool {
public:
    struct Hooks {
        // Must be set whenever an item has to be made; the other hooks may be empty.
        std::function<T()> create;
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
        std::function<void(T&)> onDestroy;
    };

    ObjectPool(Hooks hooks, std::size_t initialSize, std::size_t maxSize)
        : hooks_(std::move(hooks)), maxSize_(maxSize) {
        // With initialSize 5 and maxSize 3, three items are made. They get no onGet or onRelease
        // call here.
        for (std::size_t i = 0; i < initialSize && i < maxSize; ++i) free_.push_back(hooks_.create());
    }
    ~ObjectPool() { Clear(); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T Get() {
        T item = free_.empty() ? hooks_.create() : Pop();
        ++active_;
        if (hooks_.onGet) hooks_.onGet(item);
        return item;
    }

    void Release(T item) {
        // Keeps the unsigned count from wrapping when an item that did not come from Get is
        // released.
        if (active_ > 0) --active_;
        if (hooks_.onRelease) hooks_.onRelease(item);
        // onRelease has already run, so a surplus item gets both hooks. With maxSize 0 nothing is
        // kept.
        if (free_.size() >= maxSize_) {
            if (hooks_.onDestroy) hooks_.onDestroy(item);
            return;
        }
        free_.push_back(std::move(item));
    }

    // Reaches only the kept items; those still handed out stay with their holders and in the
    // active count.
    void Clear() {
        for (auto& item : free_)
            if (hooks_.onDestroy) hooks_.onDestroy(item);
        free_.clear();
    }

    std::size_t CountInactive() const { return free_.size(); }
    std::size_t CountActive() const { return active_; }

private:
    T Pop() {
        T item = std::move(free_.back());
        free_.pop_back();
        return item;
    }
    Hooks hooks_;
    std::size_t maxSize_;
    std::size_t active_ = 0;
    std::vector<T> free_;
};

}  // namespace engine
