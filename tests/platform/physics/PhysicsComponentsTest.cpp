/*
 * Checks colliders as parts of game objects: a move, scale, layer change, disabling or destruction
 * made through the object must show in the next Physics query. A test first creates its own
 * Application, then places boxes with MakeBox and asks Raycast, BoxCast or OverlapBox about them.
 * PhysicsWorld::Current() is consulted directly just for its counters, which tell whether
 * colliders have really left and how many boxes were recomputed.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

int BusLayer() {
    return LayerMask::NameToLayer("BusObject");
}
int SlotLayer() {
    return LayerMask::NameToLayer("ParkingLot");
}

// The size is the full edge length, so a default box reaches 0.5 from its centre. The object is
// positioned before the collider is added, so the box joins the world at its intended place.
BoxCollider* MakeBox(const std::string& name, const Vector3& position, const Vector3& size = Vector3::one,
                     GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

// Turns a miss into null, so a test can compare hit and miss in the same way.
GameObject* HitObject(const Ray& ray, float maxDistance = 500, LayerMask mask = LayerMask::Everything()) {
    RaycastHit hit;
    return Physics::Raycast(ray, hit, maxDistance, mask) ? hit.gameObject() : nullptr;
}

TEST(PhysicsComponents, RaycastFollowsMovedTurnedAndScaledObjects) {
    Application app;
    BoxCollider* near = MakeBox("Near", {0, 0, 5});
    BoxCollider* far = MakeBox("Far", {0, 0, 10});
    // Starts at z -10 and runs along +z. The front face of near is at z 4.5, a distance of 14.5;
    // that of far is at z 9.5, a distance of 19.5, which the limit of 19 below does not reach.
    const Ray down(Vector3(0, 0, -10), Vector3::forward);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(down, hit, 500));
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.gameObject(), near->gameObject());
    EXPECT_NEAR(hit.distance, 14.5f, 1e-4f);
    ExpectNear(hit.point, {0, 0, 4.5f});
    ExpectNear(hit.normal, {0, 0, -1});

    // Moved after it joined: the nearer one is now out of the way.
    near->transform()->SetPosition({3, 0, 5});
    EXPECT_EQ(HitObject(down), far->gameObject());
    EXPECT_EQ(HitObject(down, 19.0f), nullptr);  // max distance stops short of the far box

    // A box 4 long in x, turned 90 degrees about y, now spans z 3..7 on the ray's line.
    near->SetSize({4, 1, 1});
    near->transform()->SetPosition({0, 0, 5});
    near->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    ASSERT_TRUE(Physics::Raycast(down, hit, 500));
    EXPECT_NEAR(hit.distance, 13.0f, 1e-3f);

    // A parent's move and scale carry its children's boxes.
    GameObject* board = GameObject::Create("Board");
    BoxCollider* child = MakeBox("Child", {0, 0, 0}, Vector3::one, board);
    // This centre is local to the object: the board's scale doubles 0.5 to z 1 and the half size
    // 0.5 to 1, which puts the front face at z 0. The ray below runs at y 5, clear of the two
    // earlier boxes.
    child->SetCenter({0, 0, 0.5f});
    board->transform()->SetPosition({0, 5, 0});
    board->transform()->SetLocalScale({2, 2, 2});
    ASSERT_TRUE(Physics::Raycast(Ray({0, 5, -10}, Vector3::forward), hit, 500));
    EXPECT_EQ(hit.collider, child);
    EXPECT_NEAR(hit.distance, 10.0f, 1e-3f);  // centre z 1, half size 1
    ExpectNear(child->worldBox().halfExtents, {1, 1, 1});
}

TEST(PhysicsComponents, DisabledInactiveAndDestroyedCollidersAreNeverHit) {
    Application app;
    GameObject* parent = GameObject::Create("Parent");
    BoxCollider* box = MakeBox("Box", {0, 0, 5}, Vector3::one, parent);
    const Ray ray(Vector3(0, 0, -10), Vector3::forward);
    ASSERT_EQ(HitObject(ray), box->gameObject());

    box->SetEnabled(false);
    EXPECT_EQ(HitObject(ray), nullptr);
    box->SetEnabled(true);
    EXPECT_EQ(HitObject(ray), box->gameObject());

    // Moved while its parent is inactive: found at the new place once active again.
    parent->SetActive(false);
    EXPECT_EQ(HitObject(ray), nullptr);
    EXPECT_TRUE(Physics::OverlapBox({0, 0, 5}, {1, 1, 1}).empty());
    box->transform()->SetPosition({0, 0, 20});
    parent->SetActive(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, 500));
    // The front face is now at z 19.5, measured from the ray's start at z -10.
    EXPECT_NEAR(hit.distance, 29.5f, 1e-4f);

    // Created on an inactive object: never in the world until the object is activated.
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    // At the origin it would stand in front of the box at z 20, so a hit on that box shows that
    // the hidden one is absent.
    hidden->transform()->SetPosition({0, 0, 0});
    hidden->AddComponent<BoxCollider>();
    EXPECT_EQ(HitObject(ray), box->gameObject());
    hidden->SetActive(true);
    EXPECT_EQ(HitObject(ray), hidden);

    DestroyImmediate(hidden);
    EXPECT_EQ(HitObject(ray), box->gameObject());
    Destroy(box->gameObject());
    // Destroy is checked after a step, while DestroyImmediate above is checked without one.
    app.Step();
    EXPECT_EQ(HitObject(ray), nullptr);
    // The count shows that the colliders have left the world and are not merely passed over by
    // queries.
    EXPECT_EQ(PhysicsWorld::Current().colliderCount(), 0u);
}

TEST(PhysicsComponents, LayerMasksFollowTheObjectsLayer) {
    Application app;
    BoxCollider* bus = MakeBox("Bus", {0, 0, 5});
    bus->gameObject()->SetLayer(BusLayer());
    BoxCollider* slot = MakeBox("Slot", {0, 0, 8});
    slot->gameObject()->SetLayer(SlotLayer());
    const Ray ray(Vector3(0, 0, -10), Vector3::forward);
    EXPECT_EQ(HitObject(ray, 500, LayerMask::GetMask({"BusObject"})), bus->gameObject());
    // The bus stands in front of the slot, so reaching the slot shows that a box left out by the
    // mask does not block the ray.
    EXPECT_EQ(HitObject(ray, 500, LayerMask::GetMask({"ParkingLot"})), slot->gameObject());
    EXPECT_EQ(HitObject(ray, 500, LayerMask::Nothing()), nullptr);
    EXPECT_EQ(HitObject(ray, 500, LayerMask::GetMask({"BusObject", "ParkingLot"})), bus->gameObject());

    bus->gameObject()->SetLayer(0);  // a layer change after joining counts at the next query
    EXPECT_EQ(HitObject(ray, 500, LayerMask::GetMask({"BusObject"})), nullptr);
    // The query spans z 4.5 to 8.5 and so covers both boxes; the mask alone keeps the bus out.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 6.5f}, {0.5f, 0.5f, 2}, Quaternion::identity,
                                  LayerMask::GetMask({"ParkingLot"})),
              std::vector<BoxCollider*>{slot});
}

TEST(PhysicsComponents, BoxCastPassesOverWhatTheStartBoxOverlaps) {
    Application app;
    // A vehicle turned to face +x, with another vehicle ahead and one pressed against its side.
    BoxCollider* caster = MakeBox("Caster", {0, 0, 0}, {1, 1, 2});
    caster->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    // Once turned, the caster covers x -1 to 1 and z -0.5 to 0.5. This box covers x 0 to 1 and z
    // 0.3 to 1.3, so the two share the strip from z 0.3 to 0.5.
    BoxCollider* overlapping = MakeBox("Overlapping", {0.5f, 0, 0.8f}, {1, 1, 1});
    BoxCollider* ahead = MakeBox("Ahead", {6, 0, 0}, {1, 1, 1});
    BoxCollider* farther = MakeBox("Farther", {9, 0, 0}, {1, 1, 1});

    // The world box already includes the object's turn, so its centre, half extents and rotation
    // go into the casts as they are.
    const OrientedBox start = caster->worldBox();
    const Vector3 forward = caster->transform()->forward();
    RaycastHit hit;
    ASSERT_TRUE(Physics::BoxCast(start.center, start.halfExtents, forward, hit, start.rotation, 100));
    EXPECT_EQ(hit.collider, ahead);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);  // front face at x 1, target's back face at x 5.5
    EXPECT_NEAR(hit.point.x, 5.5f, 1e-3f);

    // A limit of 4 ends before the 4.5 needed to reach the box ahead.
    EXPECT_FALSE(Physics::BoxCast(start.center, start.halfExtents, forward, hit, start.rotation, 4.0f));
    ahead->SetEnabled(false);
    ASSERT_TRUE(Physics::BoxCast(start.center, start.halfExtents, forward, hit, start.rotation, 100));
    EXPECT_EQ(hit.collider, farther);
    // None of these objects was put on that layer, so the mask leaves nothing to hit.
    EXPECT_FALSE(Physics::BoxCast(start.center, start.halfExtents, forward, hit, start.rotation, 100,
                                  LayerMask::GetMask({"BusObject"})));

    // The overlap test sees the pressed neighbour and the caster itself; touching faces don't count.
    const auto inside = Physics::OverlapBox(start.center, start.halfExtents, start.rotation);
    // Comparing vectors checks the order too: the caster was created before its neighbour.
    EXPECT_EQ(inside, (std::vector<BoxCollider*>{caster, overlapping}));
    EXPECT_TRUE(Physics::OverlapBox({7.5f, 0, 0}, {1.0f, 0.5f, 0.5f}).empty());  // touches Farther at x 8.5
    (void)overlapping;
}

TEST(PhysicsComponents, SyncRecomputesOnlyMovedColliders) {
    Application app;
    std::vector<BoxCollider*> boxes;
    GameObject* group = GameObject::Create("Group");
    for (int i = 0; i < 10; ++i) boxes.push_back(MakeBox("B" + std::to_string(i), {i * 3.0f, 0, 0}));
    for (int i = 0; i < 3; ++i)
        boxes.push_back(MakeBox("G" + std::to_string(i), {i * 3.0f, 5, 0}, Vector3::one, group));
    PhysicsWorld& world = PhysicsWorld::Current();
    // Takes in the 13 new boxes first, so that base is a starting point and later differences come
    // from the moves below.
    Physics::SyncTransforms();
    const auto base = world.recomputedCount();

    RaycastHit hit;
    for (int i = 0; i < 5; ++i) Physics::Raycast(Ray({0, 0, -5}, Vector3::forward), hit, 100);
    EXPECT_EQ(world.recomputedCount(), base);  // nothing moved

    // Box 4 already stood at x 12, so this shifts it by 1 in z and leaves the others alone.
    boxes[4]->transform()->SetPosition({12, 0, 1});
    Physics::SyncTransforms();
    EXPECT_EQ(world.recomputedCount(), base + 1);

    group->transform()->SetPosition({0, 1, 0});  // moves its three children
    Physics::SyncTransforms();
    // The one from before plus the group's three children.
    EXPECT_EQ(world.recomputedCount(), base + 4);
    // G1 began at (3, 5, 0) and the group's move lifts it to y 6.
    ASSERT_TRUE(Physics::Raycast(Ray({3, 6, -5}, Vector3::forward), hit, 100));
    EXPECT_EQ(hit.gameObject()->name(), "G1");

    // A collider that leaves and joins another parent follows the new one.
    boxes[0]->gameObject()->SetParent(group, false);
    ASSERT_TRUE(Physics::Raycast(Ray({0, 1, -5}, Vector3::forward), hit, 100));
    EXPECT_EQ(hit.gameObject()->name(), "B0");
}

TEST(PhysicsComponents, EachApplicationStartsWithAnEmptyWorld) {
    {
        // This application ends at the closing brace with its box still in place, so the second
        // one shows whether anything is carried over.
        Application app;
        MakeBox("Box", {0, 0, 5});
        EXPECT_EQ(PhysicsWorld::Current().colliderCount(), 1u);
    }
    Application app;
    EXPECT_EQ(PhysicsWorld::Current().colliderCount(), 0u);
    RaycastHit hit;
    // Aimed along the line where the first world's box stood.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, Vector3::forward), hit, 100));
}

}  // namespace
}  // namespace engine
