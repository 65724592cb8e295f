/*
 * Checks when routines run, by recording the frame number or a text at each step and comparing the
 * whole record. StartCoroutine runs a routine at once up to its first wait; after that it goes on
 * only while the application is stepped, so a test starts its routines, steps a known number of
 * frames and then looks at the record. The routines write through references to the test's own
 * variables, which have to stay alive as long as a routine can still run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace engine {
namespace {

struct Host : Behaviour {};

class RoutineTest : public ::testing::Test {
protected:
    // Declared first so that the application exists when the initializer of host creates its
    // object; members are also destroyed in reverse order.
    Application app;
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    std::vector<std::string> log;
    std::vector<int64_t> frames;
};

Routine Waits(RoutineTest* t, std::vector<int64_t>& frames) {
    frames.push_back(Time::frameCount());
    co_await WaitForNextFrame();
    frames.push_back(Time::frameCount());
    co_await WaitForSeconds(0.5);
    frames.push_back(Time::frameCount());
    co_await WaitForSecondsRealtime(0.25);
    frames.push_back(Time::frameCount());
    (void)t;
}

TEST_F(RoutineTest, WaitsLandOnExactFrames) {
    app.Step();  // frame 1
    host->StartCoroutine(Waits(this, frames));
    app.StepFrames(60);
    // Started in frame 1 (outside the frame), next frame 2, 0.5 s at 60 fps is 30 frames later,
    // 0.25 s another 15.
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 32, 47}));
}

Routine WaitOneSecond(std::vector<int64_t>& frames) {
    frames.push_back(Time::frameCount());
    co_await WaitForSeconds(1.0);
    frames.push_back(Time::frameCount());
}

// A scaled wait lands on the frame where the scaled clock reaches it: 1 s at 60 fps is 120
// frames at 0.5, 240 at 0.25 and 30 at 2, however long the game has run before.
TEST(RoutineTimeScale, ScaledWaitsLandOnTheirExactFrame) {
    struct Case {
        double scale;
        int64_t frames;
    };
    for (const Case c : {Case{0.5, 120}, Case{0.25, 240}, Case{2.0, 30}}) {
        Application app;
        auto* host = GameObject::Create("Host")->AddComponent<Host>();
        // Set before the long run, so that all frames of this application count at one scale and
        // the expected time is a single product: at 0.5 it is 100125 * 0.5 / 60 = 834.375 s.
        Time::SetTimeScale(c.scale);
        app.StepFrames(100000);  // a long run first: the scaled clock must not drift
        std::vector<int64_t> at;
        host->StartCoroutine(WaitOneSecond(at));
        // The five extra frames let a wait that ends a little late still be recorded, so the
        // difference shows by how much it missed.
        app.StepFrames(static_cast<int>(c.frames) + 5);
        ASSERT_EQ(at.size(), 2u) << c.scale;
        EXPECT_EQ(at[1] - at[0], c.frames) << c.scale;
        const double expected = static_cast<double>(100000 + c.frames + 5) * c.scale / 60.0;
        EXPECT_NEAR(Time::time(), expected, 1e-9) << c.scale;
    }
}

// name is taken by value because the text must live in the coroutine frame across the waits; a
// reference to a caller's temporary would dangle once the starting statement ends.
Routine Named(std::vector<std::string>& log, std::string name, int steps) {
    for (int i = 0; i < steps; ++i) {
        log.push_back(name + std::to_string(i));
        co_await WaitForNextFrame();
    }
}

TEST_F(RoutineTest, RoutinesResumeInTheOrderTheyWereStarted) {
    host->StartCoroutine(Named(log, "a", 3));
    host->StartCoroutine(Named(log, "b", 3));
    host->StartCoroutine(Named(log, "c", 3));
    // The start already logs a0, b0 and c0, two frames log the rest, and the third lets the loops
    // end, which brings RoutineCount to 0.
    app.StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "c0", "a1", "b1", "c1", "a2", "b2", "c2"}));
    EXPECT_EQ(app.RoutineCount(), 0u);
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await WaitForNextFrame();
    log.push_back("child end");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent start");
    // The child runs at once up to its own wait, and the parent goes on in the same frame in which
    // the child ends.
    co_await Child(log);
    log.push_back("parent after child");
    co_await WaitForEndOfFrame();
    log.push_back("parent end of frame");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    host->StartCoroutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    // One step covers three things: the child's second half, the parent's next part, and the
    // end-of-frame wait, which finishes in the same frame.
    app.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent after child",
                                             "parent end of frame"}));
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await WaitForNextFrame();
    }
}

TEST_F(RoutineTest, RoutinesStopWithTheirObjectAndByHandle) {
    int a = 0, b = 0, c = 0;
    host->StartCoroutine(Forever(a));
    auto* other = GameObject::Create("Other")->AddComponent<Host>();
    other->StartCoroutine(Forever(b));
    Coroutine handle = host->StartCoroutine(Forever(c));
    app.StepFrames(2);
    EXPECT_EQ(a, 3);
    host->StopCoroutine(handle);
    // Deactivating the object ends its routine for good, without a handle, so b stays at 3.
    other->gameObject()->SetActive(false);
    app.StepFrames(2);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 3);
    // Reactivation does not bring a stopped routine back.
    other->gameObject()->SetActive(true);
    app.StepFrames(2);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(a, 7);
    DestroyImmediate(host->gameObject());
    app.StepFrames(2);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(app.RoutineCount(), 0u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartARoutine) {
    LogCapture capture;
    int ticks = 0;
    host->gameObject()->SetActive(false);
    // The handle tests false, and ticks stays 0 below because calling a Routine function runs none
    // of its body; StartCoroutine does that.
    EXPECT_FALSE(host->StartCoroutine(Forever(ticks)));
    EXPECT_TRUE(
        capture.Contains("Coroutine couldn't be started because the the game object 'Host' is inactive!"));
    EXPECT_EQ(ticks, 0);
}

Routine Gate(bool& open, std::vector<std::string>& log) {
    co_await WaitUntil([&] { return open; });
    log.push_back("opened at " + std::to_string(Time::frameCount()));
}

Routine WaitOther(Coroutine other, std::vector<std::string>& log) {
    co_await WaitForRoutine(other);
    log.push_back("other done at " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, PredicateAndRoutineWaitsAreTestedOnceAFrame) {
    bool open = false;
    Coroutine gate = host->StartCoroutine(Gate(open, log));
    // Started after the gate and so resumed after it, which is why it sees the gate finished in
    // the same frame, 5.
    host->StartCoroutine(WaitOther(gate, log));
    app.StepFrames(4);
    EXPECT_TRUE(log.empty());
    open = true;
    app.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"opened at 5", "other done at 5"}));
}

Routine Throws(std::vector<std::string>& log) {
    log.push_back("before");
    co_await WaitForNextFrame();
    throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, AnExceptionStopsOnlyThatRoutine) {
    LogCapture capture;
    int ticks = 0;
    host->StartCoroutine(Throws(log));
    host->StartCoroutine(Forever(ticks));
    app.StepFrames(3);
    EXPECT_TRUE(capture.Contains("routine failed"));
    EXPECT_EQ(ticks, 4);
}

Routine LoadScene(std::vector<std::string>& log) {
    auto op = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    op->allowSceneActivation = false;
    // Holding activation back keeps progress at 0.9, so a wait for isDone at this point would
    // never end.
    co_await WaitUntil([op] { return op->progress >= 0.9f; });
    log.push_back("held at 0.9");
    op->allowSceneActivation = true;
    co_await WaitForOperation(op);
    log.push_back("loaded");
}

TEST_F(RoutineTest, AsyncSceneLoadHoldsAtNinetyPercentUntilAllowed) {
    SceneManager::RegisterSceneBuilder("Level", [](Scene& s) { GameObject::CreateInScene(s, "Board"); });
    auto op = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    app.StepFrames(5);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetSceneByName("Level"), nullptr);
    op->allowSceneActivation = true;
    app.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    ASSERT_NE(SceneManager::GetSceneByName("Level"), nullptr);
    // Unloaded so that the second load, now from inside a routine, starts without a Level scene in
    // place.
    SceneManager::UnloadScene("Level");

    host->StartCoroutine(LoadScene(log));
    app.StepFrames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"held at 0.9", "loaded"}));
}

}  // namespace
}  // namespace engine
