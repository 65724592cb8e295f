/*
 * Drives a pool of ints through counting callbacks, so each creation, hand-out, return and
 * destruction can be checked against a number.
 */
#include <gtest/gtest.h>

#include "platform/core/ObjectPool.h"

namespace engine {
namespace {

TEST(ObjectPool, ReusesReleasedItemsAndDestroysBeyondTheMaximum) {
    int created = 0, destroyed = 0, got = 0, released = 0;
    {
        // Two items are made up front and at most three are kept: five Gets create 3, 4 and 5, and
        // of five Releases the last two go to the destroy callback.
        ObjectPool<int> pool({[&] { return ++created; }, [&](int&) { ++got; }, [&](int&) { ++released; },
                              [&](int&) { ++destroyed; }},
                             2, 3);
        EXPECT_EQ(created, 2);
        std::vector<int> items;
        for (int i = 0; i < 5; ++i) items.push_back(pool.Get());
        EXPECT_EQ(created, 5);
        EXPECT_EQ(pool.CountActive(), 5u);
        for (int v : items) pool.Release(v);
        EXPECT_EQ(pool.CountInactive(), 3u);
        EXPECT_EQ(destroyed, 2);
        EXPECT_EQ(pool.Get(), 3);  // the last one kept comes back first
        EXPECT_EQ(got, 6);
        EXPECT_EQ(released, 5);
    }
    EXPECT_EQ(destroyed, 4);  // the two still free at the end
}

}  // namespace
}  // namespace engine
