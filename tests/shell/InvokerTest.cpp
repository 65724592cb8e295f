/*
 * Drives Invoker through a HeadlessApp whose frames are stepped by hand, so delays can be checked
 * as frame counts. A test wraps a lambda with MakeInvokerCall, schedules the call, steps frames
 * and compares counters. The app is built before Invoker is touched, and the call object is kept
 * where it must be scheduled again or cancelled.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/core/Log.h"
#include "shell/Invoker.h"
#include "tests/support/HeadlessApp.h"

namespace {

TEST(Invoker, OneShotRunsInTheFrameItsDelayIsReachedAndOnlyOnce) {
    testkit::HeadlessApp kit;
    int runs = 0;
    int64_t ranAt = 0;
    auto call = MakeInvokerCall([&] {
        ++runs;
        ranAt = engine::Time::frameCount();
    });
    Invoker::Invoke(call, 5.0f);
    Invoker::Invoke(call, 0.5f);  // the second request's timer wins; one live entry
    kit.Frames(60);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranAt, 30);
    // The 5 second request would still be waiting after these 60 frames, which are one second, so
    // zero shows that it was replaced and not kept beside the newer one.
    EXPECT_EQ(Invoker::Instance()->LiveCalls(), 0u);
}

TEST(Invoker, CancelInTheSameFrameMeansItNeverRuns) {
    testkit::HeadlessApp kit;
    int runs = 0;
    auto call = MakeInvokerCall([&] { ++runs; });
    Invoker::Invoke(call, 0.0f);
    Invoker::CancelInvoke(call);
    kit.Frames(5);
    EXPECT_EQ(runs, 0);
}

TEST(Invoker, RepeatsRunEveryIntervalAndFailuresAreLoggedAndKeptScheduled) {
    testkit::HeadlessApp kit;
    int every = 0, failing = 0, spaced = 0;
    auto eachFrame = MakeInvokerCall([&] { ++every; });
    auto thrower = MakeInvokerCall([&] {
        ++failing;
        throw std::runtime_error("boom");
    });
    auto oneShotThrower = MakeInvokerCall([] { throw std::runtime_error("once"); });
    auto half = MakeInvokerCall([&] { ++spaced; });
    Invoker::InvokeRepeat(eachFrame, 0.0f, 0.0f);
    Invoker::InvokeRepeat(thrower, 0.0f, 0.0f);
    Invoker::InvokeRepeat(half, 0.5f, 0.5f);
    Invoker::Invoke(oneShotThrower, 0.0f);
    kit.Frames(60);
    EXPECT_EQ(every, 60);
    EXPECT_EQ(failing, 60);
    // Runs fall at 0.5 and 1.0 seconds, and 60 frames just reach the second one.
    EXPECT_EQ(spaced, 2);
    EXPECT_EQ(kit.log().Count("Invoker catch an error: once"), 1);
    EXPECT_EQ(kit.log().Count("Invoker catch an error: boom"), 60);
    // Three repeats are still scheduled here, so this count covers one-shot calls alone.
    EXPECT_EQ(Invoker::Instance()->LiveCalls(), 0u);
    Invoker::CancelInvokeRepeat(eachFrame);
    kit.Frames(2);
    EXPECT_EQ(every, 60);
}

TEST(Invoker, RequestsFromOtherThreadsAreMergedOnTheMainThread) {
    testkit::HeadlessApp kit;
    Invoker::Instance();  // the instance is made on the main thread
    std::atomic<int> runs{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            // A new call object per request keeps the 4 x 25 = 100 requests from replacing one
            // another.
            for (int i = 0; i < 25; ++i) Invoker::Invoke(MakeInvokerCall([&] { runs.fetch_add(1); }), 0.0f);
        });
    for (auto& th : threads) th.join();
    kit.Frames(2);
    EXPECT_EQ(runs.load(), 100);
}

}  // namespace
