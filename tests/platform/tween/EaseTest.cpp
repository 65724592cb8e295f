#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/EaseManager.h"

namespace engine {
namespace {

struct EaseRow {
    Ease ease;
    double at25, at50, at75;  // worked out from the closed forms, to 7 places
};

// One row per ease of the Penner set; Back with its default overshoot 1.70158, Elastic with
// amplitude 1.70158 and period 0.3 (0.45 for InOut).
const EaseRow kRows[] = {
    {Ease::Linear, 0.25, 0.5, 0.75},
    {Ease::InSine, 0.0761205, 0.2928932, 0.6173166},
    {Ease::OutSine, 0.3826834, 0.7071068, 0.9238795},
    {Ease::InOutSine, 0.1464466, 0.5, 0.8535534},
    {Ease::InQuad, 0.0625, 0.25, 0.5625},
    {Ease::OutQuad, 0.4375, 0.75, 0.9375},
    {Ease::InOutQuad, 0.125, 0.5, 0.875},
    {Ease::InCubic, 0.015625, 0.125, 0.421875},
    {Ease::OutCubic, 0.578125, 0.875, 0.984375},
    {Ease::InOutCubic, 0.0625, 0.5, 0.9375},
    {Ease::InQuart, 0.00390625, 0.0625, 0.31640625},
    {Ease::OutQuart, 0.68359375, 0.9375, 0.99609375},
    {Ease::InOutQuart, 0.03125, 0.5, 0.96875},
    {Ease::InQuint, 0.0009765625, 0.03125, 0.2373046875},
    {Ease::OutQuint, 0.7626953125, 0.96875, 0.9990234375},
    {Ease::InOutQuint, 0.015625, 0.5, 0.984375},
    {Ease::InExpo, 0.0055243, 0.03125, 0.1767767},
    {Ease::OutExpo, 0.8232233, 0.96875, 0.9944757},
    {Ease::InOutExpo, 0.015625, 0.5, 0.984375},
    {Ease::InCirc, 0.0317542, 0.1339746, 0.3385622},
    {Ease::OutCirc, 0.6614378, 0.8660254, 0.9682458},
    {Ease::InOutCirc, 0.0669873, 0.5, 0.9330127},
    {Ease::InBack, -0.0641366, -0.0876975, 0.1825903},
    {Ease::OutBack, 0.8174097, 1.0876975, 1.0641366},
    {Ease::InOutBack, -0.0996818, 0.5, 1.0996818},
    {Ease::InElastic, -0.0055243, -0.0528837, -0.1223789},
    {Ease::OutElastic, 0.7008444, 0.9783663, 1.0055243},
    {Ease::InOutElastic, 0.0257967, 0.5, 1.0018578},
    {Ease::InBounce, 0.02734375, 0.234375, 0.52734375},
    {Ease::OutBounce, 0.47265625, 0.765625, 0.97265625},
    {Ease::InOutBounce, 0.1171875, 0.5, 0.8828125},
    // One flash (the default overshoot counts as 1) runs straight, shaped by the variant.
    {Ease::Flash, 0.25, 0.5, 0.75},
    {Ease::InFlash, 0.0625, 0.25, 0.5625},
    {Ease::OutFlash, 0.4375, 0.75, 0.9375},
};

TEST(Ease, PennerSetAtQuarterHalfAndThreeQuarters) {
    for (const EaseRow& row : kRows) {
        SCOPED_TRACE(static_cast<int>(row.ease));
        // Durations other than 1 give the same shape.
        EXPECT_NEAR(EaseManager::Evaluate(row.ease, 0.5, 2.0), row.at25, 2e-6);
        EXPECT_NEAR(EaseManager::Evaluate(row.ease, 1.0, 2.0), row.at50, 2e-6);
        EXPECT_NEAR(EaseManager::Evaluate(row.ease, 1.5, 2.0), row.at75, 2e-6);
        EXPECT_NEAR(EaseManager::Evaluate(row.ease, 0.0, 2.0), 0.0, 1e-6);
        EXPECT_NEAR(EaseManager::Evaluate(row.ease, 2.0, 2.0), 1.0, 1e-6);
        // A zero duration is at its end.
        EXPECT_NEAR(EaseManager::Evaluate(row.ease, 0.0, 0.0), 1.0, 1e-6);
    }
}

TEST(Ease, ParametersChangeBackElasticAndFlash) {
    // Back with overshoot 0 is a plain cubic.
    EXPECT_NEAR(EaseManager::Evaluate(Ease::InBack, 0.5, 1.0, 0.0), 0.125, 1e-6);
    // OutBack with overshoot 3 at half: 0.25 * (4 * -0.5 + 3) + 1.
    EXPECT_NEAR(EaseManager::Evaluate(Ease::OutBack, 0.5, 1.0, 3.0), 1.25, 1e-6);
    // Elastic amplitudes below 1 count as 1 (with a quarter-period shift): -2^-5 at half.
    EXPECT_NEAR(EaseManager::Evaluate(Ease::InElastic, 0.5, 1.0, 0.5, 0.3), -0.015625, 1e-6);
    // Four flashes: up, down, up, down, ending on the start value.
    const double four[][2] = {{0.125, 0.5}, {0.25, 1.0}, {0.375, 0.5}, {0.5, 0.0}, {0.625, 0.5}, {1.0, 0.0}};
    for (auto& p : four) EXPECT_NEAR(EaseManager::Evaluate(Ease::Flash, p[0], 1.0, 4.0), p[1], 1e-6) << p[0];
    // Three flashes end on the end value; 3.9 flashes count as 3.
    EXPECT_NEAR(EaseManager::Evaluate(Ease::Flash, 1.0, 1.0, 3.9), 1.0, 1e-6);
    // A positive period dies the flashes down towards the end: two flashes, power 0.5, at a
    // quarter: halfway up (0.5) scaled by 1 - 0.5 * 0.25.
    EXPECT_NEAR(EaseManager::Evaluate(Ease::Flash, 0.25, 1.0, 2.0, 0.5), 0.4375, 1e-6);
    // A negative one grows them: at a quarter, 0.5 * (1 - 0.5 * 0.75).
    EXPECT_NEAR(EaseManager::Evaluate(Ease::Flash, 0.25, 1.0, 2.0, -0.5), 0.3125, 1e-6);
}

TEST(AnimationCurve, HermiteSegmentsWithTangentsAndHeldEnds) {
    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(linear.Evaluate(0.25f), 0.25f, 1e-6f);
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3s^2 - 2s^3
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
    // Held outside the keys.
    EXPECT_FLOAT_EQ(smooth.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(3.0f), 1.0f);
    // Three keys, an overshooting middle: (0,0,out 0) (0.5,1.2,0,0) (1,1): at 0.25 the first
    // segment's midpoint is 1.2 * 0.5.
    AnimationCurve bump{Keyframe(0.0f, 0.0f), Keyframe(1.0f, 1.0f), Keyframe(0.5f, 1.2f)};
    EXPECT_NEAR(bump.Evaluate(0.25f), 0.6f, 1e-6f);
    EXPECT_NEAR(bump.Evaluate(0.75f), 1.1f, 1e-6f);
    // Tangent 2 leaving the first key: h10 * span * 2 added at s = 0.5 (0.125 * 0.5 * 2).
    AnimationCurve sloped{Keyframe(0.0f, 0.0f, 0.0f, 2.0f), Keyframe(0.5f, 1.2f)};
    EXPECT_NEAR(sloped.Evaluate(0.25f), 0.6f + 0.125f, 1e-6f);
    // An infinite tangent makes a step.
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step{Keyframe(0.0f, 2.0f, 0.0f, inf), Keyframe(1.0f, 5.0f)};
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 2.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    // As an ease it is read over its own time span.
    const AnimationCurve wide = AnimationCurve::Linear(0.0f, 0.0f, 4.0f, 1.0f);
    EXPECT_NEAR(EaseManager::Evaluate(wide, 0.5, 1.0), 0.5f, 1e-6f);
}

}  // namespace
}  // namespace engine
