#pragma once
// A box-shaped collider on a scene object: a box of `size` around `center` in the object's own
// space, which follows the object's world pose and scale. Ray casts, box casts and overlap tests
// (engine::Physics) find it while it is enabled and its object is active in the hierarchy; its
// layer is the object's layer. Owned by its object; it enters the running application's
// physics world when first enabled and leaves it when destroyed.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector.h"
#include "platform/physics/OrientedBox.h"
#include "platform/physics/PhysicsQueryWorld.h"

namespace engine {

class BoxCollider : public Behaviour {
public:
    ~BoxCollider() override;

    // In the object's local space, before its scale.
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& size);

    // The box in world space now, from the current transform (scale along each local axis
    // included, so a parent's scale counts).
    OrientedBox worldBox() const;
    // The world-aligned box around worldBox().
    Bounds bounds() const { return worldBox().worldBounds(); }

    // The physics world's id while the collider is in it (0 otherwise); for tools and tests.
    ColliderId colliderId() const { return id_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    Vector3 center_ = Vector3::zero;
    Vector3 size_ = Vector3::one;
    ColliderId id_ = 0;
    std::uint64_t worldSerial_ = 0;  // the application whose world holds id_

    // Read before the collider first enters the world, so templates set the box directly.
    NAMED_FIELDS(BoxCollider, Behaviour, (center, center_), (size, size_))
};

}  // namespace engine
