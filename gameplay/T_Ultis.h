#pragma once
// Small shared helpers of the board: the device class, the world box of an object tree, and
// whether a vehicle lies outside the camera's view (the camera fit of the bus manager). Static.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"

namespace engine {
class BoxCollider;
class Camera;
class GameObject;
}  // namespace engine
class BusObject;

class T_Ultis {
public:
    static bool IsTablet();
    // A box centred on the object's position with no size, grown by its own renderer's box and
    // by the boxes of its children, in child order (the whole tree below counts).
    static engine::Bounds GetBounds(const engine::GameObject* object);
    // Whether any corner of a box 1.2 times the collider's size, around the origin of the
    // collider's object, falls outside the camera's view or behind it.
    static bool IsBoxColliderOutsideCamera(const engine::BoxCollider* box, const engine::Camera* camera);
    // Whether any vehicle of the list has its collider outside the view (stops at the first).
    static bool CheckBusOutside(const std::vector<engine::Ref<BusObject>>& buses,
                                const engine::Camera* camera);
};
