#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Animator.h"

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

}  // namespace
}  // namespace engine
