/*
 * Checks scalar helpers, vectors, matrices and colors against values worked out by hand. Many
 * cases sit on an edge: a wrap past 360 degrees, a factor outside 0 to 1, a zero vector, an empty
 * range or a matrix with no inverse. Approximate comparisons are used where rounding is expected.
 */
#include <gtest/gtest.h>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector.h"

namespace engine {
namespace {

TEST(Mathf, WrappingAndAngles) {
    // Repeat stays in the positive range for negative input: -1 + 3 = 2, where fmod would give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7, 3), 1);
    // PingPong climbs to 3 and turns back: 4 is one past the top, so 3 - 1 = 2.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1, 3), 1);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
    // Takes the short way, 350 + 20 * 0.5 = 360, and doesn't wrap the result to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    // A range of zero width gives 0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 5), 0);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0, 4, 5), 1);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1), 0);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    // Ties go to the even neighbour: 2.5 gives 2 but 3.5 gives 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Mathf, SmoothDampReachesTargetWithoutOvershoot) {
    float value = 0, velocity = 0;
    for (int i = 0; i < 200; ++i) {
        // SmoothDamp keeps its speed in velocity between calls, so the same variable must be
        // passed each time. 200 steps of 1/60 s make about 3.3 s, some eleven smoothing times.
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    // A zero time step leaves both the value and its velocity alone.
    velocity = 2;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(3, 10, velocity, 0.3f, Mathf::Infinity, 0), 3);
    EXPECT_FLOAT_EQ(velocity, 2);
    // The speed limit holds.
    value = 0;
    velocity = 0;
    // A top speed of 5 over 0.1 s allows a move of at most 0.5, however far the target is.
    value = Mathf::SmoothDamp(value, 100, velocity, 0.1f, 5, 0.1f);
    EXPECT_LE(value, 0.5f + 1e-4f);
}

TEST(Vector3, DirectionsAndSteps) {
    EXPECT_TRUE(Vector3::Cross(Vector3::up, Vector3::forward) == Vector3::right);
    // A vector this short has no usable direction, so normalizing gives zero and not a unit
    // vector.
    EXPECT_TRUE(Vector3(1e-6f, 0, 0).normalized() == Vector3::zero);
    EXPECT_TRUE(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4) == Vector3(0, 0, 4));
    EXPECT_TRUE(Vector3::MoveTowards({0, 0, 9}, {0, 0, 10}, 4) == Vector3(0, 0, 10));
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward, Vector3::right), 90);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward, Vector3::zero), 0);
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 2, 3}, {1, 2, 6}), 3);
    EXPECT_TRUE(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 1.5f) == Vector3(2, 4, 6));
    EXPECT_TRUE(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::up) == Vector3(1, 0, 3));
}

TEST(Matrix4x4, TransformsAndInverse) {
    const Vector3 pos(3, -1, 7);
    const Quaternion rot = Quaternion::Euler(10, 40, -25);
    const Vector3 scale(2, 0.5f, 3);
    const Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    const Vector3 p(1, 2, -4);
    // TRS scales first, then rotates, then translates. MultiplyVector below leaves out the
    // translation.
    EXPECT_TRUE(m.MultiplyPoint3x4(p) == pos + rot * Vector3::Scale(scale, p));
    EXPECT_TRUE(m.MultiplyPoint(p) == m.MultiplyPoint3x4(p));
    EXPECT_TRUE(m.MultiplyVector(p) == rot * Vector3::Scale(scale, p));
    EXPECT_TRUE(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)) == p);
    const Matrix4x4 product = m.inverse() * m;
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(product.m[i], Matrix4x4::identity.m[i], 1e-5f);
    // The determinant is the product of the scales, 2 * 0.5 * 3 = 3, as a rotation adds a factor
    // of 1.
    EXPECT_NEAR(m.determinant(), 3.0f, 1e-4f);
    // Flattening y makes the determinant 0. The element checked reads 1, as it does in the
    // identity matrix, so no division by zero leaks out.
    Matrix4x4 singular = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(singular.inverse().m[5], 1.0f);
}

TEST(Matrix4x4, ProjectionsLookAlongPlusZ) {
    // Depth maps to -1 at the near plane and 1 at the far plane. With aspect 2 the half width at
    // depth 5 is 10, so (10,5,5) lands in the corner.
    const Matrix4x4 persp = Matrix4x4::Perspective(90, 2, 1, 100);
    EXPECT_TRUE(persp.MultiplyPoint({0, 0, 1}) == Vector3(0, 0, -1));
    EXPECT_TRUE(persp.MultiplyPoint({0, 0, 100}) == Vector3(0, 0, 1));
    // With a 90 degree vertical view the top edge at depth d is at height d.
    EXPECT_TRUE(persp.MultiplyPoint({10, 5, 5}) == Vector3(1, 1, persp.MultiplyPoint({0, 0, 5}).z));
    const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10.5f);
    EXPECT_TRUE(ortho.MultiplyPoint({4, -2, 0.5f}) == Vector3(1, -1, -1));
    EXPECT_TRUE(ortho.MultiplyPoint({0, 0, 10.5f}) == Vector3(0, 0, 1));
}

TEST(Color, FromHexAndBytes) {
    EXPECT_TRUE(Color::FromHex("#FF8000") == Color::FromBytes(255, 128, 0));
    EXPECT_TRUE(Color::FromHex("#ff800040") == Color(1, 128 / 255.0f, 0, 64 / 255.0f));
    // Covers a missing #, digit counts other than 6 or 8, a letter outside hex and a trailing
    // space; each must give no color at all, not a partial one.
    for (const char* bad : {"", "#", "FF8000", "#FF80", "#FF8000F", "#GG0000", "#FF8000 ", "#FF80000000"}) {
        EXPECT_FALSE(Color::FromHex(bad).has_value()) << bad;
    }
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 0.5f) == Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 3) == Color::white);
}

}  // namespace
}  // namespace engine
