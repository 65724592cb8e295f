// The home action queue: one runner, first in first out, actions appended during a pass run in
// it, and an action that fails does not hold the queue.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "home/DoActionManager.h"
#include "home/TutorialManager.h"
#include "platform/core/GameObject.h"
#include "shell/BaseDialog.h"
#include "shell/BlockerEveryThing.h"
#include "tests/support/HeadlessApp.h"

namespace {

using Journal = std::vector<std::string>;

// Writes its start and end, waiting `frames` frames between them.
class StepAction : public IDoAction {
public:
    // Keeps a reference to the journal, so the journal must outlive the action. The name is copied
    // in and moved to the member.
    StepAction(std::string name, Journal& journal, int frames = 2)
        : name_(std::move(name)), journal_(journal), frames_(frames) {}
    // Optional hook, called after the start is recorded and before the first wait. Tests use it to
    // append to the queue or read its count while this action is the running one.
    std::function<void()> onStart;

    // The start and the end are separate entries with frames between them, so two actions that
    // overlapped would show up as "start A", "start B" before "end A".
    engine::Routine DoAction() override {
        journal_.push_back("start " + name_);
        if (onStart) onStart();
        for (int i = 0; i < frames_; ++i) co_await engine::WaitForNextFrame();
        journal_.push_back("end " + name_);
    }

private:
    std::string name_;
    Journal& journal_;
    int frames_;
};

// Waits a frame before it throws, so the exception comes out when the coroutine is resumed and not
// inside the call that starts the queue.
class ThrowingAction : public IDoAction {
public:
    engine::Routine DoAction() override {
        co_await engine::WaitForNextFrame();
        throw std::runtime_error("broken action");
    }
};

// The typical dialog action: waits for a free screen, "opens" its dialog, waits for it to close.
class DialogAction : public IDoAction {
public:
    // The dialog is held as a plain pointer and is not owned, so it has to exist until the wait
    // for its closing has ended.
    DialogAction(Journal& journal, BaseDialog* dialog) : journal_(journal), dialog_(dialog) {}
    engine::Routine DoAction() override {
        co_await WaitFreeScreen();
        journal_.push_back("shown");
        co_await WaitClosed(dialog_);
        journal_.push_back("closed");
    }

private:
    Journal& journal_;
    BaseDialog* dialog_;
};

class ActionQueueTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the headless app already exists when the
    // manager object is created.
    ActionQueueTest() { engine::GameObject::Create("DoActionManager")->AddComponent<DoActionManager>(); }
    testkit::HeadlessApp kit;
    Journal journal;
};

TEST_F(ActionQueueTest, QueuedActionsRunInOrderAndOneAppendedDuringThePassRunsLast) {
    auto a = std::make_shared<StepAction>("A", journal);
    // D is appended while A runs and B and C still wait, so it goes behind C and belongs to the
    // same pass.
    a->onStart = [this] { DoActionManager::AddAction(std::make_shared<StepAction>("D", journal)); };
    DoActionManager::AddAction(a);
    DoActionManager::AddAction(std::make_shared<StepAction>("B", journal));
    DoActionManager::AddAction(std::make_shared<StepAction>("C", journal));
    EXPECT_EQ(DoActionManager::AmountActionPending(), 3);
    EXPECT_TRUE(journal.empty());  // appending starts nothing

    DoActionManager::RunningAction();
    DoActionManager::RunningAction();  // a second start while one runs changes nothing
    ASSERT_TRUE(kit.FramesUntil([] { return !DoActionManager::IsRunning(); }, 60));
    // A second runner started by the repeated call would mix or double these entries. The strict
    // start and end pairs show that a single one worked through the queue.
    const Journal expected = {"start A", "end A", "start B", "end B", "start C", "end C", "start D", "end D"};
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(DoActionManager::Instance()->coRunining);
}

TEST_F(ActionQueueTest, ThePendingCountLeavesOutTheRunningActionAndIdleAppendsWaitForTheNextStart) {
    // Starts at -1, a value no count can have, so the check below also fails if the hook did not
    // run.
    int pendingWhileLastRuns = -1;
    auto last = std::make_shared<StepAction>("B", journal, 3);
    last->onStart = [&] { pendingWhileLastRuns = DoActionManager::AmountActionPending(); };
    DoActionManager::AddAction(std::make_shared<StepAction>("A", journal));
    DoActionManager::AddAction(last);
    DoActionManager::RunningAction();
    ASSERT_TRUE(kit.FramesUntil([] { return !DoActionManager::IsRunning(); }, 60));
    // B had already left the queue when its hook read the count. Code that needs to know whether
    // work is still going on must ask IsRunning as well.
    EXPECT_EQ(pendingWhileLastRuns, 0);

    DoActionManager::AddAction(std::make_shared<StepAction>("C", journal));
    kit.Frames(10);
    // The four entries are the start and end of A and B. Ten frames pass without C starting, so
    // appending to an idle queue needs a RunningAction call after it.
    EXPECT_EQ(journal.size(), 4u);  // C waits, untouched
    EXPECT_EQ(DoActionManager::AmountActionPending(), 1);
    DoActionManager::RunningAction();
    ASSERT_TRUE(kit.FramesUntil([] { return !DoActionManager::IsRunning(); }, 60));
    EXPECT_EQ(journal.back(), "end C");
}

TEST_F(ActionQueueTest, AFailingActionIsLoggedAndTheQueueGoesOn) {
    DoActionManager::AddAction(std::make_shared<ThrowingAction>());
    DoActionManager::AddAction(std::make_shared<StepAction>("B", journal));
    DoActionManager::RunningAction();
    ASSERT_TRUE(kit.FramesUntil([] { return !DoActionManager::IsRunning(); }, 60));
    // The throwing action writes nothing, so B's pair alone shows that the runner caught the
    // exception and took the next action.
    EXPECT_EQ(journal, (Journal{"start B", "end B"}));
    EXPECT_TRUE(kit.log().ContainsSubstring("broken action"));
}

TEST_F(ActionQueueTest, TheBaseActionEndsOneFrameAfterItStarts) {
    DoActionManager::AddAction(std::make_shared<IDoAction>(7));
    DoActionManager::RunningAction();
    // The start call returns with the base action still waiting, so even an action without a body
    // of its own takes a frame.
    EXPECT_TRUE(DoActionManager::IsRunning());
    kit.Frames(1);
    // The runner notices the end when it is next resumed.
    EXPECT_TRUE(kit.FramesUntil([] { return !DoActionManager::IsRunning(); }, 2));
}

TEST_F(ActionQueueTest, ADialogActionWaitsForFreeInputNoTutorialAndItsDialogToClose) {
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    auto* dialog = engine::GameObject::Create("Dialog")->AddComponent<BaseDialog>();
    // Both obstacles are set before the start and then lifted one at a time, so each is seen to
    // hold the action back by itself.
    BlockerEveryThing::Block(true);
    tutorial->isShow = true;
    DoActionManager::AddAction(std::make_shared<DialogAction>(journal, dialog));
    DoActionManager::RunningAction();
    kit.Frames(5);
    EXPECT_TRUE(journal.empty());
    BlockerEveryThing::Block(false);
    kit.Frames(5);
    EXPECT_TRUE(journal.empty());  // a tutorial step is on screen
    tutorial->isShow = false;
    kit.Frames(2);
    EXPECT_EQ(journal, Journal{"shown"});
    kit.Frames(5);
    EXPECT_TRUE(DoActionManager::IsRunning());  // held by the open dialog
    // Raising the event is enough to end the wait. The test does not take the dialog through its
    // closing animation.
    dialog->OnClosed.Invoke();
    ASSERT_TRUE(kit.FramesUntil([] { return !DoActionManager::IsRunning(); }, 5));
    EXPECT_EQ(journal, (Journal{"shown", "closed"}));
}

TEST_F(ActionQueueTest, StartingOnAnEmptyQueueEndsThePassAtOnce) {
    DoActionManager::RunningAction();
    // No frame is run between the start and this check: a pass with nothing to do finishes inside
    // the call.
    EXPECT_FALSE(DoActionManager::IsRunning());
}

}  // namespace
