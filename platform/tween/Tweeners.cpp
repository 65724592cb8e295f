/*
 * Turns an eased fraction into a rotation, an offset from the start, a jump or a place on a path,
 * and hands it to a setter. In each kind Startup reads the getter once and works out the fields
 * that Apply then relies on, so Apply must not run before it. A rotation may instead get its start
 * from MakeFrom, which Startup then leaves as it is. Only rotations by Euler angles build up over
 * Incremental loops; the others run every loop from the same start.
 */
#include "platform/tween/Tweeners.h"

#include <algorithm>

#include "platform/math/Mathf.h"

namespace engine {

// ---------------------------------------------------------------- rotation

RotationTweenCore::RotationTweenCore(std::function<Quaternion()> getter,
                                     std::function<void(const Quaternion&)> setter, const Vector3& endEuler,
                                     RotateMode mode)
    : getter_(std::move(getter)), setter_(std::move(setter)), endEuler_(endEuler), mode_(mode) {}

// The end is asked for in Startup, not here, so it reflects the moment the tween starts. Such a
// tween goes straight between two quaternions and does not use mode_.
RotationTweenCore::RotationTweenCore(std::function<Quaternion()> getter,
                                     std::function<void(const Quaternion&)> setter,
                                     std::function<Quaternion()> endAtStart)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      endAtStart_(std::move(endAtStart)),
      eulerMode_(false) {}

void RotationTweenCore::MakeFrom(bool isRelative) {
    if (locked || !getter_ || !TargetsAlive()) return;
    // These kinds have no absolute Euler end to swap with the start, so the base only logs a
    // warning.
    if (!eulerMode_ || mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd) {
        TweenCore::MakeFrom(isRelative);
        return;
    }
    const Quaternion current = getter_();
    const Vector3 currentEuler = current.eulerAngles();
    // With the target at 30 degrees and 90 given, the run starts at 90 and changes by -60;
    // relative, it starts at 120 and changes by -90.
    startEuler_ = isRelative ? currentEuler + endEuler_ : endEuler_;
    changeEuler_ = currentEuler - startEuler_;
    if (mode_ == RotateMode::Fast) {
        // Fast takes the short way here too: from 350 to 10 the change is 20, not -340.
        for (int i = 0; i < 3; ++i) changeEuler_[i] = Mathf::DeltaAngle(startEuler_[i], currentEuler[i]);
    }
    startQ_ = Quaternion::Euler(startEuler_);
    // Tells Startup to keep these values; the getter would now answer the start just set.
    fromSet_ = true;
    setter_(startQ_);
}

bool RotationTweenCore::Startup() {
    if (!getter_ || !setter_) return false;
    if (fromSet_) return true;
    startQ_ = getter_();
    if (!eulerMode_) {
        // Without a function for the end, the tween holds the rotation it started with.
        endQ_ = endAtStart_ ? endAtStart_() : startQ_;
        return true;
    }
    startEuler_ = startQ_.eulerAngles();
    switch (mode_) {
        case RotateMode::Fast:
            if (relative) {
                // A relative turn is used as given, without being shortened to the nearest way.
                changeEuler_ = endEuler_;
            } else {
                for (int i = 0; i < 3; ++i) changeEuler_[i] = Mathf::DeltaAngle(startEuler_[i], endEuler_[i]);
            }
            break;
        case RotateMode::FastBeyond360:
            // From 90 to 720 this turns 630 degrees, where Fast would reduce it.
            changeEuler_ = relative ? endEuler_ : endEuler_ - startEuler_;
            break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            // These modes add to the start by nature, so relative makes no difference.
            changeEuler_ = endEuler_;
            break;
    }
    return true;
}

void RotationTweenCore::Apply(int64_t loopIndex, int64_t positionInLoop, bool /*callbacks*/) {
    const float e = EasedAt(loopIndex, positionInLoop);
    if (!eulerMode_) {
        // Unclamped, so an ease that overshoots can swing past the end and come back.
        setter_(Quaternion::SlerpUnclamped(startQ_, endQ_, e));
        return;
    }
    // Each finished Incremental loop adds one whole change: halfway through loop 2 f is 2.5, so a
    // change of 90 degrees has turned 225.
    const float f = (loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f) + e;
    const Vector3 turned = changeEuler_ * f;
    switch (mode_) {
        case RotateMode::Fast:
        case RotateMode::FastBeyond360:
            setter_(Quaternion::Euler(startEuler_ + turned));
            break;
        case RotateMode::LocalAxisAdd:
            // The order of the product decides the axes: the turn on the right acts in the
            // object's own frame, the turn on the left, as below, in the outer one.
            setter_(startQ_ * Quaternion::Euler(turned));
            break;
        case RotateMode::WorldAxisAdd:
            setter_(Quaternion::Euler(turned) * startQ_);
            break;
    }
}

// ---------------------------------------------------------------- punch and shake

OffsetPathTweenCore::OffsetPathTweenCore(std::function<Vector3()> getter,
                                         std::function<void(const Vector3&)> setter,
                                         std::vector<Vector3> offsets, bool snapping)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      offsets_(std::move(offsets)),
      snapping_(snapping) {
    // The closing zero brings the target back to its start, and it guarantees the one entry that
    // Apply needs for size() - 1.
    if (offsets_.empty() || !(offsets_.back() == Vector3::zero)) offsets_.push_back(Vector3::zero);
}

bool OffsetPathTweenCore::Startup() {
    if (!getter_ || !setter_) return false;
    start_ = getter_();
    return true;
}

void OffsetPathTweenCore::Apply(int64_t loopIndex, int64_t positionInLoop, bool /*callbacks*/) {
    const float e = std::clamp(EasedAt(loopIndex, positionInLoop), 0.0f, 1.0f);
    const float x = e * static_cast<float>(offsets_.size());
    // Every offset gets an equal share of the time. With four offsets, e 0.6 gives x 2.4, so the
    // value is 0.4 of the way from offsets_[1] to offsets_[2]. At e 1 x is 4, and the cap keeps i
    // at 3 with frac 1.
    const std::size_t i = std::min(offsets_.size() - 1, static_cast<std::size_t>(x));
    const float frac = std::min(1.0f, x - static_cast<float>(i));
    const Vector3 from = i == 0 ? Vector3::zero : offsets_[i - 1];
    const Vector3 v = start_ + Vector3::LerpUnclamped(from, offsets_[i], frac);
    setter_(TweenValue<Vector3>::At(v, Vector3::zero, 0.0, snapping_));
}

// ---------------------------------------------------------------- jump

JumpTweenCore::JumpTweenCore(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                             const Vector3& end, float jumpPower, int numJumps, bool snapping)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      endInput_(end),
      power_(jumpPower),
      jumps_(std::max(1, numJumps)),
      snapping_(snapping) {}

bool JumpTweenCore::Startup() {
    if (!getter_ || !setter_) return false;
    start_ = getter_();
    // Resolved here and not in the constructor, because SetRelative may still be called until the
    // tween starts.
    end_ = relative ? start_ + endInput_ : endInput_;
    return true;
}

void JumpTweenCore::Apply(int64_t loopIndex, int64_t positionInLoop, bool /*callbacks*/) {
    const float u = EasedAt(loopIndex, positionInLoop);
    // The ground line may overshoot with the ease, while the clamp below keeps the arc from
    // starting an extra jump.
    Vector3 p = Vector3::LerpUnclamped(start_, end_, u);
    // Each jump is a parabola over its share of the way: up with a slowing rise, down with a
    // quickening fall, touching down between jumps.
    const double x = static_cast<double>(std::clamp(u, 0.0f, 1.0f)) * jumps_;
    const double f = x - std::floor(x);
    // The factor is 0 at take-off and landing and 1 at the middle. With two jumps, u 0.375 gives f
    // 0.75 and a height of 0.75 of power_; at u 1 f is 0, so the jump ends on the ground line.
    p.y += power_ * static_cast<float>(4.0 * f * (1.0 - f));
    setter_(TweenValue<Vector3>::At(p, Vector3::zero, 0.0, snapping_));
}

// ---------------------------------------------------------------- path

namespace {
constexpr int kCurveResolution = 10;  // samples per curved segment for the length table
}

PathTweenCore::PathTweenCore(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                             std::function<void(const Quaternion&)> rotationSetter,
                             std::vector<Vector3> points, PathType type)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      rotationSetter_(std::move(rotationSetter)),
      input_(std::move(points)),
      type_(type) {}

void PathTweenCore::SetLookAt(float lookAhead, const Vector3& up) {
    if (locked) return;
    // After the clamp the value is never negative, and a negative one is what leaves facing off in
    // Apply.
    lookAhead_ = std::clamp(lookAhead, 0.0f, 1.0f);
    up_ = up;
}

// The curve runs from p1 at t 0 to p2 at t 1, and the points on either side only shape it. At the
// ends of the path the missing neighbour is replaced by the end point itself.
Vector3 PathTweenCore::PointOn(int segment, float t) const {
    const int last = static_cast<int>(points_.size()) - 1;
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[std::min(segment + 1, last)];
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, t);
    const Vector3& p0 = points_[std::max(segment - 1, 0)];
    const Vector3& p3 = points_[std::min(segment + 2, last)];
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

bool PathTweenCore::Startup() {
    if (!getter_ || !setter_) return false;
    const Vector3 start = getter_();
    // The target's own place becomes point 0, so n given points make n segments. Relative points
    // are all measured from it, not from one another.
    points_.assign(1, start);
    for (const Vector3& p : input_) points_.push_back(relative ? start + p : p);
    samples_.clear();
    // The table pairs each sample with the distance travelled so far. That distance never falls,
    // which the binary search in PointAt depends on.
    samples_.push_back(Sample{0, 0.0f, 0.0f});
    const int segments = static_cast<int>(points_.size()) - 1;
    // On a straight segment distance grows evenly with t, so its end is the only sample needed.
    const int steps = type_ == PathType::Linear ? 1 : kCurveResolution;
    Vector3 previous = start;
    float distance = 0.0f;
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            const Vector3 p = PointOn(s, t);
            distance += Vector3::Distance(previous, p);
            previous = p;
            samples_.push_back(Sample{s, t, distance});
        }
    }
    length_ = distance;
    return true;
}

Vector3 PathTweenCore::PointAt(float distance) const {
    // Covers a path with no given points and one whose points all coincide; both stay on the last
    // point.
    if (samples_.size() < 2 || length_ <= 0.0f) return points_.back();
    distance = std::clamp(distance, 0.0f, length_);
    // Starting at the second entry means there is always one before the match to measure from.
    auto it = std::lower_bound(samples_.begin() + 1, samples_.end(), distance,
                               [](const Sample& s, float d) { return s.distance < d; });
    if (it == samples_.end()) return points_.back();
    const Sample& b = *it;
    const Sample& a = *(it - 1);
    const float span = b.distance - a.distance;
    // Between samples at 2.0 and 2.5, a distance of 2.2 gives k 0.4. A zero span, as when the
    // first point lies on the start, gives 1 instead of a division by zero.
    const float k = span > 0.0f ? (distance - a.distance) / span : 1.0f;
    // Within one sample step the curve's own parameter is close enough to linear in distance.
    if (a.segment == b.segment) return PointOn(b.segment, a.t + (b.t - a.t) * k);
    // Here a closes the previous segment, which is t 0 of this one, so the parameter runs from 0
    // to b.t.
    return PointOn(b.segment, b.t * k);
}

void PathTweenCore::Apply(int64_t loopIndex, int64_t positionInLoop, bool /*callbacks*/) {
    const float u = std::clamp(EasedAt(loopIndex, positionInLoop), 0.0f, 1.0f);
    // The eased fraction is a share of the length, not of the points, so a linear ease moves at an
    // even pace however unevenly the points are spaced.
    const Vector3 p = PointAt(u * length_);
    setter_(p);
    if (!rotationSetter_ || lookAhead_ < 0.0f || length_ <= 0.0f) return;
    // Near the end there is nothing left to look ahead to: keep facing along the last stretch.
    const float ahead = std::max(lookAhead_, 0.0001f);
    // With a look-ahead of 0.1 and u at 0.95, the direction is taken from 0.9 to 1.0. The small
    // minimum above gives a look-ahead of 0 a stretch to measure.
    const float from = std::min(u, 1.0f - ahead);
    const Vector3 dir = PointAt(std::min(1.0f, from + ahead) * length_) - PointAt(from * length_);
    // Two points that almost coincide give no usable direction, so the rotation is left as it was.
    if (dir.sqrMagnitude() > 1e-12f) rotationSetter_(Quaternion::LookRotation(dir, up_));
}

}  // namespace engine
