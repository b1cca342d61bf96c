/*
 * Holds the settings of a grid of equally sized cells and plugs it into the layout rebuild. The
 * base class supplies the child list, padding and alignment, while this class adds where filling
 * starts, which way it runs and how the column or row count is chosen. Within a rebuild the
 * horizontal passes finish before the vertical ones, and on either axis sizes are reported before
 * children are placed.
 */
#pragma once
#include <string>
#include <tuple>

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a grid of equal cells, filled along startAxis from startCorner. The number of
// columns (or rows) is fixed by the constraint, or else as many as fit.
class GridLayoutGroup : public LayoutGroup {
 public:
  // Bit 0 of the value is the right side and bit 1 the lower side, so LowerRight is 1 + 2 = 3.
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  std::string typeName() const override { return "GridLayoutGroup"; }

  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner c);
  Axis startAxis() const { return startAxis_; }
  void SetStartAxis(Axis a);
  const Vector2& cellSize() const { return cellSize_; }
  void SetCellSize(const Vector2& s);
  const Vector2& spacing() const { return spacing_; }
  void SetSpacing(const Vector2& s);
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint c);
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int n);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  // Hides the non-virtual LayoutGroup::OnAfterRead, so which of the two runs depends on the static
  // type it is called through.
  void OnAfterRead();
  static constexpr auto Fields() {
    return std::tuple_cat(LayoutGroupFields<GridLayoutGroup>(),
                          std::tuple{SW_UI_FIELD(GridLayoutGroup, "startCorner", startCorner_),
                                     SW_UI_FIELD(GridLayoutGroup, "startAxis", startAxis_),
                                     SW_UI_FIELD(GridLayoutGroup, "cellSize", cellSize_),
                                     SW_UI_FIELD(GridLayoutGroup, "spacing", spacing_),
                                     SW_UI_FIELD(GridLayoutGroup, "constraint", constraint_),
                                     SW_UI_FIELD(GridLayoutGroup, "constraintCount", constraintCount_)});
  }

 private:
  void SetCellsAlongAxis(int axis);

  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Vector2 cellSize_{100, 100};
  Vector2 spacing_{0, 0};
  Constraint constraint_ = Constraint::Flexible;
  // Counts columns under FixedColumnCount and rows under FixedRowCount.
  int constraintCount_ = 2;
};

}  // namespace engine
