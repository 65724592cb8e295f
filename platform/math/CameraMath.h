#pragma once
// A camera as pure math: pose, projection and pixel size, and the conversions between world,
// viewport and screen that taps, hints and the camera fit need. The scene's camera component
// owns one and keeps it in step with its transform; tests and tools can use one on its own.
//
// Conventions: view space is the camera's own left-handed frame (x right, y up, looking along
// +z). Viewport x and y run 0..1 from the lower-left corner; screen points are pixels with y
// growing upward from the bottom; the z of a viewport or screen point is the depth in front of
// the camera in world units.
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector.h"

namespace engine {

struct CameraProjection {
    bool orthographic = true;
    float orthographicSize = 5.0f;  // half the view height in world units
    float fieldOfView = 60.0f;      // vertical, in degrees
    float aspect = 0.0f;            // width / height; 0 follows the pixel size
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Vector3 position;
    Quaternion rotation;
    int pixelWidth = 1080;  // a portrait phone screen until the window says otherwise
    int pixelHeight = 1920;

    float Aspect() const;
    Vector3 forward() const { return rotation * Vector3::forward; }
    Vector3 up() const { return rotation * Vector3::up; }
    Vector3 right() const { return rotation * Vector3::right; }

    // World to the camera's view space, and view space to clip space.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // z of the input is the depth in front of the camera.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the near plane through the point (z of the input is ignored): along the view for an
    // orthographic camera, away from the camera's position for a perspective one.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

private:
    // Half the view's width and height at the given depth.
    Vector2 HalfExtentsAt(float depth) const;
    Vector3 ViewToWorld(const Vector3& view) const { return position + rotation * view; }
};

}  // namespace engine
