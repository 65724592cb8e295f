/*
 * Builds, reads back and blends rotations. Euler composes three AngleAxis turns and eulerAngles
 * undoes that product through a matrix, so the two must change together. LookRotation goes through
 * an orthonormal basis, or through FromToRotation when up gives no usable side axis. Slerp and
 * RotateTowards choose t and leave the blending to SlerpUnclamped. Since q and -q are the same
 * rotation, the code that blends or measures angles looks at the sign of the dot product or drops
 * it.
 */
#include "platform/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

// Rotation matrix entry (row, col) of a unit quaternion.
struct RotationRows {
    float m[3][3];
};

RotationRows ToMatrix(const Quaternion& q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    RotationRows r{};
    r.m[0][0] = 1 - 2 * (yy + zz);
    r.m[0][1] = 2 * (xy - wz);
    r.m[0][2] = 2 * (xz + wy);
    r.m[1][0] = 2 * (xy + wz);
    r.m[1][1] = 1 - 2 * (xx + zz);
    r.m[1][2] = 2 * (yz - wx);
    r.m[2][0] = 2 * (xz - wy);
    r.m[2][1] = 2 * (yz + wx);
    r.m[2][2] = 1 - 2 * (xx + yy);
    return r;
}

// The quaternion of an orthonormal basis given as its three columns (right, up, forward).
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // The trace is 4w² - 1, so this branch has w above one half and s = 4w. The others pick the
    // largest of x, y and z by the largest diagonal entry, which keeps the divisor s well away
    // from zero. Half a turn about y has diagonal -1, 1, -1: the third branch gives s = 4 and y =
    // 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // fmod of a tiny negative value can round up to exactly 360.
    return d >= 360.0f ? 0.0f : d;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const Quaternion qx = AngleAxis(x, Vector3::right);
    const Quaternion qy = AngleAxis(y, Vector3::up);
    const Quaternion qz = AngleAxis(z, Vector3::forward);
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    // With R = Ry * Rx * Rz: R12 = -sin x, R10 = cos x sin z, R11 = cos x cos z,
    // R02 = sin y cos x, R22 = cos y cos x.
    const RotationRows r = ToMatrix(Normalize(*this));
    // Rounding can push the entry just past 1, where asin would return NaN.
    const float sinX = Mathf::Clamp(-r.m[1][2], -1.0f, 1.0f);
    float ex, ey, ez;
    // The other entries used here all carry a factor cos x, which falls to about 0.001 at this
    // limit, too small for atan2 to give steady angles.
    if (std::fabs(sinX) < 0.9999995f) {
        ex = std::asin(sinX);
        ey = std::atan2(r.m[0][2], r.m[2][2]);
        ez = std::atan2(r.m[1][0], r.m[1][1]);
    } else {
        // Gimbal lock: only y - z (or y + z) is defined; put it all in y.
        ex = sinX > 0.0f ? Mathf::PI / 2.0f : -Mathf::PI / 2.0f;
        // With z taken as 0 the matrix is Ry * Rx, whose first column holds R00 = cos y and R20 =
        // -sin y.
        ey = std::atan2(-r.m[2][0], r.m[0][0]);
        ez = 0.0f;
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg),
            WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity;
    // Quaternions carry half the angle: 90 degrees about y gives (0, 0.707, 0, 0.707).
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    // A w of at least 0 keeps the reported angle within 0 to 180: 270 degrees about y comes back
    // as 90 about -y.
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    angle = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    const float s = std::sqrt(std::max(0.0f, 1.0f - q.w * q.w));
    axis = s < 1e-6f ? Vector3::right : Vector3(q.x / s, q.y / s, q.z / s);
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity;
    const Vector3 r = Vector3::Cross(up, f);
    // Catches a zero up as well as one parallel to forward; either leaves no side axis to
    // normalise.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
    const Vector3 right = r.normalized();
    // f and right are perpendicular unit vectors, so u has unit length already.
    const Vector3 u = Vector3::Cross(f, right);
    return FromBasis(right, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
    const float d = Vector3::Dot(a, b);
    // Near a half turn both the cross product and 1 + d approach zero, so the formula at the end
    // would lose the axis.
    if (d < -0.999999f) {
        // Opposite directions: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        // The first cross product vanishes when from lies along x; up is then perpendicular to it.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // (sin, 1 + cos) of the full angle is proportional to (sin, cos) of half of it, so normalising
    // gives the rotation without trigonometry.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {
        end = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    float ka, kb;
    // Dividing by sinTheta would be unstable here, and a dot product rounded above 1 never reaches
    // acos. The limit corresponds to rotations about 3.6 degrees apart.
    if (cosTheta > 0.9995f) {
        // Nearly the same rotation: the arc is a line.
        ka = 1.0f - t;
        kb = t;
    } else {
        const float theta = std::acos(cosTheta);
        const float sinTheta = std::sin(theta);
        ka = std::sin((1.0f - t) * theta) / sinTheta;
        kb = std::sin(t * theta) / sinTheta;
    }
    return Normalize(
        {a.x * ka + end.x * kb, a.y * ka + end.y * kb, a.z * ka + end.z * kb, a.w * ka + end.w * kb});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // Flipping b's weight selects the shorter arc. Unlike Slerp, the turning speed varies a little
    // with t.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float ka = 1.0f - t;
    const float kb = t * sign;
    return Normalize({a.x * ka + b.x * kb, a.y * ka + b.y * kb, a.z * ka + b.z * kb, a.w * ka + b.w * kb});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // For rotations 90 degrees apart and a step of 30, t is 1/3. The cap at 1 prevents overshoot;
    // a negative step turns away from to.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    // Rotations closer than about 0.16 degrees count as equal, so RotateTowards then returns its
    // target directly.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float n = Dot(q, q);
    if (n == 0.0f) return identity;
    // Dividing by the squared length gives the true inverse even when q is not unit length.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float n = std::sqrt(Dot(q, q));
    // Epsilon is the smallest positive float, so only a computed length of zero gives the
    // identity.
    if (n < Mathf::Epsilon) return identity;
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

}  // namespace engine
