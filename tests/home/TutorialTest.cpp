// The home tutorial: the step sequence and its stored step, the overlay's hole and hit filter,
// and the chains that would never end.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "home/HomeStartup.h"
#include "home/TutorialManager.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "shell/LoaderUtility.h"
#include "tests/data/SaveRun.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/UiDriver.h"

namespace {

engine::RectTransform* RT(engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
}

// Each test gets its own data folder, app and set of managers, plus a screen on which Control
// places tappable buttons. The tests then drive the sequence either through real clicks, which the
// overlay may swallow, or by calling the manager directly.
class TutorialTest : public ::testing::Test {
protected:
    TutorialTest() {
        // The folder is set before the managers are created, so that nothing they load or store
        // through it touches another run's data.
        engine::DataFolder::SetPath(dir.Path());
        engine::GameObject::Create("Loader")->AddComponent<LoaderUtility>();
        HomeStartup::CreateManagers();
        manager = TutorialManager::Instance();
        screen = engine::CreateUIObject("Screen");
        screen->AddComponent<engine::Canvas>()->UpdateRootRect();
        screen->AddComponent<engine::CanvasScaler>();
        kit.Frames(1);
    }

    // A button centred at (x, y) of the screen's middle, with the highlight of `step`.
    TutorialHighLight* Control(const std::string& name, int step, engine::Vector2 at) {
        engine::GameObject* go = engine::CreateUIObject(name, screen);
        // Half the size is 100 by 60, so a control at (x, y) should give a hole from (x - 100, y -
        // 60) to (x + 100, y + 60).
        RT(go)->SetSizeDelta({200, 120});
        RT(go)->SetAnchoredPosition(at);
        go->AddComponent<engine::Image>();
        // The listener records the button's name, which lets a test tell a click that reached the
        // control from one that the overlay stopped.
        go->AddComponent<engine::Button>()->onClick.AddListener(go, [this, name] { clicks.push_back(name); });
        auto* highLight = go->AddComponent<TutorialHighLight>();
        highLight->step = step;
        manager->RegisterHighlight(step, highLight);  // as producers do after setting the step
        return highLight;
    }

    // Replaces the shared step table. Each entry starts with its own step and ends with the step
    // that follows, where -1 closes the sequence.
    static void Configs(std::vector<TutorialConfig> steps) {
        auto configs = std::make_shared<TutorialConfigs>();
        configs->tutorials = std::move(steps);
        TutorialConfigs::SetInstance(configs);
    }

    // Declared before the app and therefore destroyed after it, so the folder still exists while
    // the app shuts down.
    testkit::TempDir dir;
    testkit::HeadlessApp kit;
    TutorialManager* manager = nullptr;
    engine::GameObject* screen = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(TutorialTest, TheShopSequenceShowsItsHoleAdvancesOnTheRightClickAndEnds) {
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->panelFace);
    EXPECT_EQ(manager->TutorialCurrentStep(), 100);  // a fresh install
    TutorialHighLight* shop = Control("Shop", 300, {-250, -600});
    TutorialHighLight* freeItem = Control("FreeItem", 301, {250, 300});
    std::vector<int> begun;
    // The event is static and the handler holds a reference to a local vector, so it has to be
    // removed before the test returns.
    TutorialManager::tutorialCallback.Add(engine::EventKey::Tag(&begun),
                                          [&](int step) { begun.push_back(step); });

    manager->BeginTutorial(300);
    kit.Frames(2);
    EXPECT_TRUE(manager->IsShow());
    EXPECT_EQ(manager->NextStepTutorial(), 300);
    EXPECT_EQ(begun, std::vector<int>{300});
    // The step is stored as soon as it begins, not when it is completed.
    EXPECT_EQ(engine::Settings::Shared().GetInt(TutorialManager::TUTORIAL_KEY), 300);
    EXPECT_TRUE(manager->panelFace->gameObject()->activeSelf());
    // The hole is the shop button's rectangle in the overlay's space.
    TutorialFaceImage* face = manager->panelFace.Get();
    // The button's centre (-250, -600) less and plus its half size gives x from -350 to -150 and y
    // from -660 to -540.
    EXPECT_NEAR(face->_targetMin.x, -350, 0.5f);
    EXPECT_NEAR(face->_targetMax.x, -150, 0.5f);
    EXPECT_NEAR(face->_targetMin.y, -660, 0.5f);
    EXPECT_NEAR(face->_targetMax.y, -540, 0.5f);

    testkit::UiDriver ui(kit.app());
    EXPECT_FALSE(ui.Click("Screen/FreeItem"));  // outside the hole: swallowed
    // Calling the highlight directly goes round the overlay, so this checks the manager's own
    // guard: a highlight of step 301 must not advance step 300.
    freeItem->ClickAction();                    // the next step's highlight while 300 is current
    EXPECT_EQ(manager->TutorialCurrentStep(), 300);

    // One click has two effects: the button's listener runs, and the highlight moves the sequence
    // to 301.
    ASSERT_TRUE(ui.Click("Screen/Shop")) << ui.lastError();  // inside the hole: reaches the control
    EXPECT_EQ(clicks, std::vector<std::string>{"Shop"});
    EXPECT_EQ(manager->TutorialCurrentStep(), 301);
    EXPECT_EQ(begun.size(), 1u);  // moving on raises no event
    kit.Frames(1);
    // The hole has moved to the second button: 250 - 100 = 150. It needs a frame to follow.
    EXPECT_NEAR(face->_targetMin.x, 150, 0.5f);

    ASSERT_TRUE(ui.Click("Screen/FreeItem")) << ui.lastError();
    // Step 301 is the last, so no next step remains and both the tutorial and its overlay are
    // switched off.
    EXPECT_EQ(manager->NextStepTutorial(), -1);
    EXPECT_FALSE(manager->IsShow());
    EXPECT_FALSE(face->gameObject()->activeSelf());
    (void)shop;
    TutorialManager::tutorialCallback.Remove(engine::EventKey::Tag(&begun));
}

TEST_F(TutorialTest, TheHoleFollowsTheLastHighlightAndAMovingControl) {
    Control("First", 400, {-300, 0});
    TutorialHighLight* last = Control("Second", 400, {300, 0});
    manager->BeginTutorial(400);
    kit.Frames(1);
    TutorialFaceImage* face = manager->panelFace.Get();
    // Both controls carry step 400 and the one registered last wins: 300 - 100 = 200, where the
    // first would have given -400.
    EXPECT_NEAR(face->_targetMin.x, 200, 0.5f);
    // Nothing tells the manager about this move, so the hole can follow only if the control's
    // rectangle is read again on a later frame. The new y range is 400 less and plus 60.
    RT(last->gameObject())->SetAnchoredPosition({300, 400});  // the control scrolls
    kit.Frames(1);
    EXPECT_NEAR(face->_targetMin.y, 340, 0.5f);
    EXPECT_NEAR(face->_targetMax.y, 460, 0.5f);
}

TEST_F(TutorialTest, TheMeshIsAFrameAroundTheHoleAndWithoutATargetCoversEverything) {
    TutorialFaceImage* face = manager->panelFace.Get();
    face->gameObject()->SetActive(true);
    // The hole is set by hand with no tutorial running; marking the vertices dirty is what makes
    // the mesh take it up.
    face->_targetMin = {-100, -50};
    face->_targetMax = {100, 50};
    face->SetVerticesDirty();
    const engine::VertexHelper& mesh = face->mesh();
    const engine::Rect r = face->rectTransform()->rect();
    const float w = r.width / 2, h = r.height / 2;
    // Outer and inner corners are mixed: 0, 3, 5 and 7 are the screen's corners, 1, 2, 4 and 6 the
    // hole's. The outer ones are half the width and height from the origin, which holds for a
    // rectangle centred on its pivot.
    const engine::Vector2 expected[] = {{-w, -h},  {-100, -50}, {100, -50}, {w, -h},
                                        {100, 50}, {w, h},      {-100, 50}, {-w, h}};
    ASSERT_EQ(mesh.vertices().size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(mesh.vertices()[i].position.x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(mesh.vertices()[i].position.y, expected[i].y, 1e-3f) << i;
        EXPECT_EQ(mesh.vertices()[i].uv0.x, 0);
    }
    // Two triangles form each band, in the order bottom, right, top, left. None of them covers the
    // space between vertices 1, 2, 4 and 6, which leaves the hole open.
    const std::vector<int> triangles = {0, 1, 2, 2, 3, 0, 3, 2, 4, 4, 5, 3,
                                        6, 7, 5, 5, 4, 6, 7, 6, 1, 1, 0, 7};
    EXPECT_EQ(mesh.indices(), triangles);
    // No target: the hole collapses and every touch is swallowed.
    face->RefreshView();
    EXPECT_EQ(face->_targetMin.x, 0);
    EXPECT_EQ(face->_targetMax.x, 0);
    // A valid location means that the overlay takes the touch, so nothing beneath receives it.
    EXPECT_TRUE(face->IsRaycastLocationValid({540, 960}));
}

TEST_F(TutorialTest, ChainsThatWouldNeverEndEndTheTutorialWithAnError) {
    // Three kinds of broken chain: 10 and 11 lead to each other, 20 leads to itself, and 30 leads
    // to a step that is not in the table.
    Configs({{10, "", "", 11}, {11, "", "", 10}, {20, "", "", 20}, {30, "", "", 31}});
    const struct {
        int begin;
        int clicks;
        const char* log;
    } cases[] = {
        {10, 2, "TutorialManager: step 11 leads back to step 10; the tutorial ends"},
        {20, 1, "TutorialManager: step 20 leads back to step 20; the tutorial ends"},
        {30, 1, "TutorialManager: step 30 leads to step 31, which has no config; the tutorial ends"}};
    // The chain is judged on leaving a step, so each case starts out showing. From 10 the first
    // completion moves to 11 and the second finds the way back to 10; the other two end at the
    // first. The cases share one manager, so each must end fully before the next begins.
    for (const auto& c : cases) {
        manager->BeginTutorial(c.begin);
        EXPECT_TRUE(manager->IsShow()) << c.begin;
        for (int i = 0; i < c.clicks; ++i) manager->DoTutorial(manager->TutorialCurrentStep());
        EXPECT_EQ(manager->NextStepTutorial(), -1) << c.begin;
        EXPECT_FALSE(manager->IsShow()) << c.begin;
        EXPECT_TRUE(kit.log().Contains(c.log)) << c.log;
    }
    // A step without a config is stored and announced, shows nothing, and holds no queue.
    int announced = 0;
    TutorialManager::tutorialCallback.Add(engine::EventKey::Tag(&announced),
                                          [&](int step) { announced = step; });
    manager->BeginTutorial(999);
    EXPECT_EQ(announced, 999);
    EXPECT_EQ(manager->TutorialCurrentStep(), 999);
    EXPECT_FALSE(manager->IsShow());
    EXPECT_EQ(manager->NextStepTutorial(), -1);
    TutorialManager::tutorialCallback.Remove(engine::EventKey::Tag(&announced));
}

// A step never holds the screen with nothing to tap: while its control is hidden the overlay
// steps aside and touches pass; the control back, the hole is back around it; a control that
// stays away (or a step with no control of its own, which keeps the last step's hole) is passed
// over after a few seconds and the sequence goes on.
TEST_F(TutorialTest, AStepWithoutItsControlOnScreenLetsTouchesPassAndIsPassedOver) {
    Configs({{300, "", "", 301}, {301, "", "", -1}, {500, "", "", 501}, {501, "", "", -1}});
    Control("Shop", 300, {-250, -600});
    TutorialHighLight* freeItem = Control("FreeItem", 301, {250, 300});
    // Step 0 is not in the table, so this button is never a target and serves only to probe
    // whether touches get through.
    Control("Other", 0, {250, -300});
    TutorialFaceImage* face = manager->panelFace.Get();
    testkit::UiDriver ui(kit.app());

    manager->BeginTutorial(300);
    kit.Frames(1);
    ASSERT_TRUE(ui.Click("Screen/Shop")) << ui.lastError();
    EXPECT_EQ(manager->TutorialCurrentStep(), 301);
    freeItem->gameObject()->SetActive(false);  // the shelf is laid out again
    kit.Frames(1);
    EXPECT_FALSE(face->gameObject()->activeSelf());
    // Hiding the overlay does not end the tutorial; the step is still current and waits for its
    // control.
    EXPECT_TRUE(manager->IsShow());
    EXPECT_TRUE(ui.Click("Screen/Other")) << "a touch outside any hole passes: " << ui.lastError();
    freeItem->gameObject()->SetActive(true);
    kit.Frames(1);
    EXPECT_TRUE(face->gameObject()->activeSelf());
    EXPECT_NEAR(face->_targetMin.x, 150, 0.5f);
    // The same click that passed a moment ago is swallowed again now that the hole is back.
    EXPECT_FALSE(ui.Click("Screen/Other"));

    freeItem->gameObject()->SetActive(false);
    // The wait is checked from both sides: half a second before the limit the step still holds,
    // and the further second below goes half a second past it.
    kit.Seconds(TutorialManager::kTargetWaitSeconds - 0.5);
    EXPECT_TRUE(manager->IsShow()) << "still waiting for the control";
    EXPECT_EQ(manager->TutorialCurrentStep(), 301);
    kit.Seconds(1.0);
    // Step 301 has no successor, so passing over it ends the sequence.
    EXPECT_EQ(manager->NextStepTutorial(), -1);
    EXPECT_FALSE(manager->IsShow());
    EXPECT_TRUE(kit.log().Contains(
        "TutorialManager: step 301 has had nothing on screen to point at for 3 s; the step is passed over"));

    // 501 has no control: the hole of 500 is no way on.
    Control("Pass", 500, {0, 0});
    // A second sequence on the same manager also shows that passing over a step left nothing
    // behind that blocks a new start.
    manager->BeginTutorial(500);
    kit.Frames(1);
    ASSERT_TRUE(ui.Click("Screen/Pass")) << ui.lastError();
    EXPECT_EQ(manager->TutorialCurrentStep(), 501);
    kit.Frames(1);
    EXPECT_FALSE(face->gameObject()->activeSelf());
    kit.Seconds(TutorialManager::kTargetWaitSeconds + 0.5);
    EXPECT_EQ(manager->NextStepTutorial(), -1);
}

TEST_F(TutorialTest, InLevelReportsRaiseTheCompleteEventOnly) {
    int reported = -1;
    TutorialManager::tutorialCompleteCallback.Add(engine::EventKey::Tag(&reported),
                                                  [&](int step) { reported = step; });
    // Reporting a step must not touch the sequence: the current step stays at the 100 of a fresh
    // install.
    manager->CompleteTutorial(13);
    EXPECT_EQ(reported, 13);
    EXPECT_EQ(manager->TutorialCurrentStep(), 100);
    TutorialManager::tutorialCompleteCallback.Remove(engine::EventKey::Tag(&reported));
}

// This check reads saved level data, so it uses the save-folder fixture instead of the overlay
// scene.
class TutorialLevelTest : public savetest::SaveFolderTest {};

TEST_F(TutorialLevelTest, ThePlayerIsPastTheTutorialFromThreeClearedLevels) {
    savetest::SaveRun run;
    run.UntilFirstWrite();
    for (int cleared : {0, 1, 2, 3, 7}) {
        // The current level is one past the cleared ones. Two cleared put the player on level 3,
        // still in the tutorial; three put them on level 4, past it.
        UserLevelDatas::Instance()->SetCurrentLevelUi(cleared + 1);
        EXPECT_EQ(TutorialManager::IsCompleteTutorial(), cleared > 2) << cleared;
    }
}

}  // namespace
