/*
 * Builds Transform tweens. Each shortcut returns an empty handle for a null target, directly or
 * through the overload it forwards to, then picks getter and setter lambdas for world or local
 * space. Most pass these to a helper in the unnamed namespace, which makes a core, registers it
 * with DOTween and targets it at the Transform; position and scale punches and shakes call
 * DOTween::Punch or DOTween::Shake directly. The lambdas hold the bare Transform pointer and own
 * nothing, so the SetTarget call at the end of each route is what links the tween to the object.
 */
#include "platform/tween/ShortcutExtensions.h"

#include <memory>

#include "platform/tween/Tweeners.h"

namespace engine {
namespace {

using Vec3Get = std::function<Vector3()>;
using Vec3Set = std::function<void(const Vector3&)>;

// The accessor pairs below must be used together: a getter from one space with a setter from the
// other would start the tween from a value that means something else to the setter.
Vec3Get WorldPosition(Transform* t) {
    return [t] { return t->position(); };
}
Vec3Set SetWorldPosition(Transform* t) {
    return [t](const Vector3& v) { t->SetPosition(v); };
}
Vec3Get LocalPosition(Transform* t) {
    return [t] { return t->localPosition(); };
}
Vec3Set SetLocalPosition(Transform* t) {
    return [t](const Vector3& v) { t->SetLocalPosition(v); };
}

// Moves and scales of the whole vector at once. The setter writes all three components, so another
// tween on one axis of the same property would be overwritten; AxisTween is the one that leaves
// the other axes alone.
Tweener Vector3Tween(Transform* t, Vec3Get get, Vec3Set set, const Vector3& end, float duration,
                     bool snapping) {
    auto core = std::make_shared<ValueTweenCore<Vector3>>(std::move(get), std::move(set), end, snapping);
    return DOTween::Register(core, duration).SetTarget(t);
}

// One axis of a vector; the other axes are read fresh at each step, so tweens on different
// axes of one transform run side by side.
Tweener AxisTween(Transform* t, Vec3Get get, Vec3Set set, int axis, float end, float duration,
                  bool snapping) {
    // The core tweens a plain float. Both lambdas need the getter, so it is copied into each
    // rather than moved.
    auto core = std::make_shared<ValueTweenCore<float>>([get, axis] { return get()[axis]; },
                                                        [get, set, axis, snapping](const float& v) {
                                                            // With x being tweened and another tween raising y,
                                                            // a position of (4, 2, 0) and a new x of 4.5 gives
                                                            // (4.5, 2, 0), keeping the y just read.
                                                            Vector3 p = get();
                                                            // Snapping is applied here to the one tweened
                                                            // component, which is why the core itself is given
                                                            // false. The axis must be 0, 1 or 2, for x, y or z.
                                                            p[axis] = SnapIf(v, snapping);
                                                            set(p);
                                                        },
                                                        end, false);
    return DOTween::Register(core, duration).SetTarget(t);
}

Tweener RotationTween(Transform* t, bool local, const Vector3& end, float duration, RotateMode mode) {
    // Each lambda has its own type, so both branches are wrapped in the same std::function type to
    // let the conditional choose between them.
    std::function<Quaternion()> get = local ? std::function<Quaternion()>([t] { return t->localRotation(); })
                                            : std::function<Quaternion()>([t] { return t->rotation(); });
    std::function<void(const Quaternion&)> set =
        local ? std::function<void(const Quaternion&)>([t](const Quaternion& q) { t->SetLocalRotation(q); })
              : std::function<void(const Quaternion&)>([t](const Quaternion& q) { t->SetRotation(q); });
    auto core = std::make_shared<RotationTweenCore>(std::move(get), std::move(set), end, mode);
    return DOTween::Register(core, duration).SetTarget(t);
}

// Takes the end as a function, not a value, so a caller such as DOLookAt can have it worked out
// from the target's state when the core asks for it. Space is chosen as in RotationTween.
Tweener QuaternionTween(Transform* t, bool local, std::function<Quaternion()> end, float duration) {
    std::function<Quaternion()> get = local ? std::function<Quaternion()>([t] { return t->localRotation(); })
                                            : std::function<Quaternion()>([t] { return t->rotation(); });
    std::function<void(const Quaternion&)> set =
        local ? std::function<void(const Quaternion&)>([t](const Quaternion& q) { t->SetLocalRotation(q); })
              : std::function<void(const Quaternion&)>([t](const Quaternion& q) { t->SetRotation(q); });
    auto core = std::make_shared<RotationTweenCore>(std::move(get), std::move(set), std::move(end));
    return DOTween::Register(core, duration).SetTarget(t);
}

Tweener JumpTween(Transform* t, bool local, const Vector3& end, float power, int jumps, float duration,
                  bool snapping) {
    // The one flag picks both accessors, so reading and writing stay in the same space.
    auto core = std::make_shared<JumpTweenCore>(local ? LocalPosition(t) : WorldPosition(t),
                                                local ? SetLocalPosition(t) : SetWorldPosition(t), end, power,
                                                jumps, snapping);
    return DOTween::Register(core, duration).SetTarget(t);
}

PathTweener PathTween(Transform* t, bool local, std::vector<Vector3> path, float duration, PathType type) {
    // A path needs a rotation setter besides the position pair, for turning the target along its
    // way. It follows the same space as the positions: a local path turns the local rotation.
    std::function<void(const Quaternion&)> turn =
        local ? std::function<void(const Quaternion&)>([t](const Quaternion& q) { t->SetLocalRotation(q); })
              : std::function<void(const Quaternion&)>([t](const Quaternion& q) { t->SetRotation(q); });
    auto core = std::make_shared<PathTweenCore>(local ? LocalPosition(t) : WorldPosition(t),
                                                local ? SetLocalPosition(t) : SetWorldPosition(t),
                                                std::move(turn), std::move(path), type);
    // SetTarget gives back a plain Tweener, so its core is wrapped again in the handle that offers
    // SetLookAt. Both handles share the one core, and nothing is registered twice.
    return PathTweener(DOTween::Register(core, duration).SetTarget(t).core());
}

// Rotation punches and shakes add Euler offsets to the rotation the target had at the start.
Tweener EulerOffsets(Transform* t, bool shake, const Vector3& amount, float duration, int vibrato,
                     float elasticity, float randomness, bool fadeOut) {
    // Shared by the two lambdas below: get stores the rotation and set reads it. Capturing a plain
    // Quaternion by value would give each lambda its own copy, and set would never see what get
    // stored.
    auto start = std::make_shared<Quaternion>();
    // The getter has a side effect: it records the base rotation. It must run before the first
    // set, and a call in mid-tween would take the already turned rotation as the new base.
    auto get = [t, start] {
        *start = t->localRotation();
        // The tweened value is the offset, not the rotation, so it starts from zero.
        return Vector3::zero;
    };
    // Each step is built from the stored start and not from the current rotation, so offsets don't
    // pile up: 10 degrees and then 4 leaves the target 4 degrees from its start, and a zero offset
    // puts it back.
    auto set = [t, start](const Vector3& offset) { t->SetLocalRotation(*start * Quaternion::Euler(offset)); };
    // Mind the argument order: Shake takes the duration before the amount, Punch the amount before
    // the duration. Elasticity is used only by the punch, randomness and fadeOut only by the
    // shake.
    Tweener tween = shake ? DOTween::Shake(get, set, duration, amount, vibrato, randomness, false, fadeOut)
                          : DOTween::Punch(get, set, amount, duration, vibrato, elasticity, false);
    return tween.SetTarget(t);
}

}  // namespace

Tweener DOMove(Transform* target, const Vector3& endValue, float duration, bool snapping) {
    if (!target) return {};
    return Vector3Tween(target, WorldPosition(target), SetWorldPosition(target), endValue, duration,
                        snapping);
}
Tweener DOMoveX(Transform* target, float endValue, float duration, bool snapping) {
    if (!target) return {};
    // The number after the accessors is the axis index into the vector: 0 for x here, 1 and 2 in
    // the y and z versions.
    return AxisTween(target, WorldPosition(target), SetWorldPosition(target), 0, endValue, duration,
                     snapping);
}
Tweener DOMoveY(Transform* target, float endValue, float duration, bool snapping) {
    if (!target) return {};
    return AxisTween(target, WorldPosition(target), SetWorldPosition(target), 1, endValue, duration,
                     snapping);
}
Tweener DOMoveZ(Transform* target, float endValue, float duration, bool snapping) {
    if (!target) return {};
    return AxisTween(target, WorldPosition(target), SetWorldPosition(target), 2, endValue, duration,
                     snapping);
}
Tweener DOLocalMove(Transform* target, const Vector3& endValue, float duration, bool snapping) {
    if (!target) return {};
    return Vector3Tween(target, LocalPosition(target), SetLocalPosition(target), endValue, duration,
                        snapping);
}
Tweener DOLocalMoveX(Transform* target, float endValue, float duration, bool snapping) {
    if (!target) return {};
    return AxisTween(target, LocalPosition(target), SetLocalPosition(target), 0, endValue, duration,
                     snapping);
}
Tweener DOLocalMoveY(Transform* target, float endValue, float duration, bool snapping) {
    if (!target) return {};
    return AxisTween(target, LocalPosition(target), SetLocalPosition(target), 1, endValue, duration,
                     snapping);
}
Tweener DOLocalMoveZ(Transform* target, float endValue, float duration, bool snapping) {
    if (!target) return {};
    return AxisTween(target, LocalPosition(target), SetLocalPosition(target), 2, endValue, duration,
                     snapping);
}

Tweener DOJump(Transform* target, const Vector3& endValue, float jumpPower, int numJumps, float duration,
               bool snapping) {
    if (!target) return {};
    return JumpTween(target, false, endValue, jumpPower, numJumps, duration, snapping);
}
Tweener DOLocalJump(Transform* target, const Vector3& endValue, float jumpPower, int numJumps, float duration,
                    bool snapping) {
    if (!target) return {};
    return JumpTween(target, true, endValue, jumpPower, numJumps, duration, snapping);
}

PathTweener DOPath(Transform* target, std::vector<Vector3> path, float duration, PathType pathType) {
    if (!target) return {};
    // The path is taken by value and moved on at each hand-over, so the points aren't copied again
    // on the way to the core.
    return PathTween(target, false, std::move(path), duration, pathType);
}
PathTweener DOLocalPath(Transform* target, std::vector<Vector3> path, float duration, PathType pathType) {
    if (!target) return {};
    return PathTween(target, true, std::move(path), duration, pathType);
}

Tweener DORotate(Transform* target, const Vector3& endValue, float duration, RotateMode mode) {
    if (!target) return {};
    return RotationTween(target, false, endValue, duration, mode);
}
Tweener DOLocalRotate(Transform* target, const Vector3& endValue, float duration, RotateMode mode) {
    if (!target) return {};
    return RotationTween(target, true, endValue, duration, mode);
}
Tweener DORotateQuaternion(Transform* target, const Quaternion& endValue, float duration) {
    if (!target) return {};
    // A fixed end wrapped as a function to fit QuaternionTween. The lambda keeps its own copy,
    // since endValue is a reference that may not outlive this call.
    return QuaternionTween(
        target, false, [endValue] { return endValue; }, duration);
}
Tweener DOLocalRotateQuaternion(Transform* target, const Quaternion& endValue, float duration) {
    if (!target) return {};
    return QuaternionTween(
        target, true, [endValue] { return endValue; }, duration);
}
Tweener DOLookAt(Transform* target, const Vector3& towards, float duration, const Vector3& up) {
    if (!target) return {};
    // Evaluated when the core asks for it, so the direction is taken from where the target stands
    // then, not where it stood at this call. The point and the up vector are captured by value.
    auto end = [target, towards, up] {
        const Vector3 dir = towards - target->position();
        // Guards against a target standing on the point, where there is no direction to face. The
        // limit is on the squared length, so it means a distance of about 0.000001 units; at or
        // below that the current rotation is the end and nothing turns.
        return dir.sqrMagnitude() > 1e-12f ? Quaternion::LookRotation(dir, up) : target->rotation();
    };
    // World space, to match the world position and rotation read in the lambda.
    return QuaternionTween(target, false, end, duration);
}

Tweener DOScale(Transform* target, const Vector3& endValue, float duration) {
    if (!target) return {};
    // Scale has only a local form here, and no snapping.
    return Vector3Tween(
        target, [target] { return target->localScale(); },
        [target](const Vector3& v) { target->SetLocalScale(v); }, endValue, duration, false);
}
Tweener DOScale(Transform* target, float endValue, float duration) {
    // Spreads one factor over all axes, so 2 becomes (2, 2, 2). A null target passes through to
    // the vector overload, which checks it.
    return DOScale(target, Vector3(endValue, endValue, endValue), duration);
}
Tweener DOScaleX(Transform* target, float endValue, float duration) {
    if (!target) return {};
    return AxisTween(
        target, [target] { return target->localScale(); },
        [target](const Vector3& v) { target->SetLocalScale(v); }, 0, endValue, duration, false);
}
Tweener DOScaleY(Transform* target, float endValue, float duration) {
    if (!target) return {};
    return AxisTween(
        target, [target] { return target->localScale(); },
        [target](const Vector3& v) { target->SetLocalScale(v); }, 1, endValue, duration, false);
}
Tweener DOScaleZ(Transform* target, float endValue, float duration) {
    if (!target) return {};
    return AxisTween(
        target, [target] { return target->localScale(); },
        [target](const Vector3& v) { target->SetLocalScale(v); }, 2, endValue, duration, false);
}

Tweener DOPunchPosition(Transform* target, const Vector3& punch, float duration, int vibrato,
                        float elasticity, bool snapping) {
    if (!target) return {};
    // DOTween::Punch returns a ready handle, so no core is made here, but the target still has to
    // be set for calls such as DOKill on the object to find the tween.
    return DOTween::Punch(LocalPosition(target), SetLocalPosition(target), punch, duration, vibrato,
                          elasticity, snapping)
        .SetTarget(target);
}
Tweener DOPunchRotation(Transform* target, const Vector3& punch, float duration, int vibrato,
                        float elasticity) {
    if (!target) return {};
    // The last two arguments, randomness and fadeOut, are fillers that a punch doesn't read.
    return EulerOffsets(target, false, punch, duration, vibrato, elasticity, 0.0f, false);
}
Tweener DOPunchScale(Transform* target, const Vector3& punch, float duration, int vibrato, float elasticity) {
    if (!target) return {};
    return DOTween::Punch([target] { return target->localScale(); },
                          [target](const Vector3& v) { target->SetLocalScale(v); }, punch, duration, vibrato,
                          elasticity)
        .SetTarget(target);
}

Tweener DOShakePosition(Transform* target, float duration, float strength, int vibrato, float randomness,
                        bool snapping, bool fadeOut) {
    // Equal strength on each axis; the vector overload does the null check.
    return DOShakePosition(target, duration, Vector3(strength, strength, strength), vibrato, randomness,
                           snapping, fadeOut);
}
Tweener DOShakePosition(Transform* target, float duration, const Vector3& strength, int vibrato,
                        float randomness, bool snapping, bool fadeOut) {
    if (!target) return {};
    return DOTween::Shake(LocalPosition(target), SetLocalPosition(target), duration, strength, vibrato,
                          randomness, snapping, fadeOut)
        .SetTarget(target);
}
Tweener DOShakeRotation(Transform* target, float duration, float strength, int vibrato, float randomness,
                        bool fadeOut) {
    return DOShakeRotation(target, duration, Vector3(strength, strength, strength), vibrato, randomness,
                           fadeOut);
}
Tweener DOShakeRotation(Transform* target, float duration, const Vector3& strength, int vibrato,
                        float randomness, bool fadeOut) {
    if (!target) return {};
    // The 0.0f fills the elasticity slot, which a shake doesn't read.
    return EulerOffsets(target, true, strength, duration, vibrato, 0.0f, randomness, fadeOut);
}
Tweener DOShakeScale(Transform* target, float duration, float strength, int vibrato, float randomness,
                     bool fadeOut) {
    return DOShakeScale(target, duration, Vector3(strength, strength, strength), vibrato, randomness,
                        fadeOut);
}
Tweener DOShakeScale(Transform* target, float duration, const Vector3& strength, int vibrato,
                     float randomness, bool fadeOut) {
    if (!target) return {};
    return DOTween::Shake([target] { return target->localScale(); },
                          [target](const Vector3& v) { target->SetLocalScale(v); }, duration, strength,
                          vibrato, randomness, false, fadeOut)
        .SetTarget(target);
}

}  // namespace engine
