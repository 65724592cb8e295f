#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/HeadlessApp.h"

namespace engine {
namespace {

TEST(Animator, BoolParametersChooseThePoseSitBeforeWalk) {
    Application app;
    auto* animator = GameObject::Create("Figure")->AddComponent<Animator>();
    EXPECT_FALSE(animator->GetBool("Walk"));
    EXPECT_EQ(animator->pose(), AnimatorPose::Idle);
    animator->SetBool("Walk", true);
    EXPECT_TRUE(animator->GetBool("Walk"));
    EXPECT_EQ(animator->pose(), AnimatorPose::Walk);
    animator->SetBool("Sit", true);  // a figure taken from the pool still walking: it sits
    EXPECT_EQ(animator->pose(), AnimatorPose::Sit);
    animator->SetBool("Sit", false);
    animator->SetBool("Walk", false);
    EXPECT_EQ(animator->pose(), AnimatorPose::Idle);
}

TEST(Animator, ControllerMovesBetweenStatesOnParametersAndTriggers) {
    Application app;
    LogCapture log;
    auto controller = std::make_shared<AnimatorController>();
    controller->defaultState = "Idle";
    controller->states = {"Idle", "Walk", "Sit", "Hand Left"};
    controller->bools = {{"Walk", false}, {"Sit", false}};
    controller->triggers = {"Wave"};
    controller->transitions = {{"Idle", "Walk", {{"Walk", true}}},
                               {"Walk", "Idle", {{"Walk", false}}},
                               {"", "Sit", {{"Sit", true}}},
                               {"Idle", "Hand Left", {{"Wave", true}}}};
    auto* animator = GameObject::Create("Figure")->AddComponent<Animator>();
    animator->SetController(controller);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    animator->SetBool("Walk", true);
    EXPECT_EQ(animator->currentStateName(), "Idle");  // transitions are checked once a frame
    app.Step();
    EXPECT_TRUE(animator->IsInState("Walk"));
    animator->SetBool("Sit", true);
    app.Step();
    EXPECT_TRUE(animator->IsInState("Sit"));
    app.Step();
    EXPECT_TRUE(animator->IsInState("Sit"));  // no transition into the state it is in

    // A trigger waits until a transition can use it, and is used up by it.
    animator->SetBool("Sit", false);
    animator->SetBool("Walk", false);
    animator->SetTrigger("Wave");
    app.Step();
    EXPECT_TRUE(animator->IsTriggerSet("Wave"));  // Sit has no way out on it
    animator->Play("Idle");
    app.Step();
    EXPECT_TRUE(animator->IsInState("Hand Left"));
    EXPECT_FALSE(animator->IsTriggerSet("Wave"));

    // Play jumps by name; a name the controller lacks is refused.
    animator->Play("SortBoosterDemo");
    EXPECT_TRUE(animator->IsInState("Hand Left"));
    EXPECT_TRUE(log.ContainsSubstring("no state named 'SortBoosterDemo'"));

    // A disabled animator stands still.
    animator->SetEnabled(false);
    animator->SetBool("Sit", true);
    app.Step();
    EXPECT_TRUE(animator->IsInState("Hand Left"));

    // Without a controller any state name is taken as it is.
    auto* demo = GameObject::Create("Demo")->AddComponent<Animator>();
    demo->Play("HelicopterBoosterDemo");
    EXPECT_EQ(demo->currentStateName(), "HelicopterBoosterDemo");
}

// A clip folder of the test's own, put back when the test ends.
class ClipFolder {
public:
    ClipFolder() { Assets::SetRoot(dir_.Path()); }
    void Write(const std::string& name, const std::string& json) {
        dir_.WriteFile("Animations/" + name + ".json", json);
    }

private:
    testkit::TempDir dir_;
};

TEST(AnimationClip, PlaysItsTracksOnTheObjectsBelowTheAnimatorAndLoops) {
    testkit::HeadlessApp headless;  // 60 frames a second
    ClipFolder folder;
    folder.Write("Fly", R"({"length": 1, "loop": true, "tracks": [
        {"path": "Heli", "property": "anchoredPosition", "keys": [{"t": 0, "v": "0,0"}, {"t": 1, "v": "100,-50"}]},
        {"path": "Heli/Rotor", "property": "localEulerAngles", "keys": [{"t": 0, "v": "0,0,0"}, {"t": 0.5, "v": "0,0,360"}]},
        {"path": "Heli", "property": "engine.Image.color", "step": true,
         "keys": [{"t": 0, "v": "#FF0000"}, {"t": 0.5, "v": "#00FF00"}]},
        {"path": "Heli/Shadow", "property": "active", "keys": [{"t": 0, "v": false}, {"t": 0.25, "v": true}]},
        {"path": "Nowhere", "property": "localScale", "keys": [{"t": 0, "v": 2}]}]})");
    GameObject* root = CreateUIObject("Demo");
    GameObject* heli = CreateUIObject("Heli", root);
    auto* image = heli->AddComponent<Image>();
    GameObject* rotor = CreateUIObject("Rotor", heli);
    GameObject* shadow = CreateUIObject("Shadow", heli);
    auto* animator = root->AddComponent<Animator>();
    animator->SetClips({"Animations/Fly"});
    auto* rect = static_cast<RectTransform*>(heli->transform());

    animator->Play("Fly");  // the first key shows at once
    EXPECT_EQ(animator->currentStateName(), "Fly");
    ASSERT_TRUE(animator->playingClip());
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(image->color(), Color(1, 0, 0, 1));
    EXPECT_FALSE(shadow->activeSelf());

    headless.Frames(18);  // 0.3 s: blended position, a stepped colour, the shadow switched on
    EXPECT_NEAR(rect->anchoredPosition().x, 30, 0.01);
    EXPECT_NEAR(rect->anchoredPosition().y, -15, 0.01);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 1));
    EXPECT_TRUE(shadow->activeSelf());
    const Quaternion expected = Quaternion::Euler(0, 0, 216);
    EXPECT_NEAR(std::abs(Quaternion::Dot(rotor->transform()->localRotation(), expected)), 1.0, 1e-4);

    headless.Frames(24);  // 0.7 s
    EXPECT_EQ(image->color(), Color(0, 1, 0, 1));
    headless.Frames(30);  // 1.2 s: the loop wrapped to 0.2 s
    EXPECT_NEAR(animator->clipTime(), 0.2, 1e-3);
    EXPECT_NEAR(rect->anchoredPosition().x, 20, 0.01);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 1));

    // A state without a clip stops the sampling where it is.
    animator->Play("Idle");
    EXPECT_FALSE(animator->playingClip());
    headless.Frames(10);
    EXPECT_NEAR(rect->anchoredPosition().x, 20, 0.01);
}

TEST(AnimationClip, AClipThatDoesNotLoopHoldsItsEndAndRefusedClipsAreNone) {
    testkit::HeadlessApp headless;
    ClipFolder folder;
    folder.Write("Once", R"({"name": "Grow", "length": 0.5, "tracks": [
        {"property": "localScale", "keys": [{"t": 0.5, "v": 3}, {"t": 0, "v": 1}]}]})");
    GameObject* root = GameObject::Create("Once");
    auto* animator = root->AddComponent<Animator>();
    animator->SetClips({"Animations/Once"});
    animator->Play("Grow");  // the clip's own name, and keys in any order
    headless.Frames(60);
    EXPECT_EQ(root->transform()->localScale(), Vector3(3, 3, 3));
    EXPECT_FLOAT_EQ(animator->clipTime(), 0.5f);

    const char* broken[] = {
        R"([1, 2])",
        R"({"length": 1, "tracks": [{"property": "wobble", "keys": [{"t": 0, "v": 1}]}]})",
        R"({"length": 1, "tracks": [{"property": "localScale", "keys": []}]})",
        R"({"length": 1, "tracks": [{"property": "localScale", "keys": [{"t": 0, "v": 1}, {"t": 1, "v": "1,2"}]}]})",
        R"({"length": 1, "tracks": [{"property": "localScale", "keys": [{"v": 1}]}]})",
        R"({"length": 1, "tracks": [{"property": "localScale", "keys": [{"t": 0, "v": "#nothex"}]}]})",
        R"({"length": -1})",
    };
    for (const char* text : broken) {
        LogCapture log;
        folder.Write("Broken", text);
        Assets::ClearCache();
        EXPECT_FALSE(Assets::Get<AnimationClip>("Animations/Broken")) << text;
        EXPECT_TRUE(log.ContainsSubstring("Animations/Broken")) << text;
    }
}

}  // namespace
}  // namespace engine
