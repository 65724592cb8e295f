// The dictionary under several threads: one key at a time per key, keys in parallel, Clear
// against running and arriving operations. The plain (non-atomic) shadow counters written inside
// the callbacks are what ThreadSanitizer watches: they are guarded by nothing but the key locks.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "online/sdk/FConcurrentDict.h"

namespace {

using namespace std::chrono_literals;

class ProbeDict : public FConcurrentDict<int, int> {
public:
    using FConcurrentDict::FConcurrentDict;
    bool LockAllRaised() const { return lockMap.IsLockAll(); }
    // Clear, but first adds up what it throws away, so a test can account for every increment.
    long ClearCounting() {
        auto all = lockMap.LockAll();
        long sum = 0;
        for (const auto& [key, value] : ToArray()) sum += value;
        base.Clear();
        return sum;
    }
};

template <class F>
void RunThreads(int count, F body) {
    std::vector<std::thread> threads;
    for (int t = 0; t < count; ++t) threads.emplace_back(body, t);
    for (auto& th : threads) th.join();
}

void WaitFor(const std::atomic<bool>& flag) {
    while (!flag.load()) std::this_thread::yield();
}

TEST(FConcurrentDictThreads, OneKeyHammeredByManyThreads) {
    ProbeDict d;
    constexpr int kThreads = 8, kOps = 2000;
    int shadow = 0;
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    RunThreads(kThreads, [&](int) {
        for (int i = 0; i < kOps; ++i) {
            d.Compute(0, [&](bool, int v) {
                if (inside.fetch_add(1) != 0) overlaps.fetch_add(1);
                ++shadow;
                if (i % 3 == 0) d.Set(0, v);  // a nested acquisition now and then
                inside.fetch_sub(1);
                return v + 1;
            });
        }
    });
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_EQ(d.Get(0), kThreads * kOps);
    EXPECT_EQ(shadow, kThreads * kOps);
}

TEST(FConcurrentDictThreads, ManyKeysMixedOperations) {
    ProbeDict d;
    constexpr int kThreads = 8, kOps = 4000, kKeys = 64;
    std::array<int, kKeys> shadow{};
    RunThreads(kThreads, [&](int t) {
        for (int i = 0; i < kOps; ++i) {
            const int key = (t * 7 + i * 13) % kKeys;
            switch (i % 4) {
                case 0:
                case 1:
                    d.Compute(key, [&](bool, int v) { return ++shadow[key], v + 1; });
                    break;
                case 2:
                    if (!d.ComputeIfPresent(key, [&](int v) { return ++shadow[key], v + 1; }).first)
                        d.Compute(key, [&](bool, int v) { return ++shadow[key], v + 1; });
                    break;
                default:
                    if (!d.ComputeIfAbsent(key, [&] { return ++shadow[key], 1; }).first)
                        d.ComputeIfPresent(key, [&](int v) { return ++shadow[key], v + 1; });
            }
        }
    });
    long total = 0;
    for (int key = 0; key < kKeys; ++key) {
        EXPECT_EQ(d.GetOrDefault(key, 0), shadow[key]) << key;
        total += shadow[key];
    }
    EXPECT_EQ(total, long{kThreads} * kOps);
}

// Two keys that the dictionary's own equality treats as one must also be locked as one.
TEST(FConcurrentDictThreads, KeysEqualUnderTheGivenComparerShareOneLock) {
    struct NoCaseHash {
        std::size_t operator()(const std::string& s) const {
            std::string lower;
            for (char c : s) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return std::hash<std::string>()(lower);
        }
    };
    struct NoCaseEqual {
        bool operator()(const std::string& a, const std::string& b) const {
            return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                       return std::tolower(static_cast<unsigned char>(x)) ==
                              std::tolower(static_cast<unsigned char>(y));
                   });
        }
    };
    FConcurrentDict<std::string, int, NoCaseHash, NoCaseEqual> d{NoCaseHash(), NoCaseEqual()};
    int shadow = 0;
    RunThreads(4, [&](int t) {
        const std::string key = t % 2 ? "KEY" : "key";
        for (int i = 0; i < 3000; ++i) d.Compute(key, [&](bool, int v) { return ++shadow, v + 1; });
    });
    EXPECT_EQ(d.Get("Key"), 12000);
    EXPECT_EQ(shadow, 12000);
}

TEST(FConcurrentDictThreads, SecondThreadWaitsForOutermostOperationOtherKeysDoNot) {
    ProbeDict d;
    std::atomic<bool> firstInside{false}, release{false}, secondStarted{false}, secondRan{false};
    std::thread first([&] {
        d.Compute(1, [&](bool, int) {
            firstInside = true;
            WaitFor(release);
            d.Set(1, 5);  // still the first thread's key
            return 10;
        });
    });
    WaitFor(firstInside);
    std::thread second([&] {
        secondStarted = true;
        d.Compute(1, [&](bool present, int v) {
            secondRan = true;
            EXPECT_TRUE(present);
            EXPECT_EQ(v, 10);  // the first operation's last write, not its nested one
            return v + 1;
        });
    });
    WaitFor(secondStarted);
    EXPECT_EQ(d.Compute(2, [](bool, int) { return 7; }), 7);  // another key is not held up
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(secondRan.load());
    release = true;
    first.join();
    second.join();
    EXPECT_TRUE(secondRan.load());
    EXPECT_EQ(d.Get(1), 11);
}

TEST(FConcurrentDictThreads, GetOrSetRaceReturnsTheFirstStoredValue) {
    for (int round = 0; round < 50; ++round) {
        ProbeDict d;
        std::atomic<bool> go{false};
        std::array<int, 6> seen{};
        std::vector<std::thread> threads;
        for (int t = 0; t < 6; ++t)
            threads.emplace_back([&, t] {
                WaitFor(go);
                seen[t] = d.GetOrSet(round, 100 + t);
            });
        go = true;
        for (auto& th : threads) th.join();
        for (int v : seen) EXPECT_EQ(v, d.Get(round));
    }
}

TEST(FConcurrentDictThreads, ClearWaitsForRunningComputeAndLaterOnesRunAfterIt) {
    ProbeDict d;
    d.Set(2, 100);
    std::atomic<bool> inside{false}, release{false}, cleared{false}, lateRan{false};
    std::thread running([&] {
        d.Compute(1, [&](bool, int) {
            inside = true;
            WaitFor(release);
            return 1;
        });
    });
    WaitFor(inside);
    std::thread clearer([&] {
        d.Clear();
        cleared = true;
    });
    while (!d.LockAllRaised()) std::this_thread::yield();
    bool latePresent = true;
    std::thread late([&] {
        d.Compute(2, [&](bool present, int) {
            lateRan = true;
            latePresent = present;
            return 1;
        });
    });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(cleared.load());
    EXPECT_FALSE(lateRan.load());
    release = true;
    running.join();
    clearer.join();
    late.join();
    EXPECT_FALSE(latePresent);  // it ran on the emptied dictionary
    EXPECT_FALSE(d.ContainsKey(1));
    EXPECT_EQ(d.Get(2), 1);
}

// A Compute that is already inside its key stores through the locking indexer; a Clear that
// raises its flag just then must neither refuse that nested store nor wait for ever.
TEST(FConcurrentDictThreads, NestedStoreWhileClearWaitsCompletes) {
    ProbeDict d;
    std::atomic<bool> inside{false};
    std::thread running([&] {
        d.Compute(1, [&](bool, int) {
            inside = true;
            while (!d.LockAllRaised()) std::this_thread::yield();
            d.Set(1, 5);
            return 6;
        });
    });
    WaitFor(inside);
    d.Clear();
    running.join();
    EXPECT_FALSE(d.ContainsKey(1));  // the clear came after the whole Compute
}

TEST(FConcurrentDictThreads, ClearDuringTrafficAccountsForEveryIncrement) {
    ProbeDict d;
    constexpr int kWorkers = 6, kOps = 3000, kKeys = 16;
    std::atomic<bool> stop{false};
    long cleared = 0;
    std::thread counter([&] {
        // Clearing back to back would keep the flag up nearly all the time; key locks have no
        // fairness, so the workers would hardly ever get in.
        while (!stop.load()) {
            cleared += d.ClearCounting();
            std::this_thread::sleep_for(100us);
        }
    });
    RunThreads(kWorkers, [&](int t) {
        for (int i = 0; i < kOps; ++i) d.Compute((t * 3 + i) % kKeys, [](bool, int v) { return v + 1; });
    });
    stop = true;
    counter.join();
    long left = 0;
    for (const auto& [key, value] : d.ToArray()) left += value;
    EXPECT_EQ(cleared + left, long{kWorkers} * kOps);
}

TEST(FConcurrentDictThreads, PlainClearUnderTrafficOnOneAndManyKeys) {
    ProbeDict d;
    std::atomic<bool> stop{false};
    std::thread clearer([&] {
        while (!stop.load()) {
            d.Clear();
            std::this_thread::sleep_for(100us);
        }
    });
    RunThreads(6, [&](int t) {
        for (int i = 0; i < 3000; ++i) {
            const int key = t < 3 ? 0 : i % 32;
            d.Compute(key, [&](bool, int v) {
                if (i % 5 == 0) d.Set(key, v);
                return v + 1;
            });
            d.GetOrSet(key + 100, i);
        }
    });
    stop = true;
    clearer.join();
    for (const auto& [key, value] : d.ToArray()) EXPECT_LE(value, 3000 * 3) << key;
}

}  // namespace
