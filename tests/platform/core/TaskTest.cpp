/*
 * Checks tasks: coroutines that start running when called, wait on application frames, hand a
 * value to an awaiting task and can be cancelled through a token. Each test steps the application
 * by hand and then reads a log or a counter. The work does not depend on the Task object, so
 * dropping that leaves it going, while the end of the application releases whatever still waits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Task.h"

namespace engine {
namespace {

Task<int> Answer(CancellationToken ct) {
    co_await Delay(0.5, ct);
    co_return 42;
}

Task<> Steps(std::vector<std::string>& log, CancellationToken ct) {
    log.push_back("start " + std::to_string(Time::frameCount()));
    // A cancelled Delay in Answer throws out through this await, so nothing after it is logged.
    int v = co_await Answer(ct);
    log.push_back("answer " + std::to_string(v) + " at " + std::to_string(Time::frameCount()));
    co_await NextFrame(ct);
    co_await WaitForSeconds(0.1);  // a routine wait works inside a task too
    log.push_back("done " + std::to_string(Time::frameCount()));
}

TEST(Tasks, RunEagerlyAndResumeOnExactFrames) {
    Application app;
    std::vector<std::string> log;
    Task<> t = Steps(log, {});
    EXPECT_EQ(log, (std::vector<std::string>{"start 0"}));
    // 0.5 s is 30 frames, the next-frame wait makes it 31, and 0.1 s adds 6 for 37; 40 leaves
    // room.
    app.StepFrames(40);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(log, (std::vector<std::string>{"start 0", "answer 42 at 30", "done 37"}));
    EXPECT_EQ(PendingTaskWaits(), 0u);
}

TEST(Tasks, CancellationThrowsIntoTheAwaitingChain) {
    Application app;
    std::vector<std::string> log;
    CancellationTokenSource cts;
    bool caught = false;
    // A lambda's captures live in the closure, not in the coroutine frame, so runner has to
    // outlive the task.
    auto runner = [&]() -> Task<> {
        try {
            co_await Steps(log, cts.Token());
        } catch (const OperationCanceled&) {
            caught = true;
        }
    };
    Task<> t = runner();
    app.StepFrames(5);
    cts.Cancel();
    app.Step();
    EXPECT_TRUE(caught);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(log.size(), 1u);
}

struct Owner : Behaviour {};

TEST(Tasks, TokenBoundToAnObjectCancelsWhenItIsDestroyedAndForgetStaysQuiet) {
    Application app;
    LogCapture capture;
    auto* owner = GameObject::Create("Owner")->AddComponent<Owner>();
    std::vector<std::string> log;
    Steps(log, GetCancellationTokenOnDestroy(owner)).Forget();
    app.StepFrames(3);
    DestroyImmediate(owner->gameObject());
    // Runs well past frame 30, where the delay would have ended and a second entry been logged.
    app.StepFrames(60);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(capture.Texts(LogLevel::Exception).empty());
    EXPECT_EQ(PendingTaskWaits(), 0u);
}

TEST(Tasks, ForgottenFailureIsLoggedAndDroppedTasksRunOn) {
    Application app;
    LogCapture capture;
    auto failing = []() -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("step failed");
    };
    failing().Forget();
    int ticks = 0;
    auto counting = [&]() -> Task<> {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            ++ticks;
        }
    };
    { Task<> dropped = counting(); }  // dropping the object does not stop the work
    app.StepFrames(5);
    EXPECT_TRUE(capture.Contains("step failed"));
    EXPECT_EQ(ticks, 3);
}

TEST(Tasks, TasksStillWaitingAtShutdownAreReleased) {
    std::vector<std::string> log;
    {
        // Ends while both tasks wait, one on a delay and one on a predicate that never holds; log
        // is declared outside and outlives them.
        Application app;
        Steps(log, {}).Forget();
        // log comes in as a parameter because the closure is destroyed before app, while its task
        // is still waiting.
        auto waiter = [](std::vector<std::string>& l) -> Task<> {
            co_await WaitUntilAsync([] { return false; });
            l.push_back("never");
        };
        waiter(log).Forget();
        app.StepFrames(2);
    }
    // Under the sanitizer build a leaked frame would be reported here.
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace engine
