#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Quaternion.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

float AngleDifference(float a, float b) {
    return std::fabs(Mathf::DeltaAngle(a, b));
}

TEST(Quaternion, EulerAppliesZThenXThenYAboutWorldAxes) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},   // yaw turns forward to the right
        {{90, 0, 0}, Vector3::forward, Vector3::down},    // positive pitch looks down
        {{0, 0, 90}, Vector3::right, Vector3::up},        // positive roll lifts the right side
        {{90, 0, 90}, Vector3::right, Vector3::forward},  // z before x
        {{0, 90, 90}, Vector3::up, Vector3::forward},     // z before y
        {{90, 90, 0}, Vector3::up, Vector3::right},       // x before y
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 euler;
        Vector3 expected;  // what eulerAngles reports: each in [0, 360), x within ±90
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{30, 45, 60}, {30, 45, 60}},
        {{-30, 200, 10}, {330, 200, 10}}, {{10, -170, 350}, {10, 190, 350}},
        {{50, 180, 0}, {50, 180, 0}},     {{89, 10, 20}, {89, 10, 20}},
        {{180, 0, 0}, {0, 180, 180}},     {{120, 30, 40}, {60, 210, 220}},
        {{90, 30, 0}, {90, 30, 0}},                                     // gimbal lock: the turn is kept in y
        {{-90, 30, 0}, {270, 30, 0}},     {{90, 30, 20}, {90, 10, 0}},  // about x = 90 only y - z is defined
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        const Quaternion q = Quaternion::Euler(c.euler);
        const Vector3 back = q.eulerAngles();
        EXPECT_LT(AngleDifference(back.x, c.expected.x), 0.05f) << back.x;
        EXPECT_LT(AngleDifference(back.y, c.expected.y), 0.05f) << back.y;
        EXPECT_LT(AngleDifference(back.z, c.expected.z), 0.05f) << back.z;
        for (float v : {back.x, back.y, back.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
        EXPECT_TRUE(Quaternion::Euler(back) == q);
    }
}

TEST(Quaternion, LookRotation) {
    ExpectNear(Quaternion::LookRotation(Vector3::right) * Vector3::forward, Vector3::right);
    ExpectNear(Quaternion::LookRotation(Vector3::right) * Vector3::up, Vector3::up);

    // Looking down at 45 degrees is a pitch of 45.
    const Quaternion down45 = Quaternion::LookRotation(Vector3(0, -1, 1));
    ExpectNear(down45.eulerAngles(), {45, 0, 0}, 1e-3f);

    // An up that is not perpendicular is straightened; the forward is exact.
    const Quaternion q = Quaternion::LookRotation(Vector3(1, 0, 1), Vector3(0, 1, 1));
    ExpectNear(q * Vector3::forward, Vector3(1, 0, 1).normalized());
    EXPECT_NEAR(Vector3::Dot(q * Vector3::up, Vector3(1, 0, 1).normalized()), 0.0f, 1e-5f);
    EXPECT_GT((q * Vector3::up).y, 0.0f);

    // Degenerate inputs still give a rotation that looks the right way, or none at all.
    ExpectNear(Quaternion::LookRotation(Vector3::up, Vector3::up) * Vector3::forward, Vector3::up);
    ExpectNear(Quaternion::LookRotation(Vector3::back) * Vector3::forward, Vector3::back);
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero) == Quaternion::identity);
}

TEST(Quaternion, RotatingVectorsAndInverse) {
    const Quaternion q = Quaternion::Euler(20, -75, 33);
    const Vector3 v(1.5f, -2.0f, 4.0f);
    const Vector3 rotated = q * v;
    EXPECT_NEAR(rotated.magnitude(), v.magnitude(), 1e-4f);
    ExpectNear(Quaternion::Inverse(q) * rotated, v);
    EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::identity);
    // a * b rotates by b first.
    const Quaternion a = Quaternion::Euler(0, 90, 0);
    const Quaternion b = Quaternion::Euler(90, 0, 0);
    ExpectNear((a * b) * Vector3::forward, a * (b * Vector3::forward));
    ExpectNear((a * b) * Vector3::forward, Vector3::down);
}

TEST(Quaternion, AngleAxisSlerpAndAngle) {
    ExpectNear(Quaternion::AngleAxis(90, Vector3(0, 3, 0)) * Vector3::forward, Vector3::right);
    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(40, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 40.0f, 1e-3f);
    ExpectNear(axis, Vector3(1, 1, 0).normalized());

    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 0.5f) == Quaternion::Euler(0, 45, 0));
    EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b);  // clamped
    // The same rotation with the other sign still takes the short way.
    const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    EXPECT_TRUE(Quaternion::Slerp(a, negB, 0.5f) == Quaternion::Euler(0, 45, 0));
    EXPECT_TRUE(Quaternion::RotateTowards(a, b, 30) == Quaternion::Euler(0, 30, 0));
    EXPECT_TRUE(Quaternion::RotateTowards(a, b, 300) == b);
}

}  // namespace
}  // namespace engine
