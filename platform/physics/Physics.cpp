#include "platform/physics/Physics.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {

bool Fill(const std::optional<QueryHit>& found, RaycastHit& hit) {
    if (!found) return false;
    hit.collider = PhysicsWorld::ColliderOf(*found);
    hit.point = found->point;
    hit.normal = found->normal;
    hit.distance = found->distance;
    return true;
}

}  // namespace

GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask) {
    return Fill(PhysicsWorld::Current().Synced().Raycast(ray, maxDistance, layerMask), hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      RaycastHit& hit, const Quaternion& orientation, float maxDistance,
                      LayerMask layerMask) {
    OrientedBox box;
    box.center = center;
    box.halfExtents = halfExtents;
    box.rotation = orientation;
    return Fill(PhysicsWorld::Current().Synced().BoxCast(box, direction, maxDistance, layerMask), hit);
}

std::vector<BoxCollider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                              const Quaternion& orientation, LayerMask layerMask) {
    OrientedBox box;
    box.center = center;
    box.halfExtents = halfExtents;
    box.rotation = orientation;
    std::vector<BoxCollider*> found;
    for (const ColliderRecord& record : PhysicsWorld::Current().Synced().OverlapBox(box, layerMask))
        found.push_back(PhysicsWorld::ColliderOf(record));
    return found;
}

void Physics::SyncTransforms() {
    PhysicsWorld::Current().SyncTransforms();
}

}  // namespace engine
