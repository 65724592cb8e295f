#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/threads/MainThreadQueue.h"
#include "platform/threads/ThreadPool.h"

namespace engine {

TEST(ThreadPool, RunsEveryJobAndSurvivesAThrowingOne) {
    std::atomic<int> done{0};
    {
        ThreadPool pool(3);
        pool.Submit([] { throw std::runtime_error("boom"); });
        for (int i = 0; i < 100; ++i) pool.Submit([&] { done.fetch_add(1); });
        pool.WaitIdle();
        EXPECT_EQ(done.load(), 100);
        EXPECT_EQ(pool.Pending(), 0u);
    }
}

TEST(ThreadPool, DestructorFinishesQueuedJobs) {
    std::atomic<int> done{0};
    {
        ThreadPool pool(1);
        for (int i = 0; i < 20; ++i) pool.Submit([&] { done.fetch_add(1); });
    }
    EXPECT_EQ(done.load(), 20);
}

TEST(MainThreadQueue, DrainsInPostOrderAndDefersJobsPostedWhileDraining) {
    MainThreadQueue q;
    std::vector<int> order;
    q.Post([&] { order.push_back(1); });
    q.Post([&] {
        order.push_back(2);
        q.Post([&] { order.push_back(4); });
    });
    q.Post([&] { order.push_back(3); });
    EXPECT_EQ(q.Drain(), 3);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(q.Drain(), 1);
    EXPECT_EQ(order.back(), 4);
}

TEST(MainThreadQueue, AcceptsPostsFromWorkerThreads) {
    MainThreadQueue q;
    std::atomic<int> ran{0};
    {
        ThreadPool pool(4);
        for (int i = 0; i < 200; ++i) pool.Submit([&] { q.Post([&] { ran.fetch_add(1); }); });
        pool.WaitIdle();
    }
    q.Drain();
    EXPECT_EQ(ran.load(), 200);
    EXPECT_TRUE(q.IsMainThread());
}

}  // namespace engine
