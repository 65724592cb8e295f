/*
 * Turns screen points into points on a rectangle's plane by meeting a ray along +z with that
 * plane, and measures rectangles by folding their corners into one box. The two point conversions
 * solve the same intersection, one in world space against the plane's normal, the other in local
 * space where the plane is z = 0. The containment test builds on the local conversion, while the
 * bounds come from a recursive walk down the game object tree. Nothing is remembered between
 * calls.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Vector3& worldPoint) {
    // worldPoint is written only when the result is true, so callers must check the result before
    // reading it.
    if (!rect) return false;
    // The screen looks along +z at the plane z = 0; the ray runs through the screen point.
    const Vector3 normal = rect->rotation() * Vector3::back;
    const Vector3 onPlane = rect->position();
    const Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
    const Vector3 direction = Vector3::forward;
    const float denom = Vector3::Dot(direction, normal);
    // Ray and normal at right angles mean the plane is seen edge-on; dividing by such a small
    // value would send the point towards infinity.
    if (std::fabs(denom) < 1e-6f) return false;
    // For a rectangle facing the screen at z = 5 the normal is (0, 0, -1): the numerator is -5,
    // denom is -1, and t is 5.
    const float t = Vector3::Dot(onPlane - origin, normal) / denom;
    worldPoint = origin + direction * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    if (!rect) return false;
    // The ray through the screen point, taken into the rectangle's space, meets its plane z = 0.
    const Matrix4x4 toLocal = rect->worldToLocalMatrix();
    const Vector3 origin = toLocal.MultiplyPoint3x4(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    const Vector3 direction = toLocal.MultiplyVector(Vector3::forward);
    if (std::fabs(direction.z) < 1e-6f) return false;
    // Solves origin.z + t * direction.z = 0. The direction is left unnormalised because a scaled
    // transform changes both terms alike: origin.z = -6 and direction.z = 2 give t = 3.
    const float t = -origin.z / direction.z;
    localPoint = Vector2(origin.x + direction.x * t, origin.y + direction.y * t);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    // Both edges count, so a touch on the border of a full-screen panel is not lost.
    const Rect r = rect->rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

namespace {

// Grows the box mn..mx, which means nothing until any is true. An inactive object ends the walk
// for its whole subtree, whereas an active one with a plain transform adds no corners but still
// has its children visited.
void Encapsulate(const GameObject* g, const Matrix4x4& toRoot, bool& any, Vector3& mn, Vector3& mx) {
    if (!g->activeInHierarchy()) return;
    if (auto* rt = dynamic_cast<const RectTransform*>(g->transform())) {
        const Matrix4x4 m = toRoot * rt->localToWorldMatrix();
        for (const Vector3& c : rt->GetLocalCorners()) {
            const Vector3 p = m.MultiplyPoint3x4(c);
            // The first corner replaces the box instead of joining it. Otherwise the initial value
            // would count as a point: corners from x = 200 to 300 could give a box starting at 0.
            mn = any ? Vector3::Min(mn, p) : p;
            mx = any ? Vector3::Max(mx, p) : p;
            any = true;
        }
    }
    for (auto& child : g->children()) Encapsulate(child.get(), toRoot, any, mn, mx);
}

}  // namespace

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform* root,
                                                                  const Transform* child) {
    if (!root || !child || !child->gameObject()) return Bounds();
    bool any = false;
    Vector3 mn, mx;
    Encapsulate(child->gameObject(), root->worldToLocalMatrix(), any, mn, mx);
    // Reached when no active rectangle was found, so the unset corners never get into the result.
    if (!any) return Bounds();
    Bounds b;
    b.SetMinMax(mn, mx);
    return b;
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform* trans) {
    return CalculateRelativeRectTransformBounds(trans, trans);
}

}  // namespace engine
