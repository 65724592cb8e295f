/*
 * Maps elapsed time to eased progress, with no state between calls. The time is first cut to a
 * fraction from 0 to 1 of the duration, then a formula picked by the ease turns that into the
 * result; the longer formulas sit in helpers. Work is done in double and narrowed to float at the
 * end. The curve overload makes the same fraction but reads it off the curve's own time span, and
 * returns the curve's value as it is.
 */
#include "platform/tween/EaseManager.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/AnimationCurve.h"

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2.0;
constexpr double kTwoPi = kPi * 2.0;

// Four parabolas of the same steepness, each low point nearer to 1. 7.5625 is 2.75 squared, so the
// first reaches 1 at t = 1 / 2.75; the next dips to 0.75 at 1.5 / 2.75 and is back at 1 at 2 /
// 2.75, where the third takes over.
double OutBounce(double t) {
    if (t < 1.0 / 2.75) return 7.5625 * t * t;
    if (t < 2.0 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
// The outward bounce played backwards and upside down, so 0 still gives 0 and 1 gives 1.
double InBounce(double t) {
    return 1.0 - OutBounce(1.0 - t);
}

// The phase shift that makes an elastic ease start and end on its range; amplitudes below 1
// would not reach the end value, so they count as 1.
double ElasticShift(double& amplitude, double period) {
    // The raised amplitude goes back to the caller through the reference, as its formula must use
    // the value the shift was made for. For 1.70158 the shift is about 0.1 of a period.
    if (amplitude < 1.0) {
        amplitude = 1.0;
        return period / 4.0;
    }
    return period / kTwoPi * std::asin(1.0 / amplitude);
}

// Time is normalised to 0..1, and the period is a fraction of the duration.
double InElastic(double t, double amplitude, double period) {
    // The ends are returned outright, because the decaying power never reaches zero: at t = 0 it
    // is still 2 to the -10, about 0.001.
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    if (period == 0.0) period = 0.3;
    const double s = ElasticShift(amplitude, period);
    t -= 1.0;
    return -(amplitude * std::pow(2.0, 10.0 * t) * std::sin((t - s) * kTwoPi / period));
}
double OutElastic(double t, double amplitude, double period) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    if (period == 0.0) period = 0.3;
    const double s = ElasticShift(amplitude, period);
    return amplitude * std::pow(2.0, -10.0 * t) * std::sin((t - s) * kTwoPi / period) + 1.0;
}
double InOutElastic(double t, double amplitude, double period) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    if (period == 0.0) period = 0.3 * 1.5;
    const double s = ElasticShift(amplitude, period);
    // Time now runs from -1 to 1; the growing and the decaying half both give 0.5 at 0, so they
    // join without a jump.
    t = t * 2.0 - 1.0;
    if (t < 0.0) return -0.5 * amplitude * std::pow(2.0, 10.0 * t) * std::sin((t - s) * kTwoPi / period);
    return amplitude * std::pow(2.0, -10.0 * t) * std::sin((t - s) * kTwoPi / period) * 0.5 + 1.0;
}

double InOutPower(double t, int power) {
    // Two mirrored halves meeting at 0.5: with power 3, t = 0.25 gives 0.0625 and t = 0.75 gives
    // 0.9375.
    if (t < 0.5) return 0.5 * std::pow(2.0 * t, power);
    return 1.0 - 0.5 * std::pow(2.0 * (1.0 - t), power);
}

// One flash is a straight run between the start and the end value; the flashes alternate
// direction, each shaped by the In/Out variant, and the period scales them towards the end.
double FlashEase(Ease ease, double x, double flashes, double period) {
    const int n = std::max(1, static_cast<int>(flashes));
    const double power = std::clamp(period, -1.0, 1.0);
    // The cap keeps x = 1 at the end of the last run instead of opening another. Counting runs
    // from 0, with 4 flashes x = 0.625 is halfway through run 2, and x = 1 ends run 3.
    const int step = std::min(n - 1, static_cast<int>(std::floor(x * n)));
    double u = x * n - step;
    switch (ease) {
        case Ease::InFlash:
            u = u * u;
            break;
        case Ease::OutFlash:
            u = 1.0 - (1.0 - u) * (1.0 - u);
            break;
        case Ease::InOutFlash:
            u = InOutPower(u, 2);
            break;
        default:
            break;
    }
    const double w = step % 2 == 0 ? u : 1.0 - u;
    // A positive power draws the value to its final level as x grows, a negative one mutes the
    // early flashes. With 4 flashes at x = 0.75 the raw level is 1; power 1 makes it 0.25 and -1
    // makes it 0.75.
    if (power > 0.0) {
        const double endLevel = n % 2 == 1 ? 1.0 : 0.0;
        return endLevel + (w - endLevel) * (1.0 - power * x);
    }
    if (power < 0.0) return w * (1.0 - (-power) * (1.0 - x));
    return w;
}

}  // namespace

float EaseManager::Evaluate(Ease ease, double time, double duration, double overshoot, double period) {
    const double t = duration <= 0.0 ? 1.0 : std::clamp(time / duration, 0.0, 1.0);
    double r = t;
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            r = t;
            break;
        case Ease::InSine:
            r = 1.0 - std::cos(t * kHalfPi);
            break;
        case Ease::OutSine:
            r = std::sin(t * kHalfPi);
            break;
        case Ease::InOutSine:
            r = -0.5 * (std::cos(kPi * t) - 1.0);
            break;
        case Ease::InQuad:
            r = t * t;
            break;
        case Ease::OutQuad:
            r = 1.0 - (1.0 - t) * (1.0 - t);
            break;
        case Ease::InOutQuad:
            r = InOutPower(t, 2);
            break;
        case Ease::InCubic:
            r = t * t * t;
            break;
        case Ease::OutCubic:
            r = 1.0 - std::pow(1.0 - t, 3);
            break;
        case Ease::InOutCubic:
            r = InOutPower(t, 3);
            break;
        case Ease::InQuart:
            r = std::pow(t, 4);
            break;
        case Ease::OutQuart:
            r = 1.0 - std::pow(1.0 - t, 4);
            break;
        case Ease::InOutQuart:
            r = InOutPower(t, 4);
            break;
        case Ease::InQuint:
            r = std::pow(t, 5);
            break;
        case Ease::OutQuint:
            r = 1.0 - std::pow(1.0 - t, 5);
            break;
        case Ease::InOutQuint:
            r = InOutPower(t, 5);
            break;
        case Ease::InExpo:
            r = t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
            break;
        case Ease::OutExpo:
            r = t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
            break;
        case Ease::InOutExpo:
            if (t <= 0.0 || t >= 1.0) {
                r = t;
            } else if (t < 0.5) {
                r = 0.5 * std::pow(2.0, 10.0 * (2.0 * t - 1.0));
            } else {
                r = 0.5 * (2.0 - std::pow(2.0, -10.0 * (2.0 * t - 1.0)));
            }
            break;
        case Ease::InCirc:
            // t is already within 0 to 1, so the roots of the circle eases never get a negative
            // number.
            r = 1.0 - std::sqrt(1.0 - t * t);
            break;
        case Ease::OutCirc:
            r = std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
            break;
        case Ease::InOutCirc:
            r = t < 0.5 ? 0.5 * (1.0 - std::sqrt(1.0 - 4.0 * t * t))
                        : 0.5 * (std::sqrt(1.0 - (2.0 * t - 2.0) * (2.0 * t - 2.0)) + 1.0);
            break;
        case Ease::InElastic:
            r = InElastic(t, overshoot, period);
            break;
        case Ease::OutElastic:
            r = OutElastic(t, overshoot, period);
            break;
        case Ease::InOutElastic:
            r = InOutElastic(t, overshoot, period);
            break;
        case Ease::InBack:
            r = t * t * ((overshoot + 1.0) * t - overshoot);
            break;
        case Ease::OutBack: {
            const double u = t - 1.0;
            r = u * u * ((overshoot + 1.0) * u + overshoot) + 1.0;
            break;
        }
        case Ease::InOutBack: {
            // Each half covers half the height, so the overshoot is raised to keep the dip near 10
            // percent: 1.70158 becomes about 2.595.
            const double s = overshoot * 1.525;
            if (t < 0.5) {
                const double u = 2.0 * t;
                r = 0.5 * (u * u * ((s + 1.0) * u - s));
            } else {
                const double u = 2.0 * t - 2.0;
                r = 0.5 * (u * u * ((s + 1.0) * u + s) + 2.0);
            }
            break;
        }
        case Ease::InBounce:
            r = InBounce(t);
            break;
        case Ease::OutBounce:
            r = OutBounce(t);
            break;
        case Ease::InOutBounce:
            r = t < 0.5 ? InBounce(2.0 * t) * 0.5 : OutBounce(2.0 * t - 1.0) * 0.5 + 0.5;
            break;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            r = FlashEase(ease, t, overshoot, period);
            break;
    }
    return static_cast<float>(r);
}

float EaseManager::Evaluate(const AnimationCurve& curve, double time, double duration) {
    const double t = duration <= 0.0 ? 1.0 : std::clamp(time / duration, 0.0, 1.0);
    const float start = curve.startTime();
    const float end = curve.endTime();
    // A curve with keys from 2 to 4 is read at 3 at half time; one without keys gives 0.
    return curve.Evaluate(static_cast<float>(start + (end - start) * t));
}

}  // namespace engine
