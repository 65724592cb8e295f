/*
 * Works out world poses on demand from the local pose and the parent chain, and turns world-space
 * changes back into local values. World values are not cached, so a moved parent shows up in the
 * next read, at the cost of a walk up to the root. Hierarchy calls go on to the GameObject; a
 * transform without one acts as a root with no children, and its hierarchy setters do nothing. A
 * reparent that keeps the world pose needs both hooks, one on each side of the change.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->transform() : nullptr;
}

std::size_t Transform::childCount() const { return gameObject() ? gameObject()->childCount() : 0; }

Transform* Transform::GetChild(std::size_t index) const {
    GameObject* c = gameObject() ? gameObject()->GetChild(index) : nullptr;
    return c ? c->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (gameObject()) gameObject()->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::GetSiblingIndex() const { return gameObject() ? gameObject()->GetSiblingIndex() : 0; }
void Transform::SetSiblingIndex(int index) {
    if (gameObject()) gameObject()->SetSiblingIndex(index);
}
void Transform::SetAsLastSibling() {
    if (gameObject()) gameObject()->SetAsLastSibling();
}
void Transform::SetAsFirstSibling() {
    if (gameObject()) gameObject()->SetAsFirstSibling();
}

Transform* Transform::Find(const std::string& path) const {
    GameObject* g = gameObject() ? gameObject()->Find(path) : nullptr;
    return g ? g->transform() : nullptr;
}

Transform* Transform::root() const {
    GameObject* g = gameObject();
    while (g && g->parent()) g = g->parent();
    return g ? g->transform() : nullptr;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& world) {
    Transform* p = parent();
    // Under an unrotated, unscaled parent at (10,0,0), a world point (12,0,0) is stored as
    // (2,0,0).
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    MarkPoseChanged();
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
    Transform* p = parent();
    // Undoes the parent's rotation on the left, matching the order in rotation(): with the parent
    // turned 90 degrees about Y, a world turn of 120 is stored as 30.
    localRotation_ = p ? Quaternion::Inverse(p->rotation()) * world : world;
    MarkPoseChanged();
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    if (!p) return localScale_;
    // Multiplies axis by axis, so any skew from a rotated child under an unevenly scaled parent is
    // not represented.
    Vector3 ps = p->lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

// A local delta is rotated but not scaled, so its length stays in world units even under a scaled
// parent.
void Transform::Translate(const Vector3& delta, bool worldSpace) {
    if (worldSpace)
        SetPosition(position() + delta);
    else
        SetPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (worldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(localRotation_ * q);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 dir = worldPoint - position();
    // A point closer than about 1e-6 gives no usable direction, so the rotation stays as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

// Must run while the old parent is still attached, because the world getters read through it.
void Transform::OnBeforeParentChange(GameObject* /*newParent*/, bool worldPositionStays) {
    if (!worldPositionStays) return;
    keptPosition_ = position();
    keptRotation_ = rotation();
    keptScale_ = lossyScale();
}

// Runs once the new parent is in place and needs the values stored by the first hook. Without
// worldPositionStays the local pose is left alone, so the object moves with its new parent.
void Transform::OnAfterParentChange(bool worldPositionStays) {
    if (!worldPositionStays) return;
    SetPosition(keptPosition_);
    SetRotation(keptRotation_);
    Transform* p = parent();
    if (!p) {
        SetLocalScale(keptScale_);
        return;
    }
    Vector3 ps = p->lossyScale();
    // A world scale of 6 under a parent scale of 2 becomes 3; on an axis where the parent's scale
    // is 0 the world value is stored undivided.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    SetLocalScale({div(keptScale_.x, ps.x), div(keptScale_.y, ps.y), div(keptScale_.z, ps.z)});
}

}  // namespace engine
