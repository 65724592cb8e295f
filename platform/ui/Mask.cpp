/*
 * Tells the UISystem when either kind of mask is switched on or off, and answers hit tests by
 * whether the point falls in the mask's rectangle. A mask that is not in force accepts the point,
 * so it takes no touches away from what lies below it.
 */
#include "platform/ui/Mask.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UISystem.h"

namespace engine {

void Mask::OnEnable() {
    UISystem::NoteEnabled(this, true);
}
void Mask::OnDisable() {
    UISystem::NoteEnabled(this, false);
}
void RectMask2D::OnEnable() {
    UISystem::NoteEnabled(this, true);
}
void RectMask2D::OnDisable() {
    UISystem::NoteEnabled(this, false);
}

bool Mask::MaskEnabled() const {
    auto* g = GetComponent<Graphic>();
    // The graphic's own flag suffices here, as it shares the object whose activity the first test
    // covers.
    return isActiveAndEnabled() && g && g->enabled();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint) const {
    if (!MaskEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(dynamic_cast<RectTransform*>(transform()),
                                                              screenPoint);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint) const {
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(dynamic_cast<RectTransform*>(transform()),
                                                              screenPoint);
}

}  // namespace engine
