// The SDK queues: drain, bulk enqueue, removal from the middle, and the limit queue's bound.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <atomic>
#include <map>
#include <numeric>
#include <set>
#include <thread>
#include <vector>

#include "online/sdk/FLimitQueue.h"
#include "online/sdk/FQueue.h"

namespace {

std::vector<int> Range(int from, int to) {
    std::vector<int> v(to - from);
    std::iota(v.begin(), v.end(), from);
    return v;
}

struct LimitCase {
    int maxSize;
    int enqueues;
    bool bulk;
    std::vector<int> expected;
};
void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << "max " << c.maxSize << (c.bulk ? ", bulk " : ", ") << c.enqueues;
}

class LimitQueueCase : public testing::TestWithParam<LimitCase> {};

TEST_P(LimitQueueCase, KeepsTheNewestBeyondTheBound) {
    const auto& c = GetParam();
    FLimitQueue<int> q(c.maxSize);
    if (c.bulk)
        q.EnqueueAll(Range(0, c.enqueues));
    else
        for (int i = 0; i < c.enqueues; ++i) q.Enqueue(i);
    EXPECT_EQ(q.ToArray(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Bounds, LimitQueueCase,
                         testing::Values(LimitCase{100, 150, false, Range(49, 150)},  // 101 newest
                                         LimitCase{100, 101, false, Range(0, 101)},
                                         LimitCase{100, 102, false, Range(1, 102)},
                                         LimitCase{100, 150, true, Range(0, 150)},  // bulk is not limited
                                         LimitCase{0, 5, false, Range(4, 5)},
                                         LimitCase{-1, 3, false, Range(2, 3)}));

TEST(FLimitQueue, EnqueueAfterBulkDropsOneAtATime) {
    FLimitQueue<int> q(100);
    q.EnqueueAll(Range(0, 150));
    q.Enqueue(150);
    EXPECT_EQ(q.Count(), 150u);
    EXPECT_EQ(q.TryPeek(), 1);
}

struct RemoveCase {
    std::vector<int> items;
    int remove;
    std::vector<int> expected;
};
void PrintTo(const RemoveCase& c, std::ostream* os) {
    *os << c.items.size() << " items, remove " << c.remove;
}

class QueueRemoveCase : public testing::TestWithParam<RemoveCase> {};

TEST_P(QueueRemoveCase, TakesOutTheFirstEqualOnly) {
    const auto& c = GetParam();
    FQueue<int> q;
    q.EnqueueAll(c.items);
    q.Remove(c.remove);
    EXPECT_EQ(q.Clear(), c.expected);
    EXPECT_TRUE(q.Clear().empty());
}

INSTANTIATE_TEST_SUITE_P(Items, QueueRemoveCase,
                         testing::Values(RemoveCase{{1, 2, 3, 2}, 2, {1, 3, 2}},
                                         RemoveCase{{1, 2, 3}, 9, {1, 2, 3}}, RemoveCase{{}, 1, {}},
                                         RemoveCase{{5}, 5, {}}));

TEST(FQueue, RemoveUnderConcurrentProducersAndRemoversLosesNothing) {
    FQueue<int> q;
    q.EnqueueAll(Range(0, 1000));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = t * 2; i < 1000; i += 8) q.Remove(i);  // the even items, split four ways
        });
    for (int t = 0; t < 2; ++t)
        threads.emplace_back([&, t] {
            for (int i = 1000 + t; i < 2000; i += 2) q.Enqueue(i);
        });
    for (auto& th : threads) th.join();
    std::map<int, int> seen;
    for (int v : q.Clear()) ++seen[v];
    for (const auto& [v, n] : seen) EXPECT_EQ(n, 1) << v;  // nothing doubled
    for (int v = 0; v < 2000; ++v)
        if (v >= 1000 || v % 2) {
            EXPECT_EQ(seen.count(v), 1u) << v;  // nothing that was kept went missing
        }
}

// Producers, a drainer and a watcher: the bound holds at every moment, and each producer's items
// come out in the order it put them in.
TEST(FLimitQueue, BoundAndOrderHoldUnderConcurrentEnqueueAndDrain) {
    FLimitQueue<int> q(100);
    std::atomic<bool> stop{false};
    std::atomic<std::size_t> largest{0};
    std::vector<int> drained;
    std::thread watcher([&] {
        while (!stop.load()) largest = std::max(largest.load(), q.Count());
    });
    std::thread drainer([&] {
        while (!stop.load()) {
            auto part = q.Clear();
            drained.insert(drained.end(), part.begin(), part.end());
        }
    });
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t)
        producers.emplace_back([&, t] {
            for (int i = 0; i < 5000; ++i) q.Enqueue(t * 100000 + i);
        });
    for (auto& th : producers) th.join();
    stop = true;
    watcher.join();
    drainer.join();
    auto rest = q.Clear();
    drained.insert(drained.end(), rest.begin(), rest.end());
    EXPECT_LE(largest.load(), 101u);
    std::map<int, int> last;
    for (int v : drained) {
        const int producer = v / 100000;
        auto it = last.find(producer);
        if (it != last.end()) {
            EXPECT_LT(it->second, v);
        }
        last[producer] = v;
    }
}

}  // namespace
