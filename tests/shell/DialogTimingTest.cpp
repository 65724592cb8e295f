// The dialogs' animations and the rules that hang on them, frame by frame on the headless
// driver: 12 frames of 1/60 s make the 0.2 s show and hide.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DialogTestKit.h"

using namespace dialogtest;

namespace {

// The eases as the tween library defines them, written out here on their own.
float OutBack(float t) {
    // At t = 0 the two terms sum to -1 and cancel the leading 1, so the scale starts at 0. At t =
    // 0.5 (frame 6) the result is about 1.088: the panel grows past its full size and then settles
    // back to 1.
    const float s = 1.70158f;
    const float u = t - 1.0f;
    return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
}
// Rises fast and then slows down: t = 0.5 gives 0.75 and t = 1 gives 1.
float OutQuad(float t) {
    return -t * (t - 2.0f);
}

TEST(DialogTiming, ShowScalesOutBackAndFadesInOverTwelveFramesThenCompletesOnce) {
    DialogWorld world;
    world.Build();
    int callbacks = 0, showed = 0, summoned = 0;
    world.manager->OnADialogSummoned.Add(engine::EventKey::Tag(&summoned), [&](BaseDialog*) { ++summoned; });
    auto* a = world.Open<DialogA>("DialogA", {}, [&] { ++callbacks; });
    ASSERT_TRUE(a);
    // Hooking this after Open still catches the event, because the show completes twelve frames
    // later and no frame has run yet.
    a->OnShowed.Add(engine::EventKey::Tag(&showed), [&](BaseDialog*) { ++showed; });

    struct Row {
        int frame;
        bool complete;
    };
    // Frames 11 and 12 pin the exact frame of completion. Frame 30 shows that nothing fires a
    // second time and that the end values hold.
    const Row rows[] = {{0, false}, {1, false}, {3, false}, {6, false}, {11, false}, {12, true}, {30, true}};
    int at = 0;
    for (const Row& row : rows) {
        // Rows hold absolute frames, so only the difference is run: from row 6 to row 11 that is 5
        // frames.
        world.Frames(row.frame - at);
        at = row.frame;
        // Without the cast, 11 / 12 would truncate to 0. The clamp turns frame 30, which is 2.5
        // times the length, into 1.
        const float t = std::min(1.0f, row.frame / static_cast<float>(kAnimationFrames));
        SCOPED_TRACE("frame " + std::to_string(row.frame));
        EXPECT_NEAR(PanelScale(a), OutBack(t), 1e-3f);
        EXPECT_NEAR(a->canvasGroup->alpha(), OutQuad(t), 1e-3f);
        EXPECT_EQ(callbacks, row.complete ? 1 : 0);
        EXPECT_EQ(showed, row.complete ? 1 : 0);
        EXPECT_EQ(summoned, row.complete ? 1 : 0);
        EXPECT_TRUE(IsActive(a));
    }
}

TEST(DialogTiming, HideLeavesTheOpenListAtOnceAndTheScreenTwelveFramesLater) {
    DialogWorld world;
    world.Build();
    auto* a = world.Open<DialogA>("DialogA");
    // The show has to finish first, so that the hide starts from scale 1 and the linear values
    // below hold.
    world.Frames(kAnimationFrames);
    int closing = 0, closed = 0, closedEvents = 0;
    a->OnClosing.Add(engine::EventKey::Tag(&closing), [&] { ++closing; });
    a->OnClosed.Add(engine::EventKey::Tag(&closed), [&] { ++closed; });
    world.manager->OnADialogClosed.Add(engine::EventKey::Tag(&closedEvents), [&](BaseDialog* d) {
        EXPECT_EQ(d, a);
        ++closedEvents;
    });

    // The manager's side of the close is done within this call, before a frame runs: OnClosing and
    // OnADialogClosed have fired and the open list is empty. OnClosed waits for the end of the
    // hide.
    a->ClickCloseDialog();
    EXPECT_EQ(closing, 1);
    EXPECT_EQ(closedEvents, 1);
    EXPECT_FALSE(world.manager->IsDialog<DialogA>());
    EXPECT_TRUE(world.manager->GetActiveDialogs().empty());

    struct Row {
        int frame;
        bool onScreen;
    };
    const Row rows[] = {{0, true}, {6, true}, {11, true}, {12, false}, {20, false}};
    int at = 0;
    for (const Row& row : rows) {
        world.Frames(row.frame - at);
        at = row.frame;
        SCOPED_TRACE("frame " + std::to_string(row.frame));
        const float t = std::min(1.0f, row.frame / static_cast<float>(kAnimationFrames));
        // Frame 6 expects 0.5 and frame 11 about 0.083. The scale is not compared once the dialog
        // is off screen.
        if (row.onScreen) EXPECT_NEAR(PanelScale(a), 1.0f - t, 1e-3f);  // linear
        EXPECT_EQ(IsActive(a), row.onScreen);
        // A hiding dialog still counts as online here, although the manager's open list is already
        // empty.
        EXPECT_EQ(TempDialogManager::AnyDialogOnline(), row.onScreen);
        EXPECT_EQ(closed, row.onScreen ? 0 : 1);
    }
    EXPECT_EQ(closing, 1);
}

TEST(DialogTiming, ReopeningWhileOpenOrHidingGivesNoneUntilTheHideHasEnded) {
    DialogWorld world;
    world.Build();
    int firstCallback = 0;
    auto* a = world.Open<DialogA>("DialogA", std::string("first"), [&] { ++firstCallback; });
    ASSERT_TRUE(a);
    // A refused open returns null and leaves the running show alone, so the first callback still
    // comes once, at frame 12.
    EXPECT_EQ(world.Open<DialogA>("DialogA", std::string("same frame")), nullptr);
    world.Frames(5);
    EXPECT_EQ(world.Open<DialogA>("DialogA", std::string("while opening")), nullptr);
    world.Frames(kAnimationFrames - 5);
    EXPECT_EQ(firstCallback, 1);
    EXPECT_EQ(world.manager->GetActiveDialogs().size(), 1u);

    a->OnCloseDialog();
    int at = 0;
    // The steps are 0, 1, 5 and 5 frames, 11 in all, so the single frame after the loop is the
    // twelfth of the hide.
    for (int frame : {0, 1, 6, 11}) {
        world.Frames(frame - at);
        at = frame;
        SCOPED_TRACE("hide frame " + std::to_string(frame));
        // Having left the open list is not enough to be opened again: the request is refused for
        // as long as the dialog is still hiding.
        EXPECT_EQ(world.Open<DialogA>("DialogA", std::string("too early")), nullptr);
        EXPECT_EQ(std::any_cast<std::string>(a->data), "first");  // the first show's data stays
        EXPECT_TRUE(world.manager->GetActiveDialogs().empty());
    }
    world.Frames(1);  // frame 12: the hide has ended
    ASSERT_FALSE(IsActive(a));
    int secondCallback = 0;
    // The same object is shown again with the new data and callback; the first callback must not
    // run a second time.
    EXPECT_EQ(world.Open<DialogA>("DialogA", std::string("fresh"), [&] { ++secondCallback; }), a);
    EXPECT_EQ(std::any_cast<std::string>(a->data), "fresh");
    world.Frames(kAnimationFrames);
    EXPECT_EQ(secondCallback, 1);
    EXPECT_EQ(firstCallback, 1);
}

TEST(DialogTiming, CloseAllDialogClosesEveryOpenDialogOldestFirstOverACopy) {
    DialogWorld world;
    world.Build();
    auto* a = world.Open<DialogA>("DialogA");
    auto* b = world.Open<DialogB>("DialogB");
    auto* c = world.Open<DialogC>("DialogC");
    world.Frames(3);  // c is still opening: a close does not wait for the show
    std::vector<std::string> order;
    world.manager->OnADialogClosed.Add(engine::EventKey::Tag(&order),
                                       [&](BaseDialog* d) { order.push_back(d->gameObject()->name()); });
    // Opened while the walk runs: not in the copy, so it stays open.
    BaseDialog* late = nullptr;
    // Runs inside CloseAllDialog, while the oldest dialog is closing. A walk over the live list
    // would reach this new entry and close it too.
    a->OnClosing.Add(engine::EventKey::Tag(&late), [&] { late = world.Open<BaseDialog>("Plain"); });

    world.manager->CloseAllDialog();
    EXPECT_EQ(order, (std::vector<std::string>{"DialogA", "DialogB", "DialogC"}));
    ASSERT_TRUE(late);
    ASSERT_EQ(world.manager->GetActiveDialogs().size(), 1u);
    EXPECT_EQ(world.manager->GetActiveDialogs()[0].Get(), late);

    world.Frames(kAnimationFrames - 1);
    EXPECT_TRUE(IsActive(a) && IsActive(b) && IsActive(c));
    // The three hiding dialogs plus the late one; on the next frame the three go together, since
    // their hides began in the same call.
    EXPECT_EQ(world.builder->AmountOnlineDialog(), 4);
    world.Frames(1);
    EXPECT_FALSE(IsActive(a) || IsActive(b) || IsActive(c));
    EXPECT_EQ(world.builder->GetOnlineDialogs(), (std::vector<BaseDialog*>{late}));
}

TEST(DialogTiming, ShowAndHideTweensDoNotStopEachOther) {
    DialogWorld world;
    world.Build();
    int shown = 0, hidden = 0;
    auto* a = world.Open<DialogA>("DialogA", {}, [&] { ++shown; });
    a->OnClosed.Add(engine::EventKey::Tag(&hidden), [&] { ++hidden; });
    world.Frames(4);
    a->OnCloseDialog();  // during the show: the show still completes at frame 12, the hide at 16
    // 4 + 8 = 12: the show's callback arrives although the dialog was closed at frame 4, and the
    // hide still has 4 frames to run.
    world.Frames(8);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(IsActive(a));
    world.Frames(3);
    EXPECT_TRUE(IsActive(a));
    world.Frames(1);
    EXPECT_FALSE(IsActive(a));
    EXPECT_EQ(hidden, 1);
}

}  // namespace
