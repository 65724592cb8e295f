#pragma once
// The tween shortcuts on scene objects, named as the usual tween library names them: moves,
// jumps, paths, rotations, scales, punches and shakes of a Transform, and fades, colours,
// anchored moves and sizes of any UI element that offers the matching members (see the
// concepts below; the UI's canvas groups, images, texts and rect transforms do). Each tween is
// targeted at the object it moves: DOKill(object) stops it, and it stops untouched once that
// object is destroyed. A null target gives an empty handle.
#include <concepts>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/Tween.h"

namespace engine {

// ---------------------------------------------------------------- Transform

Tweener DOMove(Transform* target, const Vector3& endValue, float duration, bool snapping = false);
Tweener DOMoveX(Transform* target, float endValue, float duration, bool snapping = false);
Tweener DOMoveY(Transform* target, float endValue, float duration, bool snapping = false);
Tweener DOMoveZ(Transform* target, float endValue, float duration, bool snapping = false);
Tweener DOLocalMove(Transform* target, const Vector3& endValue, float duration, bool snapping = false);
Tweener DOLocalMoveX(Transform* target, float endValue, float duration, bool snapping = false);
Tweener DOLocalMoveY(Transform* target, float endValue, float duration, bool snapping = false);
Tweener DOLocalMoveZ(Transform* target, float endValue, float duration, bool snapping = false);

// numJumps arcs of height jumpPower (world y, or the parent's y for the local one) on the way.
Tweener DOJump(Transform* target, const Vector3& endValue, float jumpPower, int numJumps, float duration,
               bool snapping = false);
Tweener DOLocalJump(Transform* target, const Vector3& endValue, float jumpPower, int numJumps, float duration,
                    bool snapping = false);

// Through the points from where the target stands, at constant speed; SetLookAt turns it to
// face its way.
PathTweener DOPath(Transform* target, std::vector<Vector3> path, float duration,
                   PathType pathType = PathType::Linear);
PathTweener DOLocalPath(Transform* target, std::vector<Vector3> path, float duration,
                        PathType pathType = PathType::Linear);

// To Euler angles in degrees; SetRelative() turns by them instead.
Tweener DORotate(Transform* target, const Vector3& endValue, float duration,
                 RotateMode mode = RotateMode::Fast);
Tweener DOLocalRotate(Transform* target, const Vector3& endValue, float duration,
                      RotateMode mode = RotateMode::Fast);
Tweener DORotateQuaternion(Transform* target, const Quaternion& endValue, float duration);
Tweener DOLocalRotateQuaternion(Transform* target, const Quaternion& endValue, float duration);
// Turns the shortest way to face the world point (as it stands when the tween starts).
Tweener DOLookAt(Transform* target, const Vector3& towards, float duration, const Vector3& up = Vector3::up);

Tweener DOScale(Transform* target, const Vector3& endValue, float duration);
Tweener DOScale(Transform* target, float endValue, float duration);
Tweener DOScaleX(Transform* target, float endValue, float duration);
Tweener DOScaleY(Transform* target, float endValue, float duration);
Tweener DOScaleZ(Transform* target, float endValue, float duration);

// Punches and shakes work on the local position, rotation and scale and end where they began.
Tweener DOPunchPosition(Transform* target, const Vector3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f, bool snapping = false);
Tweener DOPunchRotation(Transform* target, const Vector3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f);
Tweener DOPunchScale(Transform* target, const Vector3& punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);
Tweener DOShakePosition(Transform* target, float duration, float strength = 1.0f, int vibrato = 10,
                        float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tweener DOShakePosition(Transform* target, float duration, const Vector3& strength, int vibrato = 10,
                        float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tweener DOShakeRotation(Transform* target, float duration, float strength = 90.0f, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
Tweener DOShakeRotation(Transform* target, float duration, const Vector3& strength, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
Tweener DOShakeScale(Transform* target, float duration, float strength = 1.0f, int vibrato = 10,
                     float randomness = 90.0f, bool fadeOut = true);
Tweener DOShakeScale(Transform* target, float duration, const Vector3& strength, int vibrato = 10,
                     float randomness = 90.0f, bool fadeOut = true);

// ---------------------------------------------------------------- any target

// Kills (or completes, pauses, ...) every tween on the target and the sequences holding one.
template <class T>
int DOKill(T* target, bool complete = false) {
    return DOTween::Kill(TweenId(target), complete);
}
template <class T>
int DOComplete(T* target) {
    return DOTween::Complete(TweenId(target));
}
template <class T>
int DOPause(T* target) {
    return DOTween::Pause(TweenId(target));
}
template <class T>
int DOPlay(T* target) {
    return DOTween::Play(TweenId(target));
}
template <class T>
int DORestart(T* target) {
    return DOTween::Restart(TweenId(target));
}

// ---------------------------------------------------------------- UI elements

// What a UI element offers the fades, colours and anchored moves.
template <class T>
concept AlphaTweenable = requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <class T>
concept ColorTweenable = requires(T& t, const Color& c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};
template <class T>
concept AnchoredTweenable = requires(T& t, const Vector2& v) {
    { t.anchoredPosition() } -> std::convertible_to<Vector2>;
    t.SetAnchoredPosition(v);
};
template <class T>
concept SizeDeltaTweenable = requires(T& t, const Vector2& v) {
    { t.sizeDelta() } -> std::convertible_to<Vector2>;
    t.SetSizeDelta(v);
};

// A canvas group's alpha, or the alpha of an image's or a text's colour.
template <class T>
requires AlphaTweenable<T> || ColorTweenable<T> Tweener DOFade(T* target, float endValue, float duration) {
    if (!target) return {};
    if constexpr (AlphaTweenable<T>) {
        return DOTween::To([target] { return static_cast<float>(target->alpha()); },
                           [target](const float& a) { target->SetAlpha(a); }, endValue, duration)
            .SetTarget(target);
    } else {
        return DOTween::ToAlpha([target] { return static_cast<Color>(target->color()); },
                                [target](const Color& c) { target->SetColor(c); }, endValue, duration)
            .SetTarget(target);
    }
}

template <ColorTweenable T>
Tweener DOColor(T* target, const Color& endValue, float duration) {
    if (!target) return {};
    return DOTween::To([target] { return static_cast<Color>(target->color()); },
                       [target](const Color& c) { target->SetColor(c); }, endValue, duration)
        .SetTarget(target);
}

template <AnchoredTweenable T>
Tweener DOAnchorPos(T* target, const Vector2& endValue, float duration, bool snapping = false) {
    if (!target) return {};
    auto core = std::make_shared<ValueTweenCore<Vector2>>(
        [target] { return static_cast<Vector2>(target->anchoredPosition()); },
        [target](const Vector2& v) { target->SetAnchoredPosition(v); }, endValue, snapping);
    return DOTween::Register(core, duration).SetTarget(target);
}

// One axis; the other is read fresh at each step.
template <AnchoredTweenable T>
Tweener DOAnchorPosX(T* target, float endValue, float duration, bool snapping = false) {
    if (!target) return {};
    auto core = std::make_shared<ValueTweenCore<float>>(
        [target] { return static_cast<Vector2>(target->anchoredPosition()).x; },
        [target, snapping](const float& x) {
            Vector2 p = target->anchoredPosition();
            p.x = SnapIf(x, snapping);
            target->SetAnchoredPosition(p);
        },
        endValue, false);
    return DOTween::Register(core, duration).SetTarget(target);
}
template <AnchoredTweenable T>
Tweener DOAnchorPosY(T* target, float endValue, float duration, bool snapping = false) {
    if (!target) return {};
    auto core = std::make_shared<ValueTweenCore<float>>(
        [target] { return static_cast<Vector2>(target->anchoredPosition()).y; },
        [target, snapping](const float& y) {
            Vector2 p = target->anchoredPosition();
            p.y = SnapIf(y, snapping);
            target->SetAnchoredPosition(p);
        },
        endValue, false);
    return DOTween::Register(core, duration).SetTarget(target);
}

template <AnchoredTweenable T>
Tweener DOPunchAnchorPos(T* target, const Vector2& punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f, bool snapping = false) {
    if (!target) return {};
    return DOTween::Punch([target] { return Vector3(static_cast<Vector2>(target->anchoredPosition())); },
                          [target](const Vector3& v) { target->SetAnchoredPosition(v.xy()); }, Vector3(punch),
                          duration, vibrato, elasticity, snapping)
        .SetTarget(target);
}

template <AnchoredTweenable T>
Tweener DOShakeAnchorPos(T* target, float duration, const Vector2& strength, int vibrato = 10,
                         float randomness = 90.0f, bool snapping = false, bool fadeOut = true) {
    if (!target) return {};
    return DOTween::Shake([target] { return Vector3(static_cast<Vector2>(target->anchoredPosition())); },
                          [target](const Vector3& v) { target->SetAnchoredPosition(v.xy()); }, duration,
                          Vector3(strength), vibrato, randomness, snapping, fadeOut)
        .SetTarget(target);
}
template <AnchoredTweenable T>
Tweener DOShakeAnchorPos(T* target, float duration, float strength = 100.0f, int vibrato = 10,
                         float randomness = 90.0f, bool snapping = false, bool fadeOut = true) {
    return DOShakeAnchorPos(target, duration, Vector2(strength, strength), vibrato, randomness, snapping,
                            fadeOut);
}

template <SizeDeltaTweenable T>
Tweener DOSizeDelta(T* target, const Vector2& endValue, float duration, bool snapping = false) {
    if (!target) return {};
    auto core = std::make_shared<ValueTweenCore<Vector2>>(
        [target] { return static_cast<Vector2>(target->sizeDelta()); },
        [target](const Vector2& v) { target->SetSizeDelta(v); }, endValue, snapping);
    return DOTween::Register(core, duration).SetTarget(target);
}

}  // namespace engine
