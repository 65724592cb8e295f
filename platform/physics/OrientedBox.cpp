#include "platform/physics/OrientedBox.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A box with its axes worked out once, for the axis loops below.
struct Frame {
    Vector3 c;
    Vector3 axis[3];
    float h[3];
};

Frame MakeFrame(const OrientedBox& box) {
    const Quaternion q = box.rotation.normalized();
    Frame f;
    f.c = box.center;
    f.axis[0] = q * Vector3::right;
    f.axis[1] = q * Vector3::up;
    f.axis[2] = q * Vector3::forward;
    f.h[0] = std::fabs(box.halfExtents.x);
    f.h[1] = std::fabs(box.halfExtents.y);
    f.h[2] = std::fabs(box.halfExtents.z);
    return f;
}

float Radius(const Frame& f, const Vector3& L) {
    return f.h[0] * std::fabs(Vector3::Dot(f.axis[0], L)) + f.h[1] * std::fabs(Vector3::Dot(f.axis[1], L)) +
           f.h[2] * std::fabs(Vector3::Dot(f.axis[2], L));
}

// The 15 candidate separating axes of two boxes: 3 + 3 face normals and the 9 edge cross
// products. Cross products of (nearly) parallel edges are dropped: the face normals already
// separate such pairs.
int CandidateAxes(const Frame& a, const Frame& b, Vector3 (&out)[15]) {
    int n = 0;
    for (int i = 0; i < 3; ++i) out[n++] = a.axis[i];
    for (int i = 0; i < 3; ++i) out[n++] = b.axis[i];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Vector3 c = Vector3::Cross(a.axis[i], b.axis[j]);
            const float len2 = c.sqrMagnitude();
            if (len2 < 1e-8f) continue;
            out[n++] = c / std::sqrt(len2);
        }
    }
    return n;
}

// ---- Contact point: the middle of the region where two touching boxes meet ----

// Up to 8 corners and 24 edge crossings from each side.
struct PointSet {
    Vector3 points[64];
    int count = 0;
    void Add(const Vector3& p) {
        if (count < 64) points[count++] = p;
    }
};

Vector3 CornerOf(const Frame& f, int index) {
    Vector3 p = f.c;
    for (int i = 0; i < 3; ++i) p += f.axis[i] * ((index >> i) & 1 ? f.h[i] : -f.h[i]);
    return p;
}

bool Inside(const Frame& f, const Vector3& p) {
    const Vector3 d = p - f.c;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(Vector3::Dot(d, f.axis[i])) > f.h[i]) return false;
    }
    return true;
}

// The corners of x inside y and the points where x's edges pass through y's faces: with the
// same from y's side, the corners of the solid the two boxes share.
void AddSharedCorners(const Frame& x, const Frame& y, PointSet& out) {
    Vector3 corners[8];
    for (int c = 0; c < 8; ++c) {
        corners[c] = CornerOf(x, c);
        if (Inside(y, corners[c])) out.Add(corners[c]);
    }
    for (int c = 0; c < 8; ++c) {
        for (int bit = 0; bit < 3; ++bit) {
            const int other = c | (1 << bit);
            if (other == c) continue;
            const Vector3 p = corners[c], d = corners[other] - corners[c];
            float t0 = 0.0f, t1 = 1.0f;
            bool crosses = true;
            for (int i = 0; i < 3 && crosses; ++i) {
                const float o = Vector3::Dot(p - y.c, y.axis[i]);
                const float v = Vector3::Dot(d, y.axis[i]);
                if (std::fabs(v) < 1e-12f) {
                    crosses = std::fabs(o) <= y.h[i];
                    continue;
                }
                float lo = (-y.h[i] - o) / v, hi = (y.h[i] - o) / v;
                if (lo > hi) std::swap(lo, hi);
                t0 = std::max(t0, lo);
                t1 = std::min(t1, hi);
                crosses = t0 <= t1;
            }
            if (!crosses) continue;
            if (t0 > 0.0f) out.Add(p + d * t0);
            if (t1 < 1.0f) out.Add(p + d * t1);
        }
    }
}

// a has been moved to the moment of contact with b; n points from b towards a. Pushing a a hair
// further into b makes the shared solid a thin sliver around the touching face, edge or corner;
// the mean of its corners, set back by half the push, is the middle of the contact.
Vector3 MiddleOfContact(const Frame& a, const Frame& b, const Vector3& n) {
    constexpr float kPush = 1e-3f;
    Frame pushed = a;
    pushed.c = a.c - n * kPush;
    PointSet shared;
    AddSharedCorners(pushed, b, shared);
    AddSharedCorners(b, pushed, shared);
    if (shared.count == 0) {
        // Rounding left no sliver: a's point farthest towards b will do.
        Vector3 p = a.c;
        for (int i = 0; i < 3; ++i) p -= a.axis[i] * (Vector3::Dot(a.axis[i], n) > 0.0f ? a.h[i] : -a.h[i]);
        return p;
    }
    Vector3 mean;
    for (int i = 0; i < shared.count; ++i) mean += shared.points[i];
    return mean / static_cast<float>(shared.count) + n * (kPush * 0.5f);
}

}  // namespace

Vector3 OrientedBox::axis(int i) const {
    const Quaternion q = rotation.normalized();
    return q * (i == 0 ? Vector3::right : (i == 1 ? Vector3::up : Vector3::forward));
}

Vector3 OrientedBox::Corner(int index) const {
    return CornerOf(MakeFrame(*this), index);
}

Bounds OrientedBox::worldBounds() const {
    const Frame f = MakeFrame(*this);
    const Vector3 e(Radius(f, Vector3::right), Radius(f, Vector3::up), Radius(f, Vector3::forward));
    Bounds b;
    b.center = f.c;
    b.extents = e;
    return b;
}

bool OrientedBox::Contains(const Vector3& point) const {
    return Inside(MakeFrame(*this), point);
}

bool OrientedBox::Overlaps(const OrientedBox& boxA, const OrientedBox& boxB) {
    const Frame a = MakeFrame(boxA), b = MakeFrame(boxB);
    Vector3 axes[15];
    const int n = CandidateAxes(a, b, axes);
    const Vector3 t = b.c - a.c;
    for (int i = 0; i < n; ++i) {
        const float reach = Radius(a, axes[i]) + Radius(b, axes[i]) - ContactTolerance;
        if (std::fabs(Vector3::Dot(t, axes[i])) >= reach) return false;
    }
    return true;
}

std::optional<BoxHit> OrientedBox::Raycast(const OrientedBox& box, const Ray& ray, float maxDistance) {
    const Frame f = MakeFrame(box);
    const Vector3 dir = ray.direction.normalized();
    if (dir.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return std::nullopt;
    const Vector3 rel = ray.origin - f.c;
    float tNear = -Mathf::Infinity, tFar = Mathf::Infinity;
    int nearAxis = -1;
    float nearSign = 1.0f;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const float o = Vector3::Dot(rel, f.axis[i]);
        const float d = Vector3::Dot(dir, f.axis[i]);
        if (std::fabs(o) >= f.h[i]) inside = false;
        if (std::fabs(d) < 1e-12f) {
            if (std::fabs(o) > f.h[i]) return std::nullopt;
            continue;
        }
        // Entering through the face that the ray comes towards.
        const float enterFace = d > 0.0f ? -f.h[i] : f.h[i];
        const float t0 = (enterFace - o) / d;
        const float t1 = (-enterFace - o) / d;
        if (t0 > tNear) {
            tNear = t0;
            nearAxis = i;
            nearSign = d > 0.0f ? -1.0f : 1.0f;
        }
        tFar = std::min(tFar, t1);
    }
    if (inside || nearAxis < 0 || tNear > tFar || tNear < 0.0f || tNear > maxDistance) return std::nullopt;
    BoxHit hit;
    hit.distance = tNear;
    hit.point = ray.origin + dir * tNear;
    hit.normal = f.axis[nearAxis] * nearSign;
    return hit;
}

std::optional<BoxHit> OrientedBox::SweepWithoutPoint(const OrientedBox& moving, const Vector3& direction,
                                                     float maxDistance, const OrientedBox& target) {
    const Vector3 u = direction.normalized();
    if (u.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return std::nullopt;
    const Frame a = MakeFrame(moving), b = MakeFrame(target);
    Vector3 axes[15];
    const int n = CandidateAxes(a, b, axes);
    const Vector3 t0 = b.c - a.c;

    // Along each axis the gap closes linearly with the distance moved; the boxes interpenetrate
    // while every axis overlaps. "Deep" intervals (reach shrunk by the tolerance) decide whether
    // they really meet; the exact ones give where they first touch.
    float touch = -Mathf::Infinity;  // latest exact entry over the axes
    Vector3 touchNormal;
    float deepEnter = -Mathf::Infinity, deepExit = Mathf::Infinity;
    bool overlapAtStart = true;
    struct Moving {
        Vector3 L;
        float s, v, reach;
    };
    Moving closing[15];
    int movingCount = 0;
    for (int i = 0; i < n; ++i) {
        const Vector3& L = axes[i];
        const float reach = Radius(a, L) + Radius(b, L);
        const float deepReach = reach - ContactTolerance;
        const float s = Vector3::Dot(t0, L);
        const float v = Vector3::Dot(u, L);
        if (std::fabs(s) >= deepReach) overlapAtStart = false;
        if (std::fabs(v) < 1e-9f) {
            if (std::fabs(s) >= deepReach) return std::nullopt;  // never closer on this axis
            continue;
        }
        closing[movingCount++] = {L, s, v, reach};
        const float sign = v > 0.0f ? 1.0f : -1.0f;
        const float enter = (s - sign * reach) / v;
        deepEnter = std::max(deepEnter, (s - sign * deepReach) / v);
        deepExit = std::min(deepExit, (s + sign * deepReach) / v);
        if (enter > touch) {
            touch = enter;
            touchNormal = L * -sign;
        }
    }
    if (overlapAtStart || deepEnter >= deepExit || deepExit <= 0.0f) return std::nullopt;
    const float distance = std::max(0.0f, touch);
    if (distance > maxDistance) return std::nullopt;

    // Where several axes close at the same moment the boxes meet edge to edge or at a corner; the
    // sum of those axes' normals points between them and picks the touching edges or corners.
    constexpr float kSameMoment = 1e-3f;
    Vector3 normal;
    for (int i = 0; i < movingCount; ++i) {
        const Moving& m = closing[i];
        const float sign = m.v > 0.0f ? 1.0f : -1.0f;
        if (std::fabs(m.s - distance * m.v - sign * m.reach) <= kSameMoment) normal += m.L * -sign;
    }
    normal = normal.normalized();
    if (normal.sqrMagnitude() == 0.0f) normal = touchNormal;

    BoxHit hit;
    hit.distance = distance;
    hit.normal = normal;
    return hit;
}

Vector3 OrientedBox::ContactPoint(const OrientedBox& moved, const OrientedBox& target,
                                  const Vector3& normal) {
    return MiddleOfContact(MakeFrame(moved), MakeFrame(target), normal);
}

std::optional<BoxHit> OrientedBox::Sweep(const OrientedBox& moving, const Vector3& direction,
                                         float maxDistance, const OrientedBox& target) {
    std::optional<BoxHit> hit = SweepWithoutPoint(moving, direction, maxDistance, target);
    if (!hit) return hit;
    OrientedBox moved = moving;
    moved.center = moving.center + direction.normalized() * hit->distance;
    hit->point = ContactPoint(moved, target, hit->normal);
    return hit;
}

}  // namespace engine
