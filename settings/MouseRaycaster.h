#pragma once
// Projects a screen point (the pointer) through the scene camera onto a horizontal plane, for
// the level-design tools; nothing of the game calls it. One application-wide instance whose
// camera the scene sets.
#include "platform/core/Fields.h"
#include "platform/math/Vector.h"
#include "platform/render/Camera.h"
#include "shell/MonoSingleton.h"

class MouseRaycaster : public MonoSingleton<MouseRaycaster> {
    ENGINE_TYPE_NAME("MouseRaycaster")

public:
    static constexpr float ZERO_BUT_GREATER = 0.001f;

    engine::Ref<engine::Camera> _camera;

    FIELDS(MouseRaycaster, engine::Behaviour, _camera)

    // The pointer on the plane y = offset.y; (0, 0, 0) without a camera.
    engine::Vector3 GetMousePositionOnPlane(const engine::Vector3& offset) const;

    static engine::Vector3 ConvertScreenToPlanePos(const engine::Vector3& screenMousePos,
                                                   const engine::Vector3& offset,
                                                   const engine::Camera& camera);
    static engine::Vector3 ConvertScreenToPlanePosOrthographic(const engine::Vector3& screenMousePos,
                                                               const engine::Vector3& offset,
                                                               const engine::Camera& camera);
    // (+inf, +inf, +inf), with a warning, when the ray through the point does not descend.
    static engine::Vector3 ConvertScreenToPlanePosPerspective(const engine::Vector3& screenMousePos,
                                                              const engine::Vector3& offset,
                                                              const engine::Camera& camera);

protected:
    void Start() override;
};
