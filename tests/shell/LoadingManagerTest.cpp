// The loading cover and the loading panel, on the shipped "Prefabs/LoadingCanvas".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Template.h"
#include "shell/CLanguageLocalizeItem.h"
#include "shell/LoadingManager.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Works on the shipped canvas rather than a hand-made one, so a broken reference in the template
// fails here too. The canvas is built on request because one test needs a manager without it.
class Loading : public ::testing::Test {
protected:
    Loading() { engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources"); }

    // ASSERT macros only leave the function they stand in, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop before they use a null manager or cover.
    void Build() {
        auto found = engine::Assets::Get<engine::Template>(LoadingManager::kTemplatePath);
        ASSERT_TRUE(found);
        engine::GameObject* root = found->Instantiate();
        ASSERT_TRUE(root);
        manager = root->GetComponent<LoadingManager>();
        // These references are filled in from the template, and the helpers below use several of
        // them without a further check.
        ASSERT_TRUE(manager && manager->imgLoadingScene && manager->panelLoading && manager->imgProgress &&
                    manager->txtProgress && manager->txtDetailLoad);
        cover = manager->imgLoadingScene.Get();
    }
    float Alpha() const { return cover->color().a; }
    float Fill() const { return manager->imgProgress->fillAmount(); }
    bool PanelUp() const { return manager->panelLoading->activeSelf(); }

    testkit::HeadlessApp kit;
    LoadingManager* manager = nullptr;
    engine::Image* cover = nullptr;
};

TEST_F(Loading, TheCoverFadesInAndOutOverHalfASecondThenCallsBack) {
    ASSERT_NO_FATAL_FAILURE(Build());
    EXPECT_FALSE(cover->gameObject()->activeSelf());
    // A value other than zero makes the reset by the next LoadScene(true) visible.
    manager->imgProgress->SetFillAmount(0.7f);
    int shown = 0, hidden = 0;
    manager->LoadScene(true, [&] { ++shown; });
    EXPECT_TRUE(manager->IsLoading());
    EXPECT_TRUE(cover->gameObject()->activeSelf());
    EXPECT_EQ(Fill(), 0.0f) << "a show starts the bar from empty";
    kit.Seconds(0.25);
    // A quarter second is half of the fade, so alpha should be near 0.5; the tolerance absorbs the
    // size of a frame step.
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
    EXPECT_EQ(shown, 0);
    kit.Seconds(0.3);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_FALSE(manager->IsLoading());
    EXPECT_TRUE(cover->gameObject()->activeSelf());

    manager->LoadScene(false, [&] { ++hidden; });
    kit.Seconds(0.55);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(cover->gameObject()->activeSelf());
    // The show had set the bar to 0, so the 0.1 is written by the hide and is what remains once
    // the cover is off.
    EXPECT_FLOAT_EQ(Fill(), 0.1f);
    manager->LoadScene(false);  // no callback: fine
    kit.Seconds(0.55);
    EXPECT_FALSE(manager->IsLoading());
}

TEST_F(Loading, AFadeAskedForDuringAnotherFinishesThatOneFirst) {
    ASSERT_NO_FATAL_FAILURE(Build());
    std::string calls;
    manager->LoadScene(true, [&] { calls += "in "; });
    kit.Seconds(0.2);
    // Starting a new fade completes the running one first: its callback runs inside this call,
    // before the new fade has moved.
    manager->LoadScene(false, [&] { calls += "out "; });
    EXPECT_EQ(calls, "in ") << "the show ended at once, as if its time had run out";
    // 0.6 seconds have now passed since the show began but only 0.4 since the hide, so an end step
    // left over from the show would have taken effect by now. The next 0.2 seconds carry the hide
    // past its own half second.
    kit.Seconds(0.4);
    EXPECT_TRUE(cover->gameObject()->activeSelf()) << "the older show does not switch the newer hide off";
    kit.Seconds(0.2);
    EXPECT_EQ(calls, "in out ");
    EXPECT_FALSE(cover->gameObject()->activeSelf());
}

TEST_F(Loading, WithoutTheFirstScenesManagerAFadeStillCallsBackAtOnce) {
    int calls = 0;
    LoadingManager* bare = LoadingManager::Instance();
    ASSERT_TRUE(bare);
    EXPECT_TRUE(kit.log().Contains("No instance of LoadingManager, a temporary one is created."));
    // A bare manager has no cover image to fade, so the callback runs inside the call. Code
    // waiting for a scene change is therefore not left hanging.
    bare->LoadScene(true, [&] { ++calls; });
    bare->LoadScene(false, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(bare->IsLoading());
    bare->ShowLoading(true);
    bare->ProgressLoading(0.5f);
    bare->ForceUpdateProgress("x", 0.5f);
    // ShowLoading sets the loading flag even without a panel, and the progress calls simply find
    // nothing to draw on.
    EXPECT_TRUE(bare->IsLoading());
}

TEST_F(Loading, ThePanelGivesUpFiveSecondsAfterItWasLastShown) {
    ASSERT_NO_FATAL_FAILURE(Build());
    int firstFails = 0, secondFails = 0;
    manager->ShowLoading(true, [&] { ++firstFails; });
    EXPECT_TRUE(PanelUp());
    EXPECT_TRUE(manager->IsLoading());
    kit.Seconds(3);
    // Showing again restarts the five seconds and replaces the callback. The limit moves from 5 to
    // 8 seconds, so the panel is still up at 7.9 and gone at 8.1, and only the second callback has
    // run.
    manager->ShowLoading(true, [&] { ++secondFails; });
    kit.Seconds(4.9);
    EXPECT_TRUE(PanelUp()) << "the first time-out was stopped";
    EXPECT_EQ(firstFails, 0);
    kit.Seconds(0.2);
    EXPECT_FALSE(PanelUp());
    EXPECT_FALSE(manager->IsLoading());
    EXPECT_EQ(secondFails, 1);
    EXPECT_EQ(firstFails, 0);
    EXPECT_FALSE(manager->routineHideLoading);

    // Hidden by its caller: nothing runs later. Hiding with no panel up starts nothing.
    manager->ShowLoading(true, [&] { ++firstFails; });
    // Hiding stops the time-out and does not run the callback it is given, so neither the show nor
    // the hide reports a failure in the 6 seconds that follow.
    manager->ShowLoading(false, [&] { ++firstFails; });
    EXPECT_FALSE(PanelUp());
    EXPECT_FALSE(manager->routineHideLoading);
    kit.Seconds(6);
    EXPECT_EQ(firstFails, 0);
}

TEST_F(Loading, ACoverFadeEndingWhileThePanelIsUpClearsTheSharedFlag) {
    ASSERT_NO_FATAL_FAILURE(Build());
    int fails = 0;
    manager->ShowLoading(true, [&] { ++fails; });
    // The cover and the panel share one loading flag. The fade ends after half a second and clears
    // it, so the panel's time-out at 5 seconds sees nothing loading, skips its callback and leaves
    // the panel up.
    manager->LoadScene(false);
    kit.Seconds(0.6);
    EXPECT_FALSE(manager->IsLoading());
    kit.Seconds(5);
    EXPECT_EQ(fails, 0) << "the time-out finds nothing loading";
    EXPECT_TRUE(PanelUp());
}

TEST_F(Loading, ProgressShowsOnTheBarAndAsAWholePercent) {
    ASSERT_NO_FATAL_FAILURE(Build());
    // The percentage is cut off, not rounded: 0.456 gives 45.6 and shows "45%", and 0.999 shows
    // "99%", so "100%" appears only when the work is complete.
    const struct {
        float progress;
        const char* text;
    } cases[] = {{0.0f, "0%"}, {0.456f, "45%"}, {0.999f, "99%"}, {1.0f, "100%"}};
    for (const auto& c : cases) {
        // Progress is raised through the static event, which shows that the manager listens to it
        // without being called directly.
        LoadingManager::callbackProgress.Invoke(c.progress);
        EXPECT_EQ(manager->txtProgress->text(), c.text) << c.progress;
        EXPECT_FLOAT_EQ(Fill(), c.progress);
    }
    manager->ForceUpdateProgress("Downloading", 0.25f);
    EXPECT_EQ(manager->txtDetailLoad->text(), "Downloading");
    EXPECT_EQ(manager->txtProgress->text(), "25%");
    manager->UpdateLoading(true);
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_TRUE(PanelUp());
}

}  // namespace
