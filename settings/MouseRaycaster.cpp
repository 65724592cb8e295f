/*
 * Turns a screen point into the point where its view ray meets a horizontal plane. The camera's
 * projection picks the formula: parallel rays along the camera's forward direction, or rays
 * fanning out from its position. Only the y of offset matters, and it becomes the y of a finite
 * result.
 */
#include "settings/MouseRaycaster.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

void MouseRaycaster::Start() {
    if (!_camera) engine::Log::Error("! MouseRaycaster _camera NULL !");
}

engine::Vector3 MouseRaycaster::GetMousePositionOnPlane(const engine::Vector3& offset) const {
    if (!_camera) return engine::Vector3::zero;
    return ConvertScreenToPlanePos(engine::Input::mousePosition(), offset, *_camera);
}

engine::Vector3 MouseRaycaster::ConvertScreenToPlanePos(const engine::Vector3& screenMousePos,
                                                        const engine::Vector3& offset,
                                                        const engine::Camera& camera) {
    return camera.orthographic() ? ConvertScreenToPlanePosOrthographic(screenMousePos, offset, camera)
                                 : ConvertScreenToPlanePosPerspective(screenMousePos, offset, camera);
}

engine::Vector3 MouseRaycaster::ConvertScreenToPlanePosOrthographic(const engine::Vector3& screenMousePos,
                                                                    const engine::Vector3& offset,
                                                                    const engine::Camera& camera) {
    const engine::Vector3 w = camera.ScreenToWorldPoint(screenMousePos);
    const engine::Vector3 f = camera.transform()->forward();
    // Steps along the view direction until y reaches the plane. From w = (2, 10, 0) with f = (0,
    // -0.6, 0.8) and a plane at 4, t is 10 and the result (2, 4, 8). The camera must not look
    // level, as f.y is the divisor.
    const float t = (offset.y - w.y) / f.y;
    return {w.x + f.x * t, offset.y, w.z + f.z * t};
}

engine::Vector3 MouseRaycaster::ConvertScreenToPlanePosPerspective(const engine::Vector3& screenMousePos,
                                                                   const engine::Vector3& offset,
                                                                   const engine::Camera& camera) {
    const engine::Vector3 w = camera.ScreenToWorldPoint({screenMousePos.x, screenMousePos.y, 1.0f});
    const engine::Vector3 p = camera.transform()->position();
    // The ray has to drop by about 0.001 between the camera and w, which keeps the divisor below
    // positive and away from zero.
    if (w.y + ZERO_BUT_GREATER > p.y) {
        engine::Log::Warning("Can not cast the position onto the plane!");
        constexpr float inf = std::numeric_limits<float>::infinity();
        return {inf, inf, inf};
    }
    // With the camera at (0, 10, 0), w at (0.5, 9.5, 1) and the plane at 0, s is 20 and the result
    // (10, 0, 20).
    const float s = (p.y - offset.y) / (p.y - w.y);
    return {p.x + (w.x - p.x) * s, offset.y, p.z + (w.z - p.z) * s};
}
