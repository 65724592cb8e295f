/*
 * Common base of the layout groups: it gathers the children that take part, keeps the measured
 * totals per axis and turns positions into anchored placements. A derived group calls
 * CalculateLayoutInputHorizontal first to refresh the child list, stores its totals with
 * SetLayoutInputForAxis and later places children through the SetChildAlongAxis family. Changes to
 * the settings mark the layout for rebuilding, and ChildrenChanged detects changes in the
 * hierarchy by comparing with a snapshot.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutParts.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void LayoutGroup::OnEnable() {
    EnsureRectTransform(gameObject());
    UISystem::Ensure();
    UISystem::RegisterLayoutGroup(this);
    // Drops the snapshot from an earlier enabled period, so a group with children reports a change
    // at the next check.
    lastChildren_.clear();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    UISystem::UnregisterLayoutGroup(this);
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::SetPadding(const RectOffset& value) {
    if (value == padding_) return;
    padding_ = value;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    if (value == childAlignment_) return;
    childAlignment_ = value;
    SetDirty();
}

// Detects children added, removed, reordered or switched on or off. The snapshot is renewed on a
// change, so each one is reported once; its pointers are only compared here, not followed.
bool LayoutGroup::ChildrenChanged() {
    const GameObject* go = gameObject();
    if (!go) return false;
    const auto& kids = go->children();
    bool changed = kids.size() != lastChildren_.size();
    if (!changed) {
        for (std::size_t i = 0; i < kids.size(); ++i)
            if (lastChildren_[i].first != kids[i].get() || lastChildren_[i].second != kids[i]->activeSelf()) {
                changed = true;
                break;
            }
    }
    if (!changed) return false;
    lastChildren_.clear();
    for (auto& k : kids) lastChildren_.emplace_back(k.get(), k->activeSelf());
    return true;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    const GameObject* go = gameObject();
    if (!go) return;
    for (auto& child : go->children()) {
        // Inactive or destroyed children, those without a RectTransform and those marked as
        // ignored take no space, as they never enter the list.
        if (!child->activeInHierarchy() || child->IsDestroyed()) continue;
        auto* rt = dynamic_cast<RectTransform*>(child->transform());
        if (!rt) continue;
        const bool ignored = LayoutPartsOf(child.get()).ignored;
        if (!ignored) rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment_) : VerticalFraction(childAlignment_);
}

// Offset from the left or top edge at which content of the given size starts. With size 400,
// padding 20 on both sides, content 160 and alignment 0.5, the surplus is 200 and the start 20 +
// 100 = 120. Content that is too large makes the surplus negative and moves the start back.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rectTransform()->rect().size()[axis];
    const float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
    SetChildAlongAxisWithScale(child, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    SetChildAlongAxisWithScale(child, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* child, int axis, float pos,
                                             float scaleFactor) const {
    // Passing on the child's own sizeDelta moves it without resizing it.
    SetChildAlongAxisWithScale(child, axis, pos, child->sizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* child, int axis, float pos, float size,
                                             float scaleFactor) const {
    if (!child) return;
    Vector2 sd = child->sizeDelta();
    // Only this axis changes; the other keeps its values, so the horizontal and vertical passes
    // don't undo each other.
    sd[axis] = size;
    Vector2 ap = child->anchoredPosition();
    const float pivot = child->pivot()[axis];
    // Turns an edge distance into a pivot position. The vertical axis points up from the top-left
    // anchor, hence the minus signs: pos 10, size 40, pivot 0.5 and scale 1 give 30 horizontally
    // and -30 vertically.
    ap[axis] = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor;
    // Both anchors go to the parent's top-left corner, so sizeDelta is the child's actual size.
    child->SetPlacement(Vector2::up, Vector2::up, ap, sd);
}

}  // namespace engine
