/*
 * Builds target-free tweens on DOTween: a number held by the tween's own lambdas, or an empty
 * sequence used as a timer; EasedValue works out a value at once without a tween.
 */
#include "platform/tween/DOVirtual.h"

#include <memory>

#include "platform/math/Mathf.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/EaseManager.h"

namespace engine {

Tweener DOVirtual::Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate) {
    // Getter and setter share this number, so it lives as long as the tween holds them and needs
    // no outside object.
    auto value = std::make_shared<float>(from);
    return DOTween::To([value] { return *value; },
                       [value, fn = std::move(onVirtualUpdate)](const float& v) {
                           *value = v;
                           if (fn) fn(v);
                       },
                       to, duration);
}

Tweener DOVirtual::Int(int from, int to, float duration, std::function<void(int)> onVirtualUpdate) {
    auto value = std::make_shared<int>(from);
    return DOTween::To([value] { return *value; },
                       [value, fn = std::move(onVirtualUpdate)](const int& v) {
                           *value = v;
                           if (fn) fn(v);
                       },
                       to, duration);
}

Tween DOVirtual::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    return DOTween::Sequence()
        .AppendInterval(delay)
        .OnComplete(std::move(callback))
        .SetUpdate(ignoreTimeScale);
}

float DOVirtual::EasedValue(float from, float to, float t, Ease ease) {
    // EaseManager treats Unset as linear, so the default is put in first.
    const Ease e = ease == Ease::Unset ? DOTween::defaultEaseType : ease;
    // With a duration of 1, t is the time itself. OutQuad from 0 to 10 at 0.5 gives 7.5; Back and
    // Elastic may leave the range.
    return from + (to - from) * EaseManager::Evaluate(e, Mathf::Clamp01(t), 1.0);
}

float DOVirtual::EasedValue(float from, float to, float t, const AnimationCurve& curve) {
    return from + (to - from) * EaseManager::Evaluate(curve, Mathf::Clamp01(t), 1.0);
}

}  // namespace engine
