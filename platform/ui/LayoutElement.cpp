/*
 * Stores layout values set by hand and marks the object's layout for rebuilding whenever one is
 * set or the component is switched on or off.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace engine {

void LayoutElement::SetDirty() {
    // An object whose transform is not a RectTransform gives null here and nothing is marked.
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutElement::OnEnable() {
    UISystem::Ensure();
    SetDirty();
}
void LayoutElement::OnDisable() {
    // Switching off also changes the layout, since sizes computed with these overrides are out of
    // date.
    SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool v) {
    ignoreLayout_ = v;
    SetDirty();
}
void LayoutElement::SetMinWidth(float v) {
    minWidth_ = v;
    SetDirty();
}
void LayoutElement::SetMinHeight(float v) {
    minHeight_ = v;
    SetDirty();
}
void LayoutElement::SetPreferredWidth(float v) {
    preferredWidth_ = v;
    SetDirty();
}
void LayoutElement::SetPreferredHeight(float v) {
    preferredHeight_ = v;
    SetDirty();
}
void LayoutElement::SetFlexibleWidth(float v) {
    flexibleWidth_ = v;
    SetDirty();
}
void LayoutElement::SetFlexibleHeight(float v) {
    flexibleHeight_ = v;
    SetDirty();
}
void LayoutElement::SetLayoutPriority(int v) {
    layoutPriority_ = v;
    SetDirty();
}

}  // namespace engine
