/*
 * Follows single passengers through a walk, a release and a slot's choice of route. A passenger is
 * spawned through the manager, which attaches its visual; a move is started directly or through a
 * slot, and the application is then stepped before position and flags are read. Checks made before
 * stepping see what starting the move sets at once, and later ones see its progress or its end.
 */
#include <gtest/gtest.h>

#include "GameplayTestKit.h"
#include "PassengerTestKit.h"
#include "gameplay/PassengerSlot.h"
#include "platform/core/Application.h"
#include "platform/render/Animator.h"

namespace {

using namespace passengertest;
using engine::Quaternion;

class PassengerWalks : public gameplaytest::GameplayTest {
protected:
    engine::Application app;
    PassengerManager* manager = MakeManager();

    std::shared_ptr<Passenger> Spawn(int color, const Vector3& at,
                                     const Quaternion& facing = Quaternion::identity) {
        auto p = Passenger::Create(color);
        manager->CreatePassengerAnim(*p, at, facing);
        auto* visual = p->PassengerAnim.Get();
        // Walking reads the animator without a null check, so one is added when the visual comes
        // without it.
        if (!visual->animator) visual->animator = visual->gameObject()->AddComponent<engine::Animator>();
        return p;
    }
    static bool Walking(const Passenger& p) {
        return p.PassengerAnim->animator->GetBool(PassengerAnim::ANIM_WALK);
    }
    static Vector3 At(const Passenger& p) { return p.PassengerAnim->transform()->position(); }
};

TEST_F(PassengerWalks, WalkRunsTheWalkFlagForItsDurationAndEndsIdle) {
    auto p = Spawn(1, {0, 0, 0});
    bool done = false;
    // The distance is divided by the speed to get the duration: 15 units at 15 units per second
    // last 1 second. Half a second in, the passenger should therefore be near x = 7.5.
    p->Move({{15, 0, 0}}, 15.0f / Passenger::PassengerSpeed, [&] { done = true; });
    EXPECT_TRUE(p->IsMoving);
    EXPECT_TRUE(Walking(*p));
    app.StepSeconds(0.5);
    EXPECT_NEAR(At(*p).x, 7.5f, 0.3f);
    EXPECT_GT(p->PassengerAnim->transform()->forward().x, 0.99f);  // faces its way
    // This brings the total to 1.05 seconds, just past the end of the walk.
    app.StepSeconds(0.55);
    EXPECT_FALSE(p->IsMoving);
    EXPECT_FALSE(Walking(*p));
    EXPECT_TRUE(done);
    EXPECT_TRUE(Near(At(*p), {15, 0, 0}));
}

TEST_F(PassengerWalks, ShippedFigureTakesThePassengerColourMaterial) {
    // The level is loaded before the spawn so that the colour materials are cached by the time the
    // figure is made.
    manager->OnLoadLevel(GameplayLevelConfigs{}, LevelType::NORMAL, false);
    ASSERT_EQ(manager->CachedMaterial.size(), 10u);
    auto p = Spawn(5, {0, 0, 0});
    PassengerAnim* visual = p->PassengerAnim.Get();
    ASSERT_TRUE(visual->MeshRenderer && visual->animator);
    EXPECT_EQ(visual->MeshRenderer->sharedMaterial(), manager->MaterialFor(5));
    const engine::Color c = visual->MeshRenderer->sharedMaterial()->GetColor("_BaseColor");
    EXPECT_NEAR(c.b, 0.95f, 1e-6f);
    EXPECT_NEAR(c.g, 0.35f, 1e-6f);
    EXPECT_EQ(visual->gameObject()->parent(), manager->gameObject());
}

TEST_F(PassengerWalks, ShortWalkShufflesWithoutTheWalkFlag) {
    auto p = Spawn(2, {0, 0, 0});
    // The passenger counts as moving although the walk flag stays off, so IsMoving and the
    // animation have to be checked separately.
    p->Move({{0.5f, 0, 0}}, 0.05f);
    EXPECT_TRUE(p->IsMoving);
    EXPECT_FALSE(Walking(*p));
    app.StepFrames(5);
    EXPECT_FALSE(p->IsMoving);
}

TEST_F(PassengerWalks, ReleasedWhileWalkingNeverFinishesAndTheVisualComesBackStanding) {
    auto p = Spawn(3, {0, 0, 0});
    // Release clears the passenger's own reference, so a separate one is kept to follow the visual
    // into the pool.
    engine::Ref<PassengerAnim> visual = p->PassengerAnim;
    // Sets the sitting flag so that the check on the reused visual can show it was reset.
    visual->Sit();
    p->Move({{15, 0, 0}}, 1.0f);
    p->Release();
    p->Release();  // a second release must not put the visual in the pool twice
    EXPECT_FALSE(p->PassengerAnim);
    EXPECT_FALSE(visual->gameObject()->activeSelf());
    EXPECT_EQ(visual->gameObject()->parent(), manager->gameObject());
    app.StepSeconds(1.5);
    // The step that ends a walk is what clears IsMoving. Release cut the walk off, so the flag
    // stays set even after its 1 second has passed.
    EXPECT_TRUE(p->IsMoving);

    auto q = Spawn(4, {1, 0, 1});
    auto r = Spawn(5, {2, 0, 2});
    // Had the second release pooled the visual again, both spawns could have been given the same
    // one.
    EXPECT_NE(q->PassengerAnim.Get(), r->PassengerAnim.Get());
    // Either spawn may receive the pooled visual; the test does not depend on which.
    PassengerAnim* reused = q->PassengerAnim == visual ? q->PassengerAnim.Get() : r->PassengerAnim.Get();
    ASSERT_EQ(reused, visual.Get());
    EXPECT_FALSE(reused->animator->GetBool(PassengerAnim::ANIM_SIT));
    EXPECT_TRUE(reused->gameObject()->activeSelf());
}

TEST_F(PassengerWalks, PlaceWalkTurnsTheCornerOnlyWhenItLiesAhead) {
    PassengerSlot slot;
    slot.Position = {5, 0, 0};
    slot.middlePos = {0, 0, 0};
    slot.Passenger = Spawn(1, {0, 0, -5});
    slot.UpdatePassengerPosition(Passenger::PassengerSpeed);  // 5 to the corner, 5 to the place
    app.StepSeconds(5.0 / 15.0);
    EXPECT_TRUE(Near(At(*slot.Passenger), {0, 0, 0}, 0.3f));
    // Half a second covers 7.5 units, more than the 5 left after the corner.
    app.StepSeconds(0.5);
    EXPECT_TRUE(Near(At(*slot.Passenger), {5, 0, 0}));

    PassengerSlot behind;
    behind.Position = {0, 0, 0};
    behind.middlePos = {3, 0, -8};  // behind the walker once it faces the place
    behind.Passenger = Spawn(1, {0, 0, -5});
    behind.UpdatePassengerPosition(Passenger::PassengerSpeed);
    // Going straight, 2.5 units of walking is half the way, which puts the passenger at z = -2.5.
    // A detour to the corner would take it away from that line.
    app.StepSeconds(2.5 / 15.0);
    EXPECT_TRUE(Near(At(*behind.Passenger), {0, 0, -2.5f}, 0.3f));
}

TEST_F(PassengerWalks, PassengerOnItsPlaceIsNotTurnedAndStopsAtOnce) {
    PassengerSlot slot;
    slot.Position = {2, 0, 2};
    slot.middlePos = {9, 0, 9};
    // A yaw of 90 degrees points forward along +x. Turning towards the corner at (9, 9) would drop
    // forward.x to about 0.71 and fail the last check.
    const Quaternion facing = Quaternion::Euler(0, 90, 0);
    slot.Passenger = Spawn(1, {2, 0, 2}, facing);
    slot.UpdatePassengerPosition(Passenger::PassengerSpeed);
    EXPECT_FALSE(Walking(*slot.Passenger));
    app.StepFrames(2);
    EXPECT_FALSE(slot.Passenger->IsMoving);
    EXPECT_GT(slot.Passenger->PassengerAnim->transform()->forward().x, 0.99f);
}

}  // namespace
