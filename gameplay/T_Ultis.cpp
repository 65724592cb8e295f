#include "gameplay/T_Ultis.h"

#include "gameplay/BusObject.h"
#include "gameplay/DeviceTypeChecker.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

bool T_Ultis::IsTablet() {
    return DeviceTypeChecker::GetDeviceType() == ENUM_Device_Type::Tablet;
}

engine::Bounds T_Ultis::GetBounds(const engine::GameObject* object) {
    if (!object) return {};
    engine::Bounds box(object->transform()->position(), engine::Vector3::zero);
    if (const auto* renderer = object->GetComponent<engine::Renderer>()) box.Encapsulate(renderer->bounds());
    for (const auto& child : object->children()) box.Encapsulate(GetBounds(child.get()));
    return box;
}

bool T_Ultis::IsBoxColliderOutsideCamera(const engine::BoxCollider* box, const engine::Camera* camera) {
    if (!box || !camera) return false;
    const engine::Transform* transform = box->transform();
    const engine::Vector3 half = box->size() * 0.6f;
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 local((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                                    (corner & 4) ? half.z : -half.z);
        const engine::Vector3 view = camera->WorldToViewportPoint(transform->TransformPoint(local));
        if (view.x < 0.0f || view.x > 1.0f || view.y < 0.0f || view.y > 1.0f || view.z < 0.0f) return true;
    }
    return false;
}

bool T_Ultis::CheckBusOutside(const std::vector<engine::Ref<BusObject>>& buses,
                              const engine::Camera* camera) {
    for (const auto& bus : buses) {
        if (bus && IsBoxColliderOutsideCamera(bus->boxCollider.Get(), camera)) return true;
    }
    return false;
}
