#pragma once
// A queue that keeps the most recent records: once it holds more than maxSize, each enqueue
// drops the oldest, so it settles at maxSize + 1. Bulk restores through EnqueueAll are not
// limited. Owned by the warehouse log sender.
#include "online/sdk/FQueue.h"

template <class T>
class FLimitQueue : public FQueue<T> {
public:
    explicit FLimitQueue(int maxSize) : maxSize(maxSize) {}

    // The count test, the drop and the enqueue are one step: done as three, a concurrent drain or
    // enqueue could make this drop a record while the queue was not over its bound.
    void Enqueue(T item) { this->EnqueueDroppingOldestAbove(std::move(item), maxSize); }

    int MaxSize() const { return maxSize; }

private:
    int maxSize;
};
