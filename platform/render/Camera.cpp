/*
 * Converts points and rays between world, viewport and screen space for one camera, and keeps
 * enabled cameras in the shared registry. Each conversion builds a new CameraProjection from the
 * current transform and settings, so nothing can go stale. Viewport coordinates are the middle
 * step: the projection deals in them, and pixelRect maps them to and from pixels.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/WorldRenderer.h"

namespace engine {

Camera::~Camera() {
    RenderRegistry::Leave(RenderRegistry::Current().cameras, this);
}

// The first tagged camera in registry order wins; failing that, the first camera at all. Null when
// none is registered.
Camera* Camera::main() {
    const auto& cameras = RenderRegistry::Current().cameras;
    for (Camera* c : cameras)
        if (c->mainTagged_) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

// This is the registry's own list, not a copy, so avoid enabling or disabling cameras while
// iterating over it.
const std::vector<Camera*>& Camera::allCameras() {
    return RenderRegistry::Current().cameras;
}

void Camera::OnEnable() {
    RenderRegistry::Join(RenderRegistry::Current().cameras, this);
    WorldRenderer::EnsureAttached();
}

void Camera::OnDisable() {
    RenderRegistry::Leave(RenderRegistry::Current().cameras, this);
}

Vector2 Camera::targetSize() const {
    if (target_) return {static_cast<float>(target_->width()), static_cast<float>(target_->height())};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// The edges are clamped, not the size: x from -0.5 to 0.5 on a target 800 wide covers pixels 0 to
// 400.
Rect Camera::pixelRect() const {
    const Vector2 size = targetSize();
    const float x0 = std::clamp(rect_.xMin(), 0.0f, 1.0f), x1 = std::clamp(rect_.xMax(), 0.0f, 1.0f);
    const float y0 = std::clamp(rect_.yMin(), 0.0f, 1.0f), y1 = std::clamp(rect_.yMax(), 0.0f, 1.0f);
    return Rect::MinMaxRect(x0 * size.x, y0 * size.y, x1 * size.x, y1 * size.y);
}

// Rounds to nearest with halves going up, so two half-width cameras on a target 1001 wide each
// report 501.
int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    return projection().Aspect();
}

// A snapshot that does not follow later changes to the camera. For many points in one frame, take
// it once instead of calling the single-point methods.
CameraProjection Camera::projection() const {
    CameraProjection p;
    p.orthographic = orthographic_;
    p.orthographicSize = orthographicSize_;
    p.fieldOfView = fieldOfView_;
    p.aspect = aspect_;
    p.nearClipPlane = near_;
    p.farClipPlane = far_;
    if (const Transform* t = transform()) {
        p.position = t->position();
        p.rotation = t->rotation();
    }
    p.pixelWidth = pixelWidth();
    p.pixelHeight = pixelHeight();
    return p;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    return projection().WorldToViewportPoint(world);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return projection().ViewportToWorldPoint(viewport);
}

// With a rect starting at 400 and 400 wide, screen x 500 gives 0.25. An empty rect divides by 1
// instead of 0. Points outside the rect are not clamped, and z passes through unchanged.
Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    const float w = r.width > 0 ? r.width : 1.0f, h = r.height > 0 ? r.height : 1.0f;
    return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    return projection().ViewportPointToRay(viewport);
}

}  // namespace engine
