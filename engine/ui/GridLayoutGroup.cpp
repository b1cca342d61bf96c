/*
 * Arranges children in a grid of equally sized cells. The two input passes report how much room
 * the grid wants, the horizontal layout pass gives the children their size, and the vertical one
 * works out columns and rows and positions them. The order matters: without a fixed row or column
 * count, the vertical input pass derives its rows from the width the rect has by then, so that
 * width must already be settled.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Division rounded up: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? 1 : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::SetStartCorner(Corner c) { SetLayoutField(startCorner_, c); }
void GridLayoutGroup::SetStartAxis(Axis a) { SetLayoutField(startAxis_, a); }
void GridLayoutGroup::SetCellSize(const Vector2& s) { SetLayoutField(cellSize_, s); }
void GridLayoutGroup::SetSpacing(const Vector2& s) { SetLayoutField(spacing_, s); }
void GridLayoutGroup::SetConstraint(Constraint c) { SetLayoutField(constraint_, c); }
// The count is used as a divisor and as a number of cells, so it is kept at 1 or more.
void GridLayoutGroup::SetConstraintCount(int n) { SetLayoutField(constraintCount_, std::max(1, n)); }

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(rectChildren_.size());
  int minColumns, preferredColumns;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count, constraintCount_);
  } else {
    // A flexible grid can shrink to one column and prefers a roughly square shape: 10 children
    // give ceil(3.16) = 4 columns.
    minColumns = 1;
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  const float pad = static_cast<float>(padding_.horizontal());
  // Each column brings a cell and a gap, and the gap after the last column is taken off again: 3
  // columns of 100 with spacing 10 need 330 - 10 = 320 plus padding.
  SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                        pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x,
                        -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(rectChildren_.size());
  int minRows;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = CeilDiv(count, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    const RectTransform* rt = rectTransform();
    const float width = rt ? rt->rect().width : 0.0f;
    // One spacing is added because the last column needs no gap after it, and 0.001 keeps an exact
    // fit from being lost to float rounding. Width 320 without padding, cells of 100 and spacing
    // 10 give 330.001 / 110, so 3 columns. A rect too narrow for one cell still gets one column.
    const int cellsX = std::max(1, static_cast<int>(std::floor(
                                       (width - static_cast<float>(padding_.horizontal()) + spacing_.x + 0.001f) /
                                       (cellSize_.x + spacing_.x))));
    minRows = CeilDiv(count, cellsX);
  }
  const float space = static_cast<float>(padding_.vertical()) +
                      (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
  // The column count is settled by now, so minimum and preferred height are the same.
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const int count = static_cast<int>(rectChildren_.size());
  if (axis == 0) {
    // Sizes only: positions come with the vertical pass, once every width is known.
    for (RectTransform* child : rectChildren_)
      child->SetLayoutValues({0, 1}, {0, 1}, child->anchoredPosition(), cellSize_);
    return;
  }
  const RectTransform* rt = rectTransform();
  if (!rt || count == 0) return;
  const float width = rt->rect().width, height = rt->rect().height;
  int cellsX = 1, cellsY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellsX = constraintCount_;
    if (count > cellsX) cellsY = CeilDiv(count, cellsX);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellsY = constraintCount_;
    if (count > cellsY) cellsX = CeilDiv(count, cellsY);
  } else {
    cellsX = cellSize_.x + spacing_.x <= 0
                 ? INT_MAX
                 : std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding_.horizontal()) +
                                                            spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
    cellsY = cellSize_.y + spacing_.y <= 0
                 ? INT_MAX
                 : std::max(1, static_cast<int>(std::floor((height - static_cast<float>(padding_.vertical()) +
                                                            spacing_.y + 0.001f) / (cellSize_.y + spacing_.y))));
  }
  // The corner's value is split in two: an odd value mirrors the columns, and 2 or more mirrors
  // the rows.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  int perMainAxis, actualX, actualY;
  if (startAxis_ == Axis::Horizontal) {
    perMainAxis = cellsX;
    // The grid is cut down to the cells in use, so the start offsets are worked out for the
    // occupied block: room for 5 columns with 3 children counts as 3.
    actualX = std::clamp(cellsX, 1, count);
    actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
  } else {
    perMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, count);
    actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
  }
  const Vector2 required(static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                         static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
  // Has to follow the clamping above, as each offset depends on the size of the occupied block.
  const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  for (int i = 0; i < count; ++i) {
    int x, y;
    if (startAxis_ == Axis::Horizontal) {
      // With 3 cells per line, child 5 goes to column 2, row 1 here; along the vertical axis it
      // goes to column 1, row 2.
      x = i % perMainAxis;
      y = i / perMainAxis;
    } else {
      x = i / perMainAxis;
      y = i % perMainAxis;
    }
    // Mirrors within the occupied columns: with 3 of them, column 0 becomes column 2. A line that
    // isn't full therefore leaves its gap at the opposite side.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    RectTransform* child = rectChildren_[static_cast<size_t>(i)];
    Vector2 ap;
    ap.x = start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x) + cellSize_.x * child->pivot().x;
    // Offsets count down from the top while anchored y grows upward, hence the minus signs. The
    // pivot term moves from the cell's top edge to the child's pivot: start 0, row 1, height 100,
    // spacing 10 and pivot 0.5 give -110 - 50 = -160.
    ap.y = -(start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y)) - cellSize_.y * (1.0f - child->pivot().y);
    child->SetLayoutValues({0, 1}, {0, 1}, ap, cellSize_);
  }
}

void GridLayoutGroup::OnAfterRead() {
  // Reading can fill the field without going through SetConstraintCount, so the lower limit is
  // applied again before any layout uses it.
  constraintCount_ = std::max(1, constraintCount_);
  SetLayoutDirty();
}

}  // namespace engine
