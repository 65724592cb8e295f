#include <gtest/gtest.h>

#include "platform/math/Bounds.h"
#include "platform/math/Plane.h"
#include "platform/math/Rect.h"

namespace engine {
namespace {

TEST(Bounds, EncapsulateContainsIntersects) {
    // A box that starts as a point grows to hold what it meets, as the camera fit builds it.
    Bounds box(Vector3::zero, Vector3::zero);
    box.Encapsulate(Vector3(2, -1, 3));
    box.Encapsulate(Bounds({-4, 0, 0}, {2, 2, 2}));
    EXPECT_TRUE(box.min() == Vector3(-5, -1, -1));
    EXPECT_TRUE(box.max() == Vector3(2, 1, 3));
    EXPECT_TRUE(box.center == Vector3(-1.5f, 0, 1));
    EXPECT_TRUE(box.size() == Vector3(7, 2, 4));

    EXPECT_TRUE(box.Contains({2, 1, 3}));  // faces are inside
    EXPECT_FALSE(box.Contains({2.01f, 0, 0}));
    EXPECT_TRUE(box.Intersects(Bounds({3, 0, 0}, {2, 2, 2})));  // touching
    EXPECT_FALSE(box.Intersects(Bounds({3.5f, 0, 0}, {2, 2, 2})));
    EXPECT_TRUE(box.ClosestPoint({10, 0, 10}) == Vector3(2, 0, 3));
}

TEST(Bounds, IntersectRay) {
    const Bounds box({0, 0, 10}, {2, 2, 2});
    float d = -1;
    EXPECT_TRUE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, 1}), d));
    EXPECT_FLOAT_EQ(d, 9);
    EXPECT_TRUE(box.IntersectRay(Ray({0, 0, 10}, {1, 0, 0}), d));  // from inside
    EXPECT_FLOAT_EQ(d, 0);
    EXPECT_FALSE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, -1}), d));  // behind
    EXPECT_FALSE(box.IntersectRay(Ray({0, 2, 0}, {0, 0, 1}), d));   // parallel, outside the slab
}

TEST(Plane, RaycastAndSides) {
    const Plane ground(Vector3::up, Vector3(0, 1, 0));
    float enter = 0;
    EXPECT_TRUE(ground.Raycast(Ray({0, 11, 0}, {0, -1, 1}), enter));
    EXPECT_NEAR(enter, 10 * std::sqrt(2.0f), 1e-4f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 11, 0}, {0, 1, 0}), enter));  // plane behind
    EXPECT_LT(enter, 0);
    EXPECT_FALSE(ground.Raycast(Ray({0, 11, 0}, {1, 0, 0}), enter));  // parallel
    EXPECT_TRUE(ground.GetSide({0, 2, 0}));
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, -2, 5}), -3);
    EXPECT_TRUE(ground.ClosestPointOnPlane({5, -2, 5}) == Vector3(5, 1, 5));
}

TEST(Rect, ContainsAndOverlaps) {
    const Rect r(10, 20, 100, 50);
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_FALSE(r.Contains({110, 40}));  // the right edge belongs to the neighbour
    EXPECT_TRUE(r.center() == Vector2(60, 45));
    EXPECT_TRUE(r.Overlaps(Rect(100, 60, 20, 20)));
    EXPECT_FALSE(r.Overlaps(Rect(110, 20, 20, 20)));  // shares an edge only
    EXPECT_TRUE(Rect::MinMaxRect(0, 0, 4, 2) == Rect(0, 0, 4, 2));
}

}  // namespace
}  // namespace engine
