/*
 * Turns requests for value, alpha, punch and shake tweens into tween cores, gives them a length
 * and puts them under the one TweenManager. Punch and shake first work out a full list of offsets
 * from the start value, ending in zero, and hand it to a core with the getter and setter. Calls by
 * id or target go straight to the manager. The free functions read the shared defaults afresh at
 * each call, so a change counts from the next read.
 */
#include "platform/tween/DOTween.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/EaseManager.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenManager.h"

namespace engine {

// The facility's defaults, in this one place.
Ease DOTween::defaultEaseType = Ease::OutQuad;
// EaseManager reads this one number as Back's overshoot, Elastic's amplitude and the number of
// flashes, where 1.70158 is cut to a single flash.
float DOTween::defaultEaseOvershootOrAmplitude = EaseManager::kDefaultOvershoot;
// Zero lets the elastic eases pick their own period (0.3, or 0.45 for InOutElastic) and leaves the
// flash eases undamped.
float DOTween::defaultEasePeriod = 0.0f;
bool DOTween::defaultAutoKill = true;

Ease TweenDefaultEase() {
    return DOTween::defaultEaseType;
}
float TweenDefaultOvershoot() {
    return DOTween::defaultEaseOvershootOrAmplitude;
}
float TweenDefaultPeriod() {
    return DOTween::defaultEasePeriod;
}

Tweener DOTween::Register(const std::shared_ptr<TweenCore>& core, float duration) {
    // The length is set before the manager sees the core, and a negative duration counts as zero.
    core->durationNs = TweenSecondsToNs(std::max(0.0f, duration));
    TweenManager::Get().Add(core);
    return Tweener(core);
}

Tweener DOTween::ToAlpha(std::function<Color()> getter, std::function<void(const Color&)> setter,
                         float endAlpha, float duration) {
    auto alpha = [getter] { return getter().a; };
    auto set = [getter, setter](const float& a) {
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return Register(std::make_shared<ValueTweenCore<float>>(alpha, set, endAlpha, false), duration);
}

namespace {

// At least two points: one displaced and the closing zero. This also keeps the n - 1 that the
// decay divides by above zero. Ten a second over 0.5 s gives 5; over 0.15 s it gives 1, raised to
// 2.
int Iterations(int vibrato, float duration) {
    return std::max(2, static_cast<int>(vibrato * duration));
}

std::vector<Vector3> PunchOffsets(const Vector3& direction, float duration, int vibrato, float elasticity) {
    const int n = Iterations(vibrato, duration);
    const float e = Mathf::Clamp01(elasticity);
    std::vector<Vector3> offsets;
    offsets.reserve(n);
    for (int i = 0; i < n - 1; ++i) {
        // With n = 5 and elasticity 1 the factors on direction are 1, -0.75, 0.5 and -0.25, then
        // the zero below, so the value ends where it began.
        const float decay = static_cast<float>(n - 1 - i) / static_cast<float>(n - 1);
        offsets.push_back(i % 2 == 0 ? direction * decay : direction * (-e * decay));
    }
    offsets.push_back(Vector3::zero);
    return offsets;
}

std::vector<Vector3> ShakeOffsets(const Vector3& strength, float duration, int vibrato, float randomness,
                                  bool fadeOut) {
    const int n = Iterations(vibrato, duration);
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    TweenManager& m = TweenManager::Get();
    auto between = [&m](float a, float b) { return a + (b - a) * m.Random01(); };
    std::vector<Vector3> offsets;
    offsets.reserve(n);
    // The draws are made in a fixed order, this one first and then turn and elevation for each
    // jolt; another order would give a different shake for the same seed.
    float azimuth = between(0.0f, 360.0f);
    for (int i = 0; i < n - 1; ++i) {
        if (i > 0) azimuth += 180.0f + between(-spread, spread);
        // Half the spread up or down: 90 degrees of randomness tilts a jolt by at most 45. Where
        // strength is zero on z, the tilt just shortens the jolt in the plane.
        const float elevation = between(-spread, spread) * 0.5f;
        const float a = azimuth * Mathf::Deg2Rad;
        const float el = elevation * Mathf::Deg2Rad;
        const Vector3 dir(std::cos(el) * std::cos(a), std::cos(el) * std::sin(a), std::sin(el));
        const float decay = fadeOut ? static_cast<float>(n - 1 - i) / static_cast<float>(n - 1) : 1.0f;
        offsets.push_back(Vector3::Scale(dir, strength) * decay);
    }
    offsets.push_back(Vector3::zero);
    return offsets;
}

}  // namespace

Tweener DOTween::Punch(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                       const Vector3& direction, float duration, int vibrato, float elasticity,
                       bool snapping) {
    auto core = std::make_shared<OffsetPathTweenCore>(std::move(getter), std::move(setter),
                                                      PunchOffsets(direction, duration, vibrato, elasticity),
                                                      snapping);
    return Register(core, duration);
}

Tweener DOTween::Shake(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                       float duration, const Vector3& strength, int vibrato, float randomness, bool snapping,
                       bool fadeOut) {
    auto core = std::make_shared<OffsetPathTweenCore>(
        std::move(getter), std::move(setter), ShakeOffsets(strength, duration, vibrato, randomness, fadeOut),
        snapping);
    return Register(core, duration);
}

Tweener DOTween::Shake(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                       float duration, float strength, int vibrato, float randomness, bool ignoreZAxis,
                       bool snapping, bool fadeOut) {
    const Vector3 s(strength, strength, ignoreZAxis ? 0.0f : strength);
    return Shake(std::move(getter), std::move(setter), duration, s, vibrato, randomness, snapping, fadeOut);
}

::engine::Sequence DOTween::Sequence() {
    // A sequence gets its length from the items put into it, so it goes to the manager without
    // Register.
    auto core = std::make_shared<SequenceCore>();
    TweenManager::Get().Add(core);
    return ::engine::Sequence(core);
}

int DOTween::Kill(const TweenId& targetOrId, bool complete) {
    return TweenManager::Get().Kill(targetOrId, complete);
}
int DOTween::KillAll(bool complete) {
    return TweenManager::Get().KillAll(complete);
}
bool DOTween::IsTweening(const TweenId& targetOrId, bool alsoCheckIfIsPlaying) {
    return TweenManager::Get().IsTweening(targetOrId, alsoCheckIfIsPlaying);
}
int DOTween::Complete(const TweenId& targetOrId) {
    return TweenManager::Get().Complete(targetOrId);
}
int DOTween::Pause(const TweenId& targetOrId) {
    return TweenManager::Get().Pause(targetOrId);
}
int DOTween::Play(const TweenId& targetOrId) {
    return TweenManager::Get().Play(targetOrId);
}
int DOTween::Restart(const TweenId& targetOrId) {
    return TweenManager::Get().Restart(targetOrId);
}
int DOTween::TotalActiveTweens() {
    return TweenManager::Get().ActiveCount();
}
int DOTween::TotalPlayingTweens() {
    return TweenManager::Get().PlayingCount();
}
// Shakes already made keep their offsets, as these are drawn when the tween is created.
void DOTween::SetRandomSeed(uint32_t seed) {
    TweenManager::Get().Seed(seed);
}

}  // namespace engine
