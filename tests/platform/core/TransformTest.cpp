/*
 * Builds small parent and child hierarchies and compares world and local poses with values worked
 * out by hand. Each test creates an Application first and then its objects, and reads poses
 * straight after setting them, without stepping a frame.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace engine {
namespace {

// Compares per axis with a tolerance, because rotations by 90 degrees leave small float residues
// where the exact answer is 0.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldPoseComposesThroughParents) {
    Application app;
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("C", parent);
    child->transform()->SetLocalPosition({0, 0, 1});
    // Yaw 90 turns +z into +x; scale 2 doubles the offset.
    ExpectNear(child->transform()->position(), {12, 0, 0});
    ExpectNear(child->transform()->forward(), {1, 0, 0});
    // Setting a world position solves for the local one: (10,0,4) minus the parent's (10,0,0) is
    // (0,0,4), undoing the yaw gives (-4,0,0), and halving for scale gives (-2,0,0).
    child->transform()->SetPosition({10, 0, 4});
    ExpectNear(child->transform()->localPosition(), {-2, 0, 0});
    ExpectNear(parent->transform()->InverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST(Transform, ReparentingKeepsTheWorldPoseOnlyWhenAsked) {
    Application app;
    GameObject* a = GameObject::Create("A");
    a->transform()->SetLocalPosition({5, 1, 0});
    GameObject* b = GameObject::Create("B");
    b->transform()->SetLocalPosition({1, 1, 1});
    // With true the local position absorbs the new parent: (1,1,1) - (5,1,0) = (-4,0,1).
    b->SetParent(a, true);
    ExpectNear(b->transform()->position(), {1, 1, 1});
    ExpectNear(b->transform()->localPosition(), {-4, 0, 1});
    GameObject* c = GameObject::Create("C");
    c->transform()->SetLocalPosition({1, 1, 1});
    // With false the local position stays and the world one shifts: (5,1,0) + (1,1,1) = (6,2,1).
    c->transform()->SetParent(a->transform(), false);
    ExpectNear(c->transform()->localPosition(), {1, 1, 1});
    ExpectNear(c->transform()->position(), {6, 2, 1});
}

}  // namespace
}  // namespace engine
