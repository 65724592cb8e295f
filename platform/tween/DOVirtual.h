#pragma once
// Tweens that need no target: a value handed to a callback, a delayed call, an eased value
// worked out on the spot.
#include <functional>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenEnums.h"

namespace engine {

class DOVirtual {
public:
    static Tweener Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate);
    static Tweener Int(int from, int to, float duration, std::function<void(int)> onVirtualUpdate);
    // Calls back after delay seconds (unscaled with ignoreTimeScale).
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);
    // The eased value between from and to at fraction t (0 to 1).
    static float EasedValue(float from, float to, float t, Ease ease);
    static float EasedValue(float from, float to, float t, const AnimationCurve& curve);

private:
    DOVirtual() = delete;
};

}  // namespace engine
