#pragma once
// Conversions between screen points and rect transforms, as game code and widgets need them
// (drags in a scroll view, a tutorial hole that follows a control, a pinned row clamped between
// two rectangles). Screen points are pixels, origin bottom-left, y up; screen-space canvases
// have their world space in screen pixels, so no camera is involved.
#include "platform/math/Bounds.h"
#include "platform/math/Vector.h"

namespace engine {

class RectTransform;
class Transform;

class RectTransformUtility {
public:
    // The point in the rectangle's local space under the screen point (on the rectangle's plane);
    // false when the rectangle is edge-on to the screen or there is no rectangle.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   Vector2& localPoint);
    // The point on the rectangle's plane, in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(const Vector3& worldPoint) { return worldPoint.xy(); }
    // The box around child's rectangle and every active rectangle below it, in root's local space.
    static Bounds CalculateRelativeRectTransformBounds(const Transform* root, const Transform* child);
    static Bounds CalculateRelativeRectTransformBounds(const Transform* trans);
};

}  // namespace engine
