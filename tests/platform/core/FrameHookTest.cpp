/*
 * Checks when hooks installed in the fixed slots run within a frame, compared with hooks added
 * freely to a phase. The hooks write to a trace or a counter, the test steps the application, and
 * the result is compared. Install is a static call that reaches the Application running at that
 * moment, so one must exist before a slot can be filled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// Runs parallel to kHookSlots: entry i names slot i. The assertion below checks the count alone,
// so the order must be kept by hand.
const char* const kSlotNames[] = {"AudioClock", "InputPoll", "UIEvents",     "ServiceAnswers",
                                  "Tasks",      "Tweens",    "UILayout",     "WorldDisplay",
                                  "TasksEndOfFrame"};
static_assert(std::size(kSlotNames) == kHookSlotCount);

TEST(FrameHookSlots, RunInTheWrittenOrderInsidePhasesWhicheverWasFilledFirst) {
    Application app;
    Trace trace;
    // Hooks added with AddHook come first in time, the slots last to first: neither may matter.
    const std::pair<Phase, const char*> added[] = {
        {Phase::EndOfFrame, "added EndOfFrame"}, {Phase::Input, "added Input"},
        {Phase::Layout, "added Layout"},         {Phase::TimeStep, "added TimeStep"},
        {Phase::Render, "added Render"},         {Phase::Tweens, "added Tweens"},
        {Phase::Routines, "added Routines"},     {Phase::Update, "added Update"},
    };
    for (auto& [phase, name] : added) app.AddHook(phase, [&trace, name = name] { trace.push_back(name); });
    // Testing before decrementing visits the last index down to 0 without wrapping the unsigned
    // counter.
    for (std::size_t i = kHookSlotCount; i-- > 0;)
        EXPECT_TRUE(
            Application::Install(kHookSlots[i].slot, [&trace, i] { trace.push_back(kSlotNames[i]); }));
    app.Step();
    // Within a phase the slots precede the added hooks, although those were registered first:
    // InputPoll and UIEvents both come before "added Input".
    EXPECT_EQ(trace, (Trace{"AudioClock", "added TimeStep", "InputPoll", "UIEvents", "added Input", "ServiceAnswers",
                            "added Update", "Tasks",
                            "added Routines", "Tweens", "added Tweens", "UILayout", "added Layout",
                            "WorldDisplay", "added Render", "TasksEndOfFrame", "added EndOfFrame"}));
}

TEST(FrameHookSlots, AreFilledOncePerApplicationAndLetGoWithIt) {
    EXPECT_FALSE(Application::Install(HookSlot::Tweens, [] {})) << "no application runs";
    int runs = 0, gone = 0;
    {
        Application first;
        EXPECT_TRUE(Application::Install(
            HookSlot::Tweens, [&] { ++runs; }, [&] { ++gone; }));
        // Refused because the slot is taken. A step of 100 in either counter would reveal that a
        // callback of the refused pair had run.
        EXPECT_FALSE(Application::Install(
            HookSlot::Tweens, [&] { runs += 100; }, [&] { gone += 100; }));
        first.StepFrames(2);
        EXPECT_EQ(runs, 2);
        EXPECT_EQ(gone, 0);
    }
    EXPECT_EQ(gone, 1);
    Application second;
    EXPECT_TRUE(Application::Install(HookSlot::Tweens, [&] { runs += 10; }))
        << "a new application starts empty";
    second.Step();
    // Two frames of the first application plus 10 from the second; the first hook adding once more
    // would give 13.
    EXPECT_EQ(runs, 12);
}

// Both slots belong to the input phase, and UIEvents is still empty when that phase begins.
TEST(FrameHookSlots, ASlotFilledDuringItsPhaseRunsThisFrameWhenItComesLater) {
    Application app;
    Trace trace;
    Application::Install(HookSlot::InputPoll, [&] {
        trace.push_back("InputPoll");
        Application::Install(HookSlot::UIEvents, [&] { trace.push_back("UIEvents"); });
    });
    app.Step();
    EXPECT_EQ(trace, (Trace{"InputPoll", "UIEvents"}));
}

}  // namespace
}  // namespace engine
