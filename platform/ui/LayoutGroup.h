#pragma once
// Base of the layout groups, which size and place their active children (those not ignoring
// layout) inside their rectangle less the padding, aligned by childAlignment. Derived groups
// (the horizontal, vertical and grid groups, and the game's own) compute their sizes in the
// CalculateLayoutInput passes (calling this base's horizontal pass first, which collects the
// children) and place the children in the SetLayout passes with SetChildAlongAxis. Changing a
// property, enabling or disabling the group, or adding, removing, activating or reordering a
// child rebuilds the layout in the frame's layout phase. Owned by its object.
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiFields.h"

namespace engine {

class GameObject;
class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& value);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor value);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    int layoutPriority() const override { return 0; }

    // Asks for a layout rebuild of this group in the frame's layout phase.
    void SetDirty();
    // Whether the children changed since the last check (the UI system checks once a frame).
    bool ChildrenChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

    RectTransform* rectTransform() const;
    // The children laid out, as collected by the last horizontal input pass.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // Where content of this size (without padding) starts along the axis, after padding and
    // alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: left/centre/right for axis 0, upper/middle/lower for axis 1.
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the top-left corner and places it pos from the top-left inner corner
    // (down for axis 1), keeping or setting its size along the axis.
    void SetChildAlongAxis(RectTransform* child, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const;
    void SetChildAlongAxisWithScale(RectTransform* child, int axis, float pos, float scaleFactor) const;
    void SetChildAlongAxisWithScale(RectTransform* child, int axis, float pos, float size,
                                    float scaleFactor) const;

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    Vector2 totalMin_, totalPreferred_, totalFlexible_;
    std::vector<std::pair<const GameObject*, bool>> lastChildren_;

    UI_FIELDS(LayoutGroup)
};

}  // namespace engine
