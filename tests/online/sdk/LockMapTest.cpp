// The per-key lock table on its own: ownership and depth, the lock-all flag, and the lock-all
// racing with key locks that are being registered at that very moment.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "online/sdk/LockMap.h"

namespace {

bool TryFromOtherThread(LockMap<int>& map, int key) {
    bool got = false;
    std::thread([&] {
        LockMap<int>::Guard guard;
        got = map.TryLock(key, guard);
        if (got) guard->Dispose();
    }).join();
    return got;
}

TEST(LockMap, OwnerReentersOthersAreRefusedUntilOutermostRelease) {
    LockMap<int> map;
    auto outer = map.Lock(1);
    auto inner = map.Lock(1);
    EXPECT_EQ(outer, inner);  // the owner gets its own guard again
    EXPECT_EQ(outer->CodeDepth(), 2);
    EXPECT_FALSE(TryFromOtherThread(map, 1));
    EXPECT_TRUE(TryFromOtherThread(map, 2));
    inner->Dispose();
    EXPECT_FALSE(TryFromOtherThread(map, 1));
    EXPECT_EQ(map.HeldCount(), 1u);
    outer->Dispose();
    EXPECT_EQ(map.HeldCount(), 0u);
    EXPECT_TRUE(TryFromOtherThread(map, 1));
}

// Only a guard frees its key: nobody else can take a key out from under the thread holding it.
template <class Map>
concept CanUnlockByKey = requires(Map& map) {
    map.Unlock(1);
};
static_assert(!CanUnlockByKey<LockMap<int>>);

TEST(LockMap, LockAllRefusesNewKeysButNotTheOwnersReentry) {
    LockMap<int> map;
    auto held = map.Lock(1);
    std::atomic<bool> gotAll{false};
    std::thread all([&] {
        auto guard = map.LockAll();
        gotAll = true;
    });
    while (!map.IsLockAll()) std::this_thread::yield();
    LockMap<int>::Guard other;
    EXPECT_FALSE(map.TryLock(2, other));  // no new key while the flag is up
    EXPECT_EQ(other, nullptr);
    LockMap<int>::Guard again;
    EXPECT_TRUE(map.TryLock(1, again));  // the holder the lock-all waits for may go deeper
    EXPECT_FALSE(gotAll.load());
    again->Dispose();
    held->Dispose();
    all.join();
    EXPECT_TRUE(gotAll.load());
    EXPECT_FALSE(map.IsLockAll());
    EXPECT_TRUE(TryFromOtherThread(map, 2));
}

TEST(LockMap, LockAllGuardReleasesOnce) {
    LockMap<int> map;
    {
        auto first = map.LockAll();
        first.Dispose();
        auto second = map.LockAll();
        first.Dispose();  // a second dispose of the first must not free the second
        EXPECT_TRUE(map.IsLockAll());
    }
    EXPECT_FALSE(map.IsLockAll());
}

// Workers bump plain counters under their key's lock; a lock-all holder reads and zeroes all of
// them. If a key could be held while the lock-all is, ThreadSanitizer reports the counters, the
// overlap count goes up, or the sum comes out wrong.
TEST(LockMap, LockAllNeverOverlapsAHeldKey) {
    LockMap<int> map;
    constexpr int kKeys = 8, kWorkers = 6, kOps = 4000;
    std::array<long, kKeys> counters{};
    std::atomic<int> holdingKeys{0}, overlaps{0};
    std::atomic<bool> stop{false};
    long collected = 0;
    std::thread collector([&] {
        while (!stop.load()) {
            auto all = map.LockAll();
            if (holdingKeys.load() != 0) overlaps.fetch_add(1);
            for (auto& c : counters) collected += std::exchange(c, 0);
            all.Dispose();
            std::this_thread::sleep_for(std::chrono::microseconds(100));  // let the workers in
        }
    });
    std::vector<std::thread> workers;
    for (int t = 0; t < kWorkers; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < kOps; ++i) {
                const int key = (t + i) % kKeys;
                auto guard = map.Lock(key);
                holdingKeys.fetch_add(1);
                ++counters[key];
                holdingKeys.fetch_sub(1);
                guard->Dispose();
            }
        });
    for (auto& w : workers) w.join();
    stop = true;
    collector.join();
    for (long c : counters) collected += c;
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_EQ(collected, long{kWorkers} * kOps);
    EXPECT_EQ(map.HeldCount(), 0u);
}

TEST(LockMap, ConcurrentLockAllsExcludeEachOther) {
    LockMap<int> map;
    long shared = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                auto all = map.LockAll();
                ++shared;
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(shared, 8000);
}

}  // namespace
