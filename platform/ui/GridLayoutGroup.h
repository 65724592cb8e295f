#pragma once
// Children in a grid of equal cells (cellSize, spacing), filled row by row or column by column
// from a chosen corner; the number of columns follows from the width, or is fixed by a column or
// row count constraint. The whole grid is aligned by childAlignment. Owned by its object.
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiFields.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner value);
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis value);
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 value);
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 value);
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint value);
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;

    UI_FIELDS(GridLayoutGroup)
};

}  // namespace engine
