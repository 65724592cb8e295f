#pragma once
// The shared rules of the horizontal and vertical groups: children in a row (or column) with
// spacing between them; along the row each child gets its preferred size (between minimum and
// preferred when space is short), and leftover space goes to flexible children (every child
// counts as flexible with childForceExpand); across the row a child fills the inner size when
// flexible, else takes its preferred size, aligned. Without childControl the group only places
// the children and keeps their sizes.
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiFields.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float value);
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool value);
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool value);
    bool childControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool value);
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool value);
    bool childScaleWidth() const { return scale_[0]; }
    void SetChildScaleWidth(bool value);
    bool childScaleHeight() const { return scale_[1]; }
    void SetChildScaleHeight(bool value);
    bool reverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool value);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;

    float spacing_ = 0;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
    bool scale_[2] = {false, false};
    bool reverse_ = false;

    UI_FIELDS(HorizontalOrVerticalLayoutGroup)
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    UI_FIELDS(HorizontalLayoutGroup)
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    UI_FIELDS(VerticalLayoutGroup)
};

}  // namespace engine
