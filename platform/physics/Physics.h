#pragma once
// The physics queries game code asks, over the box colliders of the running application: ray
// cast (nearest hit), box cast (nearest hit of a turned box moved along a direction; colliders
// the box already overlaps where it starts are passed over, the caster's own among them) and
// overlap box. Disabled colliders and colliders of inactive objects are never found; the layer
// mask filters by the objects' layers. Each query first brings moved colliders up to date.
// Main thread only.
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector.h"
#include "platform/physics/LayerMask.h"

namespace engine {

class BoxCollider;
class GameObject;
class Transform;

struct RaycastHit {
    BoxCollider* collider = nullptr;  // valid for the frame of the query
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;

    GameObject* gameObject() const;
    Transform* transform() const;
};

class Physics {
public:
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        LayerMask layerMask = LayerMask::Everything());
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, LayerMask layerMask = LayerMask::Everything());
    // A box of the given half extents, turned by orientation, moved from center along direction.
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                        RaycastHit& hit, const Quaternion& orientation = Quaternion::identity,
                        float maxDistance = Mathf::Infinity, LayerMask layerMask = LayerMask::Everything());
    // Every collider the box overlaps (touching faces do not count), in the order they joined.
    static std::vector<BoxCollider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation = Quaternion::identity,
                                                LayerMask layerMask = LayerMask::Everything());
    // Brings every collider up to date with its transform now (the queries do it themselves).
    static void SyncTransforms();
};

}  // namespace engine
