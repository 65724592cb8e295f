/*
 * Lays children out in a grid of equal cells. The calculate methods report the size the grid
 * needs, and the set methods then place the children: the horizontal pass only sizes them, the
 * vertical pass computes every position. A fixed column or row count settles one dimension and the
 * child count gives the other; otherwise the grid's own rectangle decides how many cells fit.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::SetStartCorner(Corner v) {
    startCorner_ = v;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis v) {
    startAxis_ = v;
    SetDirty();
}
void GridLayoutGroup::SetCellSize(Vector2 v) {
    cellSize_ = v;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 v) {
    spacing_ = v;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint v) {
    constraint_ = v;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int v) {
    // The count is used as a divisor and as a modulus below, so it must not be 0.
    constraintCount_ = std::max(1, v);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Rounds up to whole columns: 7 children in 3 rows give 2.333 and so 3 columns. The 0.001
        // stops float error from turning an exact 2 into 3.
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(n / static_cast<float>(constraintCount_) - 0.001f));
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children give a root of 3.16 and so 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float pad = static_cast<float>(padding().horizontal());
    // Each column is counted with its gap, then the surplus last gap is taken off. Cells of 100, a
    // gap of 10, padding of 20 and 3 columns give 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount_) - 0.001f));
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // Reads the actual width, so the horizontal layout must already be applied or the row
        // count is based on an old width.
        const float width = rectTransform()->rect().width;
        // One gap is added to the width because the last cell needs none. With cells of 100, a gap
        // of 10 and padding of 20, a width of 340 gives 330.001 / 110 and so 3 columns; the 0.001
        // keeps an exact fit from losing one.
        const int cellCountX =
            std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) /
                                                    (cellSize_.x + spacing_.x))));
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(cellCountX)));
    }
    const float space =
        static_cast<float>(padding().vertical()) + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}
void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& kids = rectChildren();
    const int n = static_cast<int>(kids.size());
    if (axis == 0) {
        // Sizes only; positions wait for the vertical pass, when both axes are known.
        for (RectTransform* c : kids) {
            c->SetPlacement(Vector2::up, Vector2::up, c->anchoredPosition(), cellSize_);
        }
        return;
    }
    const Rect r = rectTransform()->rect();
    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        auto fit = [](float size, int pad, float cell, float gap) {
            // Cells that take up no room fit without limit. The count is clamped to the number of
            // children further down.
            if (cell + gap <= 0) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((size - pad + gap + 0.001f) / (cell + gap))));
        };
        cellCountX = fit(r.width, padding().horizontal(), cellSize_.x, spacing_.x);
        cellCountY = fit(r.height, padding().vertical(), cellSize_.y, spacing_.y);
    }
    // The corner's number holds two choices: an odd value fills from the opposite side in x, and 2
    // or more does so in y, so 3 mirrors both.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only the cells in use, so alignment moves the occupied block and not the empty
        // space: 2 children where 5 columns fit give actualX = 2. The inner max keeps the upper
        // bound at 1 or more when there are no children.
        actualX = std::clamp(cellCountX, 1, std::max(1, n));
        actualY =
            std::clamp(cellCountY, 1,
                       std::max(1, static_cast<int>(std::ceil(n / static_cast<float>(cellsPerMainAxis)))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, n));
        actualX =
            std::clamp(cellCountX, 1,
                       std::max(1, static_cast<int>(std::ceil(n / static_cast<float>(cellsPerMainAxis)))));
    }
    const Vector2 required(actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                           actualY * cellSize_.y + (actualY - 1) * spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int x, y;
        // The main axis takes the remainder and the other the quotient. With 3 cells per line,
        // child 7 lands at x = 1, y = 2 when rows fill first, and at x = 2, y = 1 when columns do.
        if (startAxis_ == Axis::Horizontal) {
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrors within the used cells, so with 3 columns in use the first child moves from x = 0
        // to x = 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(kids[i], 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
        SetChildAlongAxis(kids[i], 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
    }
}

}  // namespace engine
