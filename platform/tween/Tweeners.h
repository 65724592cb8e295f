#pragma once
// Internal: the kinds of tweener, each a TweenCore that reads its start through a getter and
// writes through a setter. Values (numbers, vectors, colours), rotations, punches and shakes
// (a path of offsets around the start), jumps and paths through points.
#include <cmath>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"
#include "platform/tween/TweenCore.h"

namespace engine {

// How a value type interpolates. Whole-number types round halves to even; snapping rounds
// vector components the same way.
template <class T>
struct TweenValue;

template <class T>
requires std::is_arithmetic_v<T>
struct TweenValue<T> {
    static T At(T start, T change, double f, bool /*snapping*/) {
        const double v = static_cast<double>(start) + static_cast<double>(change) * f;
        if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(std::nearbyint(v));
        } else {
            return static_cast<T>(v);
        }
    }
};

inline float SnapIf(float v, bool snapping) {
    return snapping ? std::nearbyint(v) : v;
}

template <>
struct TweenValue<Vector2> {
    static Vector2 At(Vector2 s, Vector2 c, double f, bool snap) {
        const float k = static_cast<float>(f);
        return {SnapIf(s.x + c.x * k, snap), SnapIf(s.y + c.y * k, snap)};
    }
};
template <>
struct TweenValue<Vector3> {
    static Vector3 At(const Vector3& s, const Vector3& c, double f, bool snap) {
        const float k = static_cast<float>(f);
        return {SnapIf(s.x + c.x * k, snap), SnapIf(s.y + c.y * k, snap), SnapIf(s.z + c.z * k, snap)};
    }
};
template <>
struct TweenValue<Vector4> {
    static Vector4 At(const Vector4& s, const Vector4& c, double f, bool snap) {
        const float k = static_cast<float>(f);
        return {SnapIf(s.x + c.x * k, snap), SnapIf(s.y + c.y * k, snap), SnapIf(s.z + c.z * k, snap),
                SnapIf(s.w + c.w * k, snap)};
    }
};
template <>
struct TweenValue<Color> {
    static Color At(const Color& s, const Color& c, double f, bool /*snapping*/) {
        return Color::LerpUnclamped(s, s + c, static_cast<float>(f));
    }
};

template <class T>
class ValueTweenCore : public TweenCore {
public:
    ValueTweenCore(std::function<T()> getter, std::function<void(const T&)> setter, T end, bool snapping)
        : getter_(std::move(getter)), setter_(std::move(setter)), endInput_(end), snapping_(snapping) {}

    void MakeFrom(bool isRelative) override {
        if (locked || !getter_ || !TargetsAlive()) return;
        const T current = getter_();
        start_ = isRelative ? static_cast<T>(current + endInput_) : endInput_;
        end_ = current;
        fromSet_ = true;
        setter_(start_);
    }

protected:
    bool Startup() override {
        if (!getter_ || !setter_) return false;
        if (!fromSet_) {
            start_ = getter_();
            end_ = relative ? static_cast<T>(start_ + endInput_) : endInput_;
        }
        change_ = static_cast<T>(end_ - start_);
        return true;
    }
    void Apply(int64_t loopIndex, int64_t positionInLoop, bool /*callbacks*/) override {
        const double inc = loopType == LoopType::Incremental ? static_cast<double>(loopIndex) : 0.0;
        setter_(TweenValue<T>::At(start_, change_, inc + EasedAt(loopIndex, positionInLoop), snapping_));
    }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T endInput_;
    T start_{};
    T end_{};
    T change_{};
    bool snapping_ = false;
    bool fromSet_ = false;
};

// Rotations: to Euler angles (the RotateMode decides the way), or to a rotation the shortest way
// (a fixed one, or one worked out when the tween starts, as a look-at is).
class RotationTweenCore : public TweenCore {
public:
    RotationTweenCore(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                      const Vector3& endEuler, RotateMode mode);
    RotationTweenCore(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                      std::function<Quaternion()> endAtStart);
    void MakeFrom(bool isRelative) override;

protected:
    bool Startup() override;
    void Apply(int64_t loopIndex, int64_t positionInLoop, bool callbacks) override;

private:
    std::function<Quaternion()> getter_;
    std::function<void(const Quaternion&)> setter_;
    std::function<Quaternion()> endAtStart_;
    Vector3 endEuler_;
    RotateMode mode_ = RotateMode::Fast;
    bool eulerMode_ = true;
    bool fromSet_ = false;
    Quaternion startQ_, endQ_;
    Vector3 startEuler_, changeEuler_;
};

// Punches and shakes: the value runs through offsets around its start and comes back to it.
class OffsetPathTweenCore : public TweenCore {
public:
    OffsetPathTweenCore(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                        std::vector<Vector3> offsets, bool snapping);

protected:
    bool Startup() override;
    void Apply(int64_t loopIndex, int64_t positionInLoop, bool callbacks) override;

private:
    std::function<Vector3()> getter_;
    std::function<void(const Vector3&)> setter_;
    std::vector<Vector3> offsets_;  // the last one is zero: back at the start
    bool snapping_ = false;
    Vector3 start_;
};

// A jump: a straight move to the end with numJumps arcs of height jumpPower on the way (up is
// the world's or the parent's y).
class JumpTweenCore : public TweenCore {
public:
    JumpTweenCore(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                  const Vector3& end, float jumpPower, int numJumps, bool snapping);

protected:
    bool Startup() override;
    void Apply(int64_t loopIndex, int64_t positionInLoop, bool callbacks) override;

private:
    std::function<Vector3()> getter_;
    std::function<void(const Vector3&)> setter_;
    Vector3 endInput_, start_, end_;
    float power_ = 0.0f;
    int jumps_ = 1;
    bool snapping_ = false;
};

// A move along points from where the target stands, at constant speed along the path; with a
// look-ahead, it also turns to face the point that far ahead (a fraction of the path).
class PathTweenCore : public TweenCore {
public:
    // rotationSetter turns the target when a look-ahead is set.
    PathTweenCore(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                  std::function<void(const Quaternion&)> rotationSetter, std::vector<Vector3> points,
                  PathType type);
    void SetLookAt(float lookAhead, const Vector3& up);
    float pathLength() const { return length_; }

protected:
    bool Startup() override;
    void Apply(int64_t loopIndex, int64_t positionInLoop, bool callbacks) override;

private:
    struct Sample {
        int segment;
        float t;
        float distance;
    };
    Vector3 PointOn(int segment, float t) const;
    Vector3 PointAt(float distance) const;

    std::function<Vector3()> getter_;
    std::function<void(const Vector3&)> setter_;
    std::function<void(const Quaternion&)> rotationSetter_;
    std::vector<Vector3> input_;
    std::vector<Vector3> points_;  // the start, then the input
    std::vector<Sample> samples_;
    PathType type_ = PathType::Linear;
    float lookAhead_ = -1.0f;
    Vector3 up_ = Vector3::up;
    float length_ = 0.0f;
};

}  // namespace engine
