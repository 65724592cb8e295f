#pragma once
// A camera of the 3D world: an orthographic (half the view height in world units) or
// perspective (vertical field of view) projection from its object's pose, with the conversions
// between world, viewport and screen points that taps and hints need. The world layer draws
// every enabled camera that has no target texture, lowest depth first, each into its rect of
// the screen; a camera with a target texture is drawn by whoever shows that texture.
//
// Camera::main is the first enabled camera marked as the main one, or else the first enabled
// camera. The aspect follows the camera's pixel size (its rect of the screen, or its target
// texture) unless a fixed one is set. Screen points are pixels, origin bottom-left; the z of a
// screen or viewport point is the depth in front of the camera. Owned by its object.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/math/CameraMath.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };
ENUM_NAMES(CameraClearFlags, SolidColor, Depth, Nothing)

class Camera : public Behaviour {
public:
    ~Camera() override;

    static Camera* main();
    // The enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    bool mainTagged() const { return mainTagged_; }
    void SetMainTagged(bool value) { mainTagged_ = value; }

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance) { near_ = distance; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float distance) { far_ = distance; }

    // Width over height.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    // Back to following the pixel size.
    void ResetAspect() { aspect_ = 0.0f; }

    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }
    LayerMask cullingMask() const { return cullingMask_; }
    void SetCullingMask(LayerMask mask) { cullingMask_ = mask; }

    // The part of the screen it draws to, 0..1 from the lower-left corner.
    Rect rect() const { return rect_; }
    void SetRect(const Rect& rect) { rect_ = rect; }
    // In pixels of the screen, or of the target texture when it has one.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }

    // The projection now: the object's world pose, this camera's settings and pixel size.
    CameraProjection projection() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The size of what it draws to: the screen, or the target texture.
    Vector2 targetSize() const;

    bool mainTagged_ = false;
    bool orthographic_ = true;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float aspect_ = 0.0f;
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1.0f};
    LayerMask cullingMask_ = LayerMask::Everything();
    Rect rect_{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> target_;

    NAMED_FIELDS(Camera, Behaviour, (mainTagged, mainTagged_), (orthographic, orthographic_),
                 (orthographicSize, orthographicSize_), (fieldOfView, fieldOfView_), (nearClipPlane, near_),
                 (farClipPlane, far_), (aspect, aspect_), (depth, depth_), (clearFlags, clearFlags_),
                 (backgroundColor, backgroundColor_))
};

}  // namespace engine
