#pragma once
// The easing functions: where a tween is, from 0 to 1, after `time` of `duration` seconds. The
// Penner set with Back's overshoot and Elastic's amplitude and period, and the flash eases.
// Stateless; tweens and sequences call it every update.
#include "platform/tween/TweenEnums.h"

namespace engine {

class AnimationCurve;

class EaseManager {
public:
    // Back's overshoot (and Elastic's amplitude) when none is given.
    static constexpr float kDefaultOvershoot = 1.70158f;

    // 0 at time 0 and 1 at time == duration for every ease except the flashes with an even
    // count; Back and Elastic leave [0, 1] on the way. A zero duration is at its end.
    static float Evaluate(Ease ease, double time, double duration,
                          double overshootOrAmplitude = kDefaultOvershoot, double period = 0.0);
    // A designer curve as the ease: the curve is read over its own time span.
    static float Evaluate(const AnimationCurve& curve, double time, double duration);
};

}  // namespace engine
