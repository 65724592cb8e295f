/*
 * Converts points between world, viewport and screen from the camera's pose and lens values.
 * Viewport space is the hub: the screen versions only scale by the pixel size, and both directions
 * share HalfExtentsAt, so they undo each other.
 */
#include "platform/math/CameraMath.h"

#include <cmath>

namespace engine {

namespace {

// A zero pixel size (a window not yet shown) reads as one pixel rather than dividing by zero.
float Pixels(int n) {
    return n > 0 ? static_cast<float>(n) : 1.0f;
}

}  // namespace

float CameraProjection::Aspect() const {
    // A positive aspect overrides the pixel size; otherwise 1080 x 1920 gives 0.5625.
    if (aspect > 0.0f) return aspect;
    return Pixels(pixelWidth) / Pixels(pixelHeight);
}

Matrix4x4 CameraProjection::worldToCameraMatrix() const {
    return Matrix4x4::TRS(position, rotation, Vector3::one).inverse();
}

Matrix4x4 CameraProjection::projectionMatrix() const {
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
    const float h = orthographicSize;
    const float w = h * Aspect();
    return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
}

// An orthographic view is equally large at any depth. In perspective it grows with depth: 60
// degrees at depth 10 gives a half height of about 5.77.
Vector2 CameraProjection::HalfExtentsAt(float depth) const {
    const float h = orthographic ? orthographicSize : depth * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {h * Aspect(), h};
}

Vector3 CameraProjection::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 view = Quaternion::Inverse(rotation) * (world - position);
    float depth = view.z;
    if (!orthographic && std::fabs(depth) < 1e-7f) {
        // A point in the camera's own plane has no projection; push it far outside the view.
        depth = depth < 0.0f ? -1e-7f : 1e-7f;
    }
    const Vector2 half = HalfExtentsAt(depth);
    // With orthographicSize 5, a view y of 2.5 gives 0.5 + 0.5 * 2.5 / 5 = 0.75. The returned z is
    // the true depth, not the nudged one, and is negative behind the camera.
    return {0.5f + 0.5f * view.x / half.x, 0.5f + 0.5f * view.y / half.y, view.z};
}

Vector3 CameraProjection::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * Pixels(pixelWidth), v.y * Pixels(pixelHeight), v.z};
}

Vector3 CameraProjection::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector2 half = HalfExtentsAt(viewport.z);
    return ViewToWorld(
        {(viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, viewport.z});
}

Vector3 CameraProjection::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint({screen.x / Pixels(pixelWidth), screen.y / Pixels(pixelHeight), screen.z});
}

Ray CameraProjection::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(origin, forward());
    // In perspective, a viewport point keeps its x and y along one line from the camera, so its
    // offset at depth 1 gives the direction.
    const Vector2 half = HalfExtentsAt(1.0f);
    return Ray(origin, rotation * Vector3((viewport.x * 2.0f - 1.0f) * half.x,
                                          (viewport.y * 2.0f - 1.0f) * half.y, 1.0f));
}

Ray CameraProjection::ScreenPointToRay(const Vector3& screen) const {
    // The zero is a filler; ViewportPointToRay puts the near plane in its place.
    return ViewportPointToRay({screen.x / Pixels(pixelWidth), screen.y / Pixels(pixelHeight), 0.0f});
}

}  // namespace engine
