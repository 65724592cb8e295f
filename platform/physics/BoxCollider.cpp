#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {

// The world of the collider's record, when it is still the running application's.
PhysicsWorld* WorldHolding(std::uint64_t serial, ColliderId id) {
    auto* app = Application::Current();
    if (id == 0 || !app || app->serial() != serial) return nullptr;
    return &PhysicsWorld::Current();
}

}  // namespace

BoxCollider::~BoxCollider() {
    if (PhysicsWorld* world = WorldHolding(worldSerial_, id_)) world->Remove(id_);
}

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    if (PhysicsWorld* world = WorldHolding(worldSerial_, id_)) world->MarkDirty(id_);
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    if (PhysicsWorld* world = WorldHolding(worldSerial_, id_)) world->MarkDirty(id_);
}

OrientedBox BoxCollider::worldBox() const {
    OrientedBox box;
    const Transform* t = transform();
    if (!t) {
        box.center = center_;
        box.halfExtents = size_ * 0.5f;
        return box;
    }
    const Matrix4x4 m = t->localToWorldMatrix();
    box.center = m.MultiplyPoint3x4(center_);
    for (int axis = 0; axis < 3; ++axis) {
        const float scale = m.GetColumn(axis).xyz().magnitude();
        box.halfExtents[axis] = std::fabs(size_[axis]) * 0.5f * scale;
    }
    box.rotation = t->rotation();
    return box;
}

void BoxCollider::OnEnable() {
    if (PhysicsWorld* world = WorldHolding(worldSerial_, id_)) {
        world->SetEnabled(id_, true);
        return;
    }
    auto* app = Application::Current();
    if (!app) return;
    id_ = PhysicsWorld::Current().Add(this);
    worldSerial_ = app->serial();
}

void BoxCollider::OnDisable() {
    if (PhysicsWorld* world = WorldHolding(worldSerial_, id_)) world->SetEnabled(id_, false);
}

void BoxCollider::OnDestroy() {
    if (PhysicsWorld* world = WorldHolding(worldSerial_, id_)) world->Remove(id_);
    id_ = 0;
}

}  // namespace engine
