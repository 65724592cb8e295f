#pragma once
// A box in world space: centre, half extents along its own axes, and its rotation. The shape of
// every collider and of the boxes that queries cast and test; the exact geometry of the physics
// queries (slab ray test, separating-axis overlap and swept tests) lives here.
//
// Two boxes overlap when they interpenetrate by more than ContactTolerance; boxes that only touch
// do not, so vehicles standing side by side never count as inside one another.
#include <optional>

#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector.h"

namespace engine {

struct BoxHit {
    float distance = 0.0f;
    Vector3 point;   // on the surface of the box that was hit
    Vector3 normal;  // that surface's outward normal at the point
};

struct OrientedBox {
    static constexpr float ContactTolerance = 1e-4f;

    Vector3 center;
    Vector3 halfExtents = {0.5f, 0.5f, 0.5f};  // taken by absolute value
    Quaternion rotation;

    Vector3 axis(int i) const;
    Vector3 Corner(int index) const;  // index bits 0, 1, 2 choose +x, +y, +z
    Bounds worldBounds() const;
    bool Contains(const Vector3& point) const;

    static bool Overlaps(const OrientedBox& a, const OrientedBox& b);
    // Nearest entry of the ray within maxDistance. A ray that starts inside the box does not hit it.
    static std::optional<BoxHit> Raycast(const OrientedBox& box, const Ray& ray, float maxDistance);
    // Moves moving along direction (normalised here) up to maxDistance and reports where it first
    // touches target. Nothing when they already overlap at the start, when the way misses, or when
    // direction is zero.
    static std::optional<BoxHit> Sweep(const OrientedBox& moving, const Vector3& direction, float maxDistance,
                                       const OrientedBox& target);
    // The same without the contact point (left at zero), for callers that only want the nearest
    // of many and then ask ContactPoint for that one.
    static std::optional<BoxHit> SweepWithoutPoint(const OrientedBox& moving, const Vector3& direction,
                                                   float maxDistance, const OrientedBox& target);
    // The middle of the region where moved (already at the moment of contact) touches target;
    // normal points from target towards moved.
    static Vector3 ContactPoint(const OrientedBox& moved, const OrientedBox& target, const Vector3& normal);
};

}  // namespace engine
