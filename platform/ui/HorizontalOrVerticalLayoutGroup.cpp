/*
 * Measures and places children in a row or a column with one shared algorithm, steered by an axis
 * index (0 horizontal, 1 vertical) and the isVertical flag. The calculate step combines the
 * children's sizes into minimum, preferred and flexible totals, which the set step reads back to
 * divide the group's real size. So on an axis the calculate step has to run before the set step,
 * and the horizontal calculation before the vertical one, because it gathers the child list that
 * both axes use. The setters change these inputs and mark the layout for rebuilding.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float v) {
    spacing_ = v;
    SetDirty();
}
// Index 0 of the paired flag arrays is the width and index 1 the height, so the axis number picks
// the flag directly.
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool v) {
    forceExpand_[0] = v;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool v) {
    forceExpand_[1] = v;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool v) {
    control_[0] = v;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool v) {
    control_[1] = v;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildScaleWidth(bool v) {
    scale_[0] = v;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildScaleHeight(bool v) {
    scale_[1] = v;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool v) {
    reverse_ = v;
    SetDirty();
}

// A child whose size is not controlled reports its current sizeDelta as both minimum and
// preferred, so it can't shrink. Force expand lifts the flexible size to at least 1 and keeps a
// larger one: 0 becomes 1, 3 stays 3.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    if (!control_[axis]) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        LayoutUtility::GetSizes(child, axis, min, preferred, flexible);
    }
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding =
        static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when measuring across the row or column: axis 1 of a horizontal group, axis 0 of a
    // vertical one. Sizes then combine by maximum, otherwise by sum.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& kids = rectChildren();
    for (RectTransform* child : kids) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        if (scale_[axis]) {
            const float s = child->localScale()[axis];
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds spacing after each child, so one has to come off: three children of 50 with
    // spacing 10 and padding 20 give 20 + 180 - 10 = 190. An empty group added none and keeps just
    // its padding.
    if (!alongOtherAxis && !kids.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps the range from minimum to preferred from turning negative, since SetChildrenAlongAxis
    // divides by it.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform()->rect().size()[axis];
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const float alignment = GetAlignmentOnAxis(axis);
    const auto& kids = rectChildren();
    const int count = static_cast<int>(kids.size());
    // Reversal changes only the order of placement. The totals are sums and maxima, so they hold
    // for both directions.
    auto child = [&](int i) { return kids[reverse_ ? count - 1 - i : i]; };

    if (alongOtherAxis) {
        const float inner =
            size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
        for (int i = 0; i < count; ++i) {
            RectTransform* c = child(i);
            float min, preferred, flexible;
            GetChildSizes(c, axis, min, preferred, flexible);
            const float scale = scale_[axis] ? c->localScale()[axis] : 1.0f;
            // The upper bound is raised to min because std::clamp needs its bounds in order. With
            // size 200, padding 20 and a child of minimum 50 and preferred 80, inner is 180: the
            // child gets 80, or 180 when flexible. A minimum of 250 would win and overflow the
            // group.
            const float required =
                std::clamp(inner, min, flexible > 0 ? std::max(size, min) : std::max(preferred, min));
            const float start = GetStartOffset(axis, required * scale);
            if (control_[axis]) {
                SetChildAlongAxisWithScale(c, axis, start, required, scale);
            } else {
                // The child keeps its size and is aligned within its slot: 80 wide in a slot of
                // 180 with alignment 0.5, it moves 50 further.
                const float offsetInCell = (required - c->sizeDelta()[axis]) * alignment;
                SetChildAlongAxisWithScale(c, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With nothing to grow, the children are aligned as one block. Padding comes off the total
        // because GetStartOffset adds it again.
        if (GetTotalFlexibleSize(axis) == 0) {
            pos = GetStartOffset(
                axis, GetTotalPreferredSize(axis) -
                          static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical()));
        } else if (GetTotalFlexibleSize(axis) > 0) {
            // Space per unit of flexibility: a surplus of 110 over a total of 2 gives 55 to a
            // child with flexible 1.
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0;
    // Equal totals would divide by zero. Size 150 between minimum 100 and preferred 200 gives 0.5,
    // so children get the size halfway through their own range; below the minimum total it stays 0
    // and they overflow.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (int i = 0; i < count; ++i) {
        RectTransform* c = child(i);
        float min, preferred, flexible;
        GetChildSizes(c, axis, min, preferred, flexible);
        const float scale = scale_[axis] ? c->localScale()[axis] : 1.0f;
        float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp);
        childSize += flexible * flexibleMultiplier;
        if (control_[axis]) {
            SetChildAlongAxisWithScale(c, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - c->sizeDelta()[axis]) * alignment;
            SetChildAlongAxisWithScale(c, axis, pos + offsetInCell, scale);
        }
        // childSize is unscaled, while the totals counted scaled sizes, so the step must include
        // the scale for the children to fill the space that was measured.
        pos += childSize * scale + spacing_;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must come first: it rebuilds the child list that CalcAlongAxis and the later passes walk
    // through.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}
void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, true);
}
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

}  // namespace engine
