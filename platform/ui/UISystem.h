#pragma once
// The UI's frame work and its view for the renderer and the hit test. Attaches itself to the
// running Application when the first canvas or graphic is enabled: in Phase::Input (its slot
// comes after the input service's) it routes pointers through the EventSystem; in Phase::Layout
// it drives the root canvases to the screen, rebuilds the layouts marked dirty (and groups whose
// children changed), then the graphics marked dirty.
//
// BuildDrawList is what the renderer draws, back to front: canvases by sorting order (a nested
// canvas with overrideSorting sorts on its own), and within a canvas its graphics in tree order.
// Each item carries the final colour (colour x tint x canvas groups' alpha), the clip rectangle
// of the masks above it (screen pixels), and whether it is visible. Hit tests walk the same list
// front to back.
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"
#include "platform/ui/RaycastResult.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class LayoutGroup;
class RectTransform;

struct UIDrawItem {
    Graphic* graphic = nullptr;  // valid until the UI tree changes
    Canvas* canvas = nullptr;    // the canvas whose order it is drawn in
    Color color;                 // the graphic's colour x tint x the canvas groups' alpha
    Color tint;                  // tint x the groups' alpha, for texts' runs and mesh vertices
    bool visible = true;         // false for a mask's hidden graphic
    bool clipped = false;
    Rect clipRect;  // screen pixels, when clipped
    int sortingOrder = 0;
    bool blocksRaycasts = true;  // the canvas groups above let touches reach it
    Matrix4x4 localToWorld;      // the graphic's object to the screen (world space is screen pixels)
};

class UISystem {
public:
    static void Ensure();
    // The Phase::Layout work (Canvas::ForceUpdateCanvases runs it on demand).
    static void Update();

    static std::vector<UIDrawItem> BuildDrawList();
    // The raycast targets under the screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // Only the topmost target (invalid when nothing is hit): what a press goes to.
    static RaycastResult RaycastTopmost(Vector2 screenPoint);
    // Enabled root canvases in drawing order.
    static std::vector<Canvas*> RootCanvases();

    // Registrations and dirty marks, made by the UI components themselves.
    static void RegisterCanvas(Canvas* canvas);
    static void UnregisterCanvas(Canvas* canvas);
    static void RegisterLayoutGroup(LayoutGroup* group);
    static void UnregisterLayoutGroup(LayoutGroup* group);
    static void QueueLayoutRebuild(RectTransform* layoutRoot);
    static void QueueGraphicRebuild(Graphic* graphic);
    static void RectSizeChanged(RectTransform* rect);
    // The UI components of an object that are enabled and active (graphics, canvas groups, masks,
    // canvases), noted by their enable and disable hooks, so that the walks ask no object for
    // its components.
    static void NoteEnabled(Component* component, bool enabled);
    // The enabled canvas groups on an active object (none: nullptr).
    static const std::vector<CanvasGroup*>* GroupsOn(const GameObject* object);
};

}  // namespace engine
