// SDK actions on the headless frame loop and the real pool: one scheduled action leaving the
// queue per frame, held-back actions circulating, fixed-delay and fixed-rate timings on the
// stepped clock, cancels, and main-thread actions.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "online/sdk/DelayAction.h"
#include "online/sdk/FTime.h"
#include "online/sdk/MainThreadAction.h"
#include "online/sdk/RepeatAction.h"
#include "online/sdk/ScheduleAction.h"
#include "online/sdk/UnitAction.h"
#include "online/sdk/WaitInit.h"
#include "tests/online/sdk/SdkTestKit.h"

namespace {

using engine::TimeSpan;

// A body that takes two seconds of the stepped clock: it waits on its pool thread until the frames
// have moved the clock on, and says which clock reading it has seen, so that the test steps the
// next frame only once the body (or the action around it, after the body) is through with this
// one. Records each start in Unix ms.
struct TimedBody {
    std::mutex mutex;
    // Filled on pool threads and read by the test thread, so it is touched only under the mutex.
    std::vector<int64_t> starts;
    std::atomic<bool> running{false};
    std::atomic<int64_t> seen{-1};
    int64_t takesMs = 2000;

    void operator()() {
        int64_t start = FTime::CurrentTimeMillis();
        {
            std::lock_guard lock(mutex);
            starts.push_back(start);
        }
        auto bail = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Counts time on the stepped clock: a body that starts at reading 1000 ends once the clock
        // shows 3000 or more, so it moves on only if the test keeps stepping frames.
        for (int64_t now = start; now < start + takesMs; now = FTime::CurrentTimeMillis()) {
            // Written before running is raised, so whoever sees the body running also finds a
            // reading that belongs to this run.
            seen = now;
            running = true;
            while (FTime::CurrentTimeMillis() == now && std::chrono::steady_clock::now() < bail)
                std::this_thread::yield();
        }
        running = false;
    }
    // Nothing of the pool is left to act on the current clock reading.
    bool SettledOnThisFrame() const {
        // A running body is settled once it has seen the current reading and can only wait for the
        // next one. With no body running, the pool must also be empty, since the work around the
        // body may still be putting the action back in the queue.
        if (running && seen == FTime::CurrentTimeMillis()) return true;
        return !running && engine::ThreadPool::Shared().Pending() == 0;
    }
    std::size_t Runs() {
        std::lock_guard lock(mutex);
        return starts.size();
    }
    int64_t Gap() {
        // Needs two recorded starts; at() throws if there are fewer, so callers check Runs()
        // first.
        std::lock_guard lock(mutex);
        return starts.at(1) - starts.at(0);
    }
};

class FActionTest : public sdktest::SdkTest {
protected:
    // Runs the body every 30 s as Action does; the gap between the first two starts.
    template <class Action>
    int64_t GapBetweenTwoStarts(TimedBody& body) {
        auto action = std::make_shared<Action>([&body] { body(); }, TimeSpan::FromSeconds(30));
        action->Schedule();
        auto step = [&] {
            app().Step();
            // Holds the next frame back until the pool has dealt with this one. Otherwise the
            // clock could run ahead of the pool threads, and the measured gap would grow by
            // however many frames were missed.
            Eventually([&] { return body.SettledOnThisFrame(); });
        };
        // The bound is 2400 frames, or 40 s at 60 frames a second, which leaves room for the
        // longer of the two expected gaps, 32 s.
        for (int i = 0; i < 60 * 40 && body.Runs() < 2; ++i) step();
        action->Cancel();
        // A second run may still be waiting for the clock when the action is cancelled. Frames go
        // on until it ends, because it uses a body that belongs to the calling test.
        for (int i = 0; i < 60 * 5 && body.running; ++i) step();
        // With fewer than two starts the answer is -1, which fails the lower bound in the tests.
        return body.Runs() >= 2 ? body.Gap() : -1;
    }

    void SetUp() override {
        SdkTest::SetUp();
        FGameObj::Instance();
        FThreadService::Start();
        FAction::Start();
        Frames(1);
    }

    // The action holds a reference to the counter, so the counter must outlive the action's run on
    // the pool.
    static std::shared_ptr<UnitAction<>> Counting(std::atomic<int>& runs) {
        return std::make_shared<UnitAction<>>([&runs] { ++runs; });
    }
};

TEST_F(FActionTest, OneScheduledActionLeavesTheQueueEachFrame) {
    std::atomic<int> runs{0};
    for (int i = 0; i < 3; ++i) Counting(runs)->Schedule();
    // The queue shrinks by one for each frame, but the bodies run on the pool and may end later,
    // so their count is awaited separately.
    for (std::size_t left : {2u, 1u, 0u}) {
        FrameThenSettle();
        EXPECT_EQ(FAction::ActionQueue.Count(), left);
    }
    EXPECT_TRUE(Eventually([&] { return runs == 3; }));
}

TEST_F(FActionTest, AnActionNotYetDueGoesToTheBackWithoutBlockingTheOthers) {
    std::atomic<int> delayed{0}, others{0};
    auto delay = std::make_shared<DelayAction<>>([&] { ++delayed; }, TimeSpan::FromSeconds(5));
    delay->Schedule();
    Counting(others)->Schedule();
    Counting(others)->Schedule();

    FrameThenSettle();
    EXPECT_EQ(FAction::ActionQueue.ToArray().back(), delay);  // passed over, now behind the others
    FrameThenSettle();
    // Three frames are enough for the queue to deal with all three actions: the two that are due
    // leave it, and the delayed one is passed over and stays as the only entry.
    FrameThenSettle();
    EXPECT_TRUE(Eventually([&] { return others == 2; }));
    EXPECT_EQ(delayed, 0);
    EXPECT_EQ(FAction::ActionQueue.Count(), 1u);

    headless->Seconds(5);
    Settle();
    EXPECT_TRUE(Eventually([&] { return delayed == 1; }));
    EXPECT_TRUE(delay->Done());
}

TEST_F(FActionTest, ARepeatActionRunsAFixedDelayAfterItsBodyEnds) {
    TimedBody body;
    auto gap = GapBetweenTwoStarts<RepeatAction>(body);
    // The delay starts when the body ends, so two starts lie 2 s of body plus 30 s of delay apart,
    // which is 32000 ms.
    EXPECT_GE(gap, 32000);
    EXPECT_LE(gap, 32050);  // within the frames that the clock moves in
}

TEST_F(FActionTest, AScheduleActionRunsAtAFixedRateWhateverItsBodyTakes) {
    TimedBody body;
    auto gap = GapBetweenTwoStarts<ScheduleAction>(body);
    // The 30 s run from start to start, so the 2 s that the body takes fall within them and do not
    // add to the gap.
    EXPECT_GE(gap, 30000);
    EXPECT_LE(gap, 30050);
}

TEST_F(FActionTest, ARepeatActionCancelledDuringARunComesBackOnceEmptyAndLeaves) {
    std::atomic<int> runs{0};
    std::atomic<bool> release{false};
    auto repeat = std::make_shared<RepeatAction>(
        [&] {
            ++runs;
            while (!release) std::this_thread::yield();
        },
        TimeSpan::FromSeconds(1));
    repeat->Schedule();
    app().Step();
    ASSERT_TRUE(Eventually([&] { return runs == 1; }));

    // During a run the action is not in the queue, so there is nothing to take out yet. The run
    // puts it back when it ends, and a later frame then drops it without calling the body.
    repeat->Cancel();
    release = true;
    ASSERT_TRUE(Eventually([] { return FAction::ActionQueue.Count() == 1; }));  // the run re-queued it
    ASSERT_TRUE(FramesUntil([] { return FAction::ActionQueue.Count() == 0; }, 200));
    engine::ThreadPool::Shared().WaitIdle();
    // 120 frames are 2 s at 60 frames a second, longer than the repeat delay of 1 s, so a run that
    // was still to come would show up in the count.
    Frames(120);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(FAction::ActionQueue.Count(), 0u);
}

TEST_F(FActionTest, AFailedUnitActionKeepsItsFailureAndIsNeverDone) {
    auto failing = std::make_shared<UnitAction<>>([] { throw std::runtime_error("no"); });
    // The exception does not leave Invoke: it is kept in the action, and Done() stays false so
    // that a failure cannot pass for a finished run.
    failing->Invoke();
    EXPECT_FALSE(failing->Done());
    EXPECT_NE(failing->Exception(), nullptr);
}

TEST_F(FActionTest, CancellingAQueuedChainActionTakesItOut) {
    std::atomic<int> runs{0};
    // The delay is zero, so the action would be due on the very next frame; only the cancel can be
    // what keeps it from running.
    auto delayed = std::make_shared<DelayAction<>>(Counting(runs), TimeSpan::Zero());
    delayed->Schedule();
    delayed->Cancel();
    EXPECT_EQ(FAction::ActionQueue.Count(), 0u);
    FrameThenSettle();
    engine::ThreadPool::Shared().WaitIdle();
    EXPECT_EQ(runs, 0);
}

TEST_F(FActionTest, AnActionHeldForInitialisationRunsOnceItHasSucceeded) {
    std::atomic<int> runs{0}, others{0};
    // The test keeps no pointer to this action, so the queue's own reference is what keeps it
    // alive while it is held back.
    std::make_shared<WaitInit<>>(Counting(runs))->Schedule();
    Counting(others)->Schedule();
    for (int i = 0; i < 10; ++i) FrameThenSettle();
    engine::ThreadPool::Shared().WaitIdle();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(others, 1);

    OrvexMain::InitState = ExecState::Succeed;
    FrameThenSettle();
    EXPECT_TRUE(Eventually([&] { return runs == 1; }));
}

TEST_F(FActionTest, TypedChainActionsGiveTheirBasesResultOnlyWhenTheyMayRun) {
    int value = -1;
    DelayAction<int> later([] { return 5; }, TimeSpan::FromSeconds(1));
    EXPECT_FALSE(later.TryInvoke(value));
    // A refused TryInvoke also resets the output, here from -1 to 0, so callers must go by the
    // returned flag and not by the value.
    EXPECT_EQ(value, 0);
    headless->Seconds(1);
    EXPECT_TRUE(later.TryInvoke(value));
    EXPECT_EQ(value, 5);

    OrvexMain::InitState = ExecState::Succeed;
    WaitInit<int> afterInit([] { return 6; });
    EXPECT_TRUE(afterInit.TryInvoke(value));
    EXPECT_EQ(value, 6);
    EXPECT_EQ(std::make_shared<UnitAction<int>>([] { return 7; })->InvokeAndGet(), 7);
}

TEST_F(FActionTest, MainThreadActionsRunOnTheMainThreadOneAFrameInOrder) {
    const auto mainThread = std::this_thread::get_id();
    // Needs no lock as long as the actions keep to the main thread. The two calls come from a
    // worker, so anything run in place would be in the list by the time the worker is joined.
    std::vector<int> order;  // written on the main thread only
    std::atomic<bool> offMain{false};
    auto first = std::make_shared<MainThreadAction<>>([&] {
        order.push_back(1);
        offMain = offMain || std::this_thread::get_id() != mainThread;
    });
    auto second = std::make_shared<MainThreadAction<>>([&] { order.push_back(2); });
    std::thread worker([&] {
        first->Invoke();
        second->Invoke();
    });
    worker.join();
    EXPECT_TRUE(order.empty());

    Frames(1);
    EXPECT_EQ(order, std::vector<int>{1});
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(offMain);
}

TEST_F(FActionTest, AMainThreadActionInvokedBeforeTheMainThreadIsKnownWaitsForIt) {
    // SetUp has already started the service, so both the known thread and the frame handlers are
    // removed to get back to the state before the start.
    FThreadService::SetMainThreadId(std::nullopt);
    FGameObj::OnUpdate.Clear();
    bool ran = false;
    auto early = std::make_shared<MainThreadAction<>>([&] { ran = true; });
    early->Invoke();
    Frames(2);
    EXPECT_FALSE(ran);

    // Starting the service makes the main thread known again, and the action that was kept since
    // its early Invoke runs on the next frame.
    FThreadService::Start();
    Frames(1);
    EXPECT_TRUE(ran);
}

TEST_F(FActionTest, ATypedMainThreadActionBlocksAPoolThreadUntilTheMainThreadRanIt) {
    auto answer = std::make_shared<MainThreadAction<int>>([] { return 42; });
    auto failing = std::make_shared<MainThreadAction<int>>([]() -> int { throw std::runtime_error("no"); });
    std::atomic<int> result{0};
    std::atomic<bool> rethrown{false}, finished{false};
    std::thread worker([&] {
        int value = 0;
        if (answer->TryInvoke(value)) result = value;
        try {
            // The body throws on the main thread, yet the exception comes out here, in the thread
            // that is waiting for the result.
            failing->TryInvoke(value);
        } catch (const std::runtime_error&) {
            rethrown = true;
        }
        finished = true;
    });
    // Frames go on, in real time, until the worker has had both answers.
    Eventually([&] {
        // Frames are stepped inside the polled condition because the worker is blocked until the
        // main thread runs its actions. Joining it without them would wait forever.
        Frames(1);
        return finished.load();
    });
    worker.join();
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(rethrown);

    FThreadService::SetMainThreadId(std::nullopt);
    int value = 7;
    // With no main thread known there is nobody to wait for, so the call returns false at once and
    // does not block, and the output goes from 7 to 0.
    EXPECT_FALSE(std::make_shared<MainThreadAction<int>>([] { return 1; })->TryInvoke(value));
    EXPECT_EQ(value, 0);
}

}  // namespace
