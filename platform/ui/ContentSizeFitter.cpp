/*
 * Sets the rectangle's size per axis from the minimum or preferred size its layout reports.
 * Changing a mode, enabling and disabling only mark the rectangle for rebuild; the size itself is
 * written in Fit, reached through the two SetLayout calls.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode v) {
    fit_[0] = v;
    SetDirty();
}
void ContentSizeFitter::SetVerticalFit(FitMode v) {
    fit_[1] = v;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::OnEnable() {
    EnsureRectTransform(gameObject());
    UISystem::Ensure();
    SetDirty();
}
void ContentSizeFitter::OnDisable() {
    SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt || fit_[axis] == FitMode::Unconstrained) return;
    const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                      : LayoutUtility::GetPreferredSize(rt, axis);
    // The axis index doubles as the enum value, so 0 must mean horizontal and 1 vertical here as
    // in fit_.
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace engine
