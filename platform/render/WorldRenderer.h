#pragma once
// The world layer: draws the 3D objects of the running application on the display, under the
// UI. For each enabled camera without a target texture (lowest depth first) it clears the
// camera's rect, then draws every enabled renderer on an active object whose layer the camera
// sees: meshes are carried to the screen, culled (outside the view, behind the near plane,
// faces turned away), flat-shaded by one directional light and painted back to front
// (renderers by sortingOrder, then by depth; the faces of a renderer among themselves by depth
// unless its mesh is convex), together with the particles; world texts go on top.
//
// The layer puts itself on the current display the first time a camera is enabled, and again
// whenever a new display has opened (checked once a frame). Main thread only.
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"
#include "platform/render/RenderContext.h"

namespace engine {

class Camera;
class RenderTexture;

struct WorldLight {
    // The way the light travels (down and away from the viewer, a little from the left).
    Vector3 direction = Quaternion::Euler(50.0f, -30.0f, 0.0f) * Vector3::forward;
    Color color = Color::white;
    float intensity = 0.6f;  // the share that depends on the face's angle to the light
    float ambient = 0.45f;   // the share every face gets
};

struct WorldFrameStats {
    int cameras = 0;
    int renderers = 0;  // drawn
    int culled = 0;     // renderers outside every view
    int triangles = 0;  // sent to the display, particles included
    int particles = 0;
    int texts = 0;
};

class WorldRenderer {
public:
    static WorldLight& light();

    // Puts the world layer on the current display if it is not there yet.
    static void EnsureAttached();

    // The world layer itself: every screen camera into its rect of the context.
    static void DrawScreen(RenderContext& context);
    // One camera into a rectangle of the context (screen pixels), which is its pixel size.
    static void DrawCamera(const Camera& camera, RenderContext& context, const ScreenRect& dest);
    // The cameras that target a texture, into a rectangle of the context.
    static void DrawTexture(const RenderTexture& texture, RenderContext& context, const ScreenRect& dest);

    // Counts of the last DrawScreen / DrawCamera / DrawTexture.
    static const WorldFrameStats& lastStats();
};

}  // namespace engine
