/*
 * Tests the query world on its own, with boxes given as centre, half extents and rotation and no
 * game objects behind them. Expected distances, contact points and normals are worked out by hand
 * from the box geometry, and tables of cases compare them with what Raycast and BoxCast return.
 * Colliders are known by the ids that Add returns, so the tables name a box by its index and the
 * tests translate it. Touching and overlapping are kept apart throughout: a box that merely
 * touches is not an overlap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/physics/PhysicsQueryWorld.h"

namespace engine {
namespace {

// Also the distance from the centre of a box with half extents 1 to its upright edges, which is
// how far such a box reaches along z when turned 45 degrees about y.
constexpr float kSqrt2 = 1.41421356f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Takes half extents, not full sizes: {1, 1, 2} is a box 2 wide, 2 high and 4 long.
OrientedBox Box(Vector3 center, Vector3 half, Quaternion rotation = Quaternion::identity) {
    OrientedBox b;
    b.center = center;
    b.halfExtents = half;
    b.rotation = rotation;
    return b;
}

// Looked up during static initialisation, so the layer names must be available by then. An unknown
// name would give -1.
const int kBus = LayerMask::NameToLayer("BusObject");
const int kLot = LayerMask::NameToLayer("ParkingLot");

TEST(LayerMask, NamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    // These assertions end the test before a layer of -1 could be used as a shift count below.
    ASSERT_GT(kBus, 0);
    ASSERT_GT(kLot, 0);
    EXPECT_NE(kBus, kLot);
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::LayerToName(kBus), "BusObject");
    // The unknown name adds no bit, so the mask equals that of the two known layers.
    const LayerMask both = LayerMask::GetMask({"BusObject", "ParkingLot", "NoSuchLayer"});
    EXPECT_EQ(both.value, (1u << kBus) | (1u << kLot));
    EXPECT_TRUE(both.Contains(kLot));
    EXPECT_FALSE(both.Contains(0));
    // Even the full mask has no place for -1, the result of a failed name lookup.
    EXPECT_FALSE(LayerMask::Everything().Contains(-1));
    EXPECT_FALSE(LayerMask::Register(kBus, "Other"));    // layer taken
    EXPECT_FALSE(LayerMask::Register(20, "BusObject"));  // name taken
    EXPECT_FALSE(LayerMask::Register(32, "Beyond"));     // out of range
}

TEST(PhysicsQueryWorld, RaycastFindsTheNearestEntry) {
    struct Case {
        const char* name;
        Ray ray;
        float maxDistance;
        int expectedIndex;  // into the boxes below, -1 for no hit
        float distance;
        Vector3 normal;
    };
    const OrientedBox boxes[] = {
        Box({0, 0, 10}, {1, 1, 1}),                                 // 0: straight ahead
        Box({0, 0, 4}, {1, 1, 1}, Quaternion::Euler(0, 45, 0)),     // 1: nearer, turned 45 degrees
        Box({5, 0, 0}, {1, 1, 1}),                                  // 2: to the right
        Box({0, 6, 0}, {2, 0.5f, 2}, Quaternion::Euler(0, 0, 30)),  // 3: above, tilted
    };
    // The first ray runs 0.3 beside the turned box's near edge, which lies at z 4 - 1.414 = 2.586;
    // the face recedes at 45 degrees, so the hit comes 0.3 later, at 2.886. For the tilted
    // ceiling, the half thickness of 0.5 measured straight up is 0.5 / cos 30 = 0.577, giving
    // 5.423. The ray from inside starts at z 4 and skips the box around it, so it travels 5 to the
    // face at z 9.
    const Case cases[] = {
        {"turned box first, on its face", Ray({0.3f, 0, 0}, {0, 0, 1}), 100, 1, 4 - kSqrt2 + 0.3f,
         Vector3(1, 0, -1).normalized()},
        {"beside the turned box", Ray({0, 0.5f, 6}, {0, 0, 1}), 100, 0, 3, {0, 0, -1}},
        {"to the right", Ray({0, 0, 0}, {1, 0, 0}), 100, 2, 4, {-1, 0, 0}},
        {"short of it", Ray({0, 0, 0}, {1, 0, 0}), 3.9f, -1, 0, {}},
        {"tilted ceiling", Ray({0, 0, 0}, {0, 1, 0}), 100, 3, 6 - 0.5f / std::cos(30 * Mathf::Deg2Rad),
         Quaternion::Euler(0, 0, 30) * Vector3::down},
        {"from inside the turned box: the one behind it", Ray({0, 0, 4}, {0, 0, 1}), 100, 0, 5, {0, 0, -1}},
        {"away from everything", Ray({0, 0, 0}, {0, 0, -1}), 100, -1, 0, {}},
    };
    PhysicsQueryWorld world;
    ColliderId ids[4];
    // The user pointer of a collider is the address of its own slot in ids, so a hit can be
    // checked by id and by pointer.
    for (int i = 0; i < 4; ++i) ids[i] = world.Add(boxes[i], kBus, &ids[i]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = world.Raycast(c.ray, c.maxDistance);
        if (c.expectedIndex < 0) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider, ids[c.expectedIndex]);
        EXPECT_EQ(hit->user, &ids[c.expectedIndex]);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        ExpectNear(hit->point, c.ray.GetPoint(c.distance));
        if (c.normal.sqrMagnitude() > 0) ExpectNear(hit->normal, c.normal);
    }
    // The direction has length 5, yet the distance must come back in world units: 2.586 to the
    // near edge of the turned box, not a fifth of that. The ray meets the edge itself, so no
    // normal is checked.
    Ray unnormalised;
    unnormalised.direction = {0, 0, 5};
    const auto hit = world.Raycast(unnormalised, 100);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 4 - kSqrt2, 1e-4f);
}

TEST(PhysicsQueryWorld, LayersAndDisabledColliders) {
    PhysicsQueryWorld world;
    // The front faces lie at z 4, 9 and 14 on one line, so the collider that is hit tells which
    // ones the query passed over.
    const ColliderId nearLot = world.Add(Box({0, 0, 5}, {1, 1, 1}), kLot);
    const ColliderId midBus = world.Add(Box({0, 0, 10}, {1, 1, 1}), kBus);
    const ColliderId farBus = world.Add(Box({0, 0, 15}, {1, 1, 1}), kBus);
    const Ray ray({0, 0, 0}, {0, 0, 1});
    const OrientedBox caster = Box({0, 0, 0}, {0.5f, 0.5f, 0.5f});

    EXPECT_EQ(world.Raycast(ray)->collider, nearLot);
    EXPECT_EQ(world.Raycast(ray, 500, LayerMask::Layer(kBus))->collider, midBus);
    EXPECT_EQ(world.BoxCast(caster, {0, 0, 1}, 100, LayerMask::Layer(kBus))->collider, midBus);
    EXPECT_FALSE(world.Raycast(ray, 500, LayerMask::Nothing()).has_value());

    world.SetEnabled(midBus, false);
    EXPECT_EQ(world.Raycast(ray, 500, LayerMask::Layer(kBus))->collider, farBus);
    EXPECT_EQ(world.BoxCast(caster, {0, 0, 1}, 100, LayerMask::Layer(kBus))->collider, farBus);
    // The query box is the disabled collider's own box, and the neighbours end at z 6 and begin at
    // z 14, so an empty result is due to the disabling alone.
    EXPECT_TRUE(world.OverlapBox(Box({0, 0, 10}, {1, 1, 1})).empty());

    world.SetLayer(nearLot, kBus);
    EXPECT_EQ(world.Raycast(ray, 500, LayerMask::Layer(kBus))->collider, nearLot);
    EXPECT_TRUE(world.Remove(nearLot));
    // A second removal reports false, and the old id no longer finds a record.
    EXPECT_FALSE(world.Remove(nearLot));
    EXPECT_EQ(world.Find(nearLot), nullptr);
    EXPECT_EQ(world.Raycast(ray, 500, LayerMask::Layer(kBus))->collider, farBus);
    world.SetBox(farBus, Box({0, 0, 30}, {1, 1, 1}));
    // With nearLot removed and midBus disabled, farBus is what remains, its front face now at z
    // 29.
    EXPECT_NEAR(world.Raycast(ray)->distance, 29, 1e-4f);
}

// One cast and its expected outcome. For a miss, with expectedIndex -1, the distance, point and
// normal are not looked at.
struct CastCase {
    const char* name;
    OrientedBox caster;
    Vector3 direction;
    float maxDistance;
    int expectedIndex;  // into the colliders of the fixture, -1 for no hit
    float distance;
    Vector3 point;
    Vector3 normal;
};

// A board in miniature: a long edge ahead, a turned vehicle, vehicles beside the lane.
class BoxCastBoard : public testing::Test {
protected:
    void SetUp() override {
        const OrientedBox boxes[] = {
            Box({0, 0, 20}, {10, 1, 0.5f}),  // 0: board edge, face at z = 19.5
            Box({6, 0, 10}, {1, 1, 1},
                Quaternion::Euler(0, 45, 0)),  // 1: turned vehicle, edge at z = 10 - √2
            Box({-3, 0, 8}, {0.5f, 1, 1}),     // 2: touches the x = -2.5 side
            Box({-8, 0, 0}, {1, 1, 1}),        // 3: stands over the start at (-8, 0, 0)
            Box({8.5f, 0, -6}, {1, 1, 2}, Quaternion::Euler(0, 30, 0)),  // 4: turned vehicle behind the lane
        };
        // Adding in array order makes the position in ids equal to the box number used as
        // expectedIndex.
        for (const OrientedBox& b : boxes) ids.push_back(world.Add(b, kBus));
    }
    // A failed ASSERT leaves this function only, so the caller's loop goes on to the next case,
    // and the trace names the case that failed.
    void Check(const CastCase& c) {
        SCOPED_TRACE(c.name);
        const auto hit = world.BoxCast(c.caster, c.direction, c.maxDistance);
        if (c.expectedIndex < 0) {
            EXPECT_FALSE(hit.has_value()) << (hit ? hit->collider : 0);
            return;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider, ids[c.expectedIndex]);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        ExpectNear(hit->point, c.point);
        ExpectNear(hit->normal, c.normal);
    }

    PhysicsQueryWorld world;
    std::vector<ColliderId> ids;
};

TEST_F(BoxCastBoard, NearestHitWithContactPointAndNormal) {
    const Quaternion turned45 = Quaternion::Euler(0, 45, 0);
    // The distance is the gap between the caster's front and the target: 19.5 - 2 = 17.5 face to
    // face. At x -1.5 the caster's side lies exactly on box 2's side at x -2.5 and passes; at
    // -1.51 they share 0.01, so it is hit after 6, in the middle of the strip at x -2.505. In the
    // diagonal case the leading corner is 1.5 / 1.414 = 1.061 ahead in z, which leaves 8.439 to
    // cover in z, or 11.935 along the path; the direction {1, 0, 1} need not have length 1.
    const CastCase cases[] = {
        {"face to face: the middle of the contact",
         Box({0, 0, 0}, {1, 1, 2}),
         {0, 0, 1},
         100,
         0,
         17.5f,
         {0, 0, 19.5f},
         {0, 0, -1}},
        {"an edge of a turned vehicle against a face",
         Box({6, 0, 0}, {1, 1, 2}),
         {0, 0, 1},
         100,
         1,
         10 - kSqrt2 - 2,
         {6, 0, 10 - kSqrt2},
         {0, 0, -1}},
        {"edge to edge, both turned",
         Box({6, 0, -2}, {1, 1, 1}, turned45),
         {0, 0, 1},
         100,
         1,
         12 - 2 * kSqrt2,
         {6, 0, 10 - kSqrt2},
         {0, 0, -1}},
        {"touching at the side is not in the way",
         Box({-1.5f, 0, 0}, {1, 1, 1}),
         {0, 0, 1},
         100,
         0,
         18.5f,
         {-1.5f, 0, 19.5f},
         {0, 0, -1}},
        {"a sliver of overlap at the side is",
         Box({-1.51f, 0, 0}, {1, 1, 1}),
         {0, 0, 1},
         100,
         2,
         6,
         {-2.505f, 0, 7},
         {0, 0, -1}},
        {"just short of the edge", Box({0, 0, 0}, {1, 1, 2}), {0, 0, 1}, 17.4f, -1, 0, {}, {}},
        {"exactly at the limit",
         Box({0, 0, 0}, {1, 1, 2}),
         {0, 0, 1},
         17.5f,
         0,
         17.5f,
         {0, 0, 19.5f},
         {0, 0, -1}},
        {"moving away", Box({0, 0, 0}, {1, 1, 2}), {0, 0, -1}, 100, -1, 0, {}, {}},
        {"touching ahead at the start: hit at once",
         Box({0, 0, 17.5f}, {1, 1, 2}),
         {0, 0, 1},
         100,
         0,
         0,
         {0, 0, 19.5f},
         {0, 0, -1}},
        {"diagonal drive, facing its way: its front corner meets the edge",
         Box({-4, 0, 10}, {0.5f, 0.5f, 1}, turned45),
         {1, 0, 1},
         100,
         0,
         (9.5f - 1.5f / kSqrt2) * kSqrt2,
         {5.5f - 1 / kSqrt2, 0, 19.5f},
         {0, 0, -1}},
    };
    for (const CastCase& c : cases) Check(c);
}

// Here the start position overlaps a collider, wholly in the first case and partly in the second.
// In the second, the caster's front is at z -7 and box 4 reaches back to about z -8.23, so it is
// skipped and the board edge is hit after 19.5 + 7 = 26.5.
TEST_F(BoxCastBoard, CollidersOverlappingTheStartAreIgnored) {
    // The caster's own collider (collider 3, same box) is passed over; the edge beyond is hit.
    const OrientedBox own = world.Find(ids[3])->box;
    // The front of the box is at z 1, so 18.5 remain to the edge at z 19.5.
    Check({"own collider", own, {0, 0, 1}, 100, 0, 18.5f, {-8, 0, 19.5f}, {0, 0, -1}});
    // A turned vehicle that overlaps the start only partly is still ignored.
    Check({"partly overlapping",
           Box({8.5f, 0, -9}, {1, 1, 2}),
           {0, 0, 1},
           100,
           0,
           26.5f,
           {8.5f, 0, 19.5f},
           {0, 0, -1}});
    // The ignored colliders are exactly the ones an overlap test of the start box finds.
    const auto overlapping = world.OverlapBox(own);
    // Asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(overlapping.size(), 1u);
    EXPECT_EQ(overlapping[0].id, ids[3]);
}

TEST(PhysicsQueryWorld, OverlapBoxFindsInterpenetratingColliders) {
    PhysicsQueryWorld world;
    const OrientedBox exitArea = Box({0, 0, 0}, {1, 1, 2});
    // Lies wholly within the area, so no faces cross; containment must count as overlap too.
    const ColliderId inside = world.Add(Box({0, 0, 0.5f}, {0.5f, 0.5f, 0.5f}), kBus);
    world.Add(Box({2, 0, 0}, {1, 1, 1}), kBus);  // touches the side only
    // A turned box whose face cuts the area's corner, and the same box moved just clear of it.
    const ColliderId cornerIn = world.Add(Box({1.2f, 0, 3.0f}, {1, 1, 1}, Quaternion::Euler(0, 45, 0)), kBus);
    world.Add(Box({1.4f, 0, 3.2f}, {1, 1, 1}, Quaternion::Euler(0, 45, 0)), kBus);
    // Separated only along the cross product of two edges: every face axis overlaps.
    world.Add(Box({2.1f, 2.3f, 2.5f}, {1, 1, 1}, Quaternion::Euler(30, 45, 45)), kBus);
    // Overlaps the area as well, so the two queries below differ by the mask alone.
    const ColliderId otherLayer = world.Add(Box({0, 0, -1}, {1, 1, 1}), kLot);

    const auto ids = [](const std::vector<ColliderRecord>& found) {
        std::vector<ColliderId> out;
        for (const ColliderRecord& r : found) out.push_back(r.id);
        return out;
    };
    // The comparison includes order: the results are expected in the order in which the colliders
    // were added.
    EXPECT_EQ(ids(world.OverlapBox(exitArea, LayerMask::Layer(kBus))),
              (std::vector<ColliderId>{inside, cornerIn}));
    EXPECT_EQ(ids(world.OverlapBox(exitArea)), (std::vector<ColliderId>{inside, cornerIn, otherLayer}));
}

}  // namespace
}  // namespace engine
