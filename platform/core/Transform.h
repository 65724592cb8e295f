#pragma once
// The pose of a scene object relative to its parent. The hierarchy itself lives on GameObject;
// the transform reads it. Derived kinds (RectTransform) replace it on UI objects.
//
// Every change of a local pose, and every change of parent, stamps the transform with a new
// value of one process-wide counter. A world pose depends only on the transforms up the parent
// chain, so whoever caches something derived from it (the physics world's collider boxes) can
// tell whether it is stale by comparing stamps up the chain, without recomputing any matrix.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

namespace engine {

class Transform : public Component {
public:
    Transform* parent() const;
    std::size_t childCount() const;
    Transform* GetChild(std::size_t index) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* Find(const std::string& path) const;
    Transform* root() const;

    // Local pose.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        MarkPoseChanged();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q;
        MarkPoseChanged();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        MarkPoseChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    // World pose, through the parents.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
        SetPosition(p);
        SetRotation(q);
    }
    Vector3 lossyScale() const;
    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 right() const { return rotation() * Vector3::right; }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up);

    // Called by the hierarchy when the parent changes, before the change; a derived transform
    // keeps its world pose when asked to.
    virtual void OnBeforeParentChange(GameObject* newParent, bool worldPositionStays);
    virtual void OnAfterParentChange(bool worldPositionStays);

    // The stamp of this transform's last local change (0: never changed since creation).
    std::uint64_t poseStamp() const { return poseStamp_; }
    // The newest stamp given out so far; unchanged means no transform anywhere has moved.
    static std::uint64_t latestPoseStamp() { return latestPoseStamp_; }
    // Stamps this transform as changed (the setters and the hierarchy call it).
    void MarkPoseChanged() { poseStamp_ = ++latestPoseStamp_; }

private:
    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    // The world pose kept across a parent change.
    Vector3 keptPosition_;
    Quaternion keptRotation_;
    Vector3 keptScale_;
    std::uint64_t poseStamp_ = 0;
    static inline std::uint64_t latestPoseStamp_ = 0;
};

}  // namespace engine
