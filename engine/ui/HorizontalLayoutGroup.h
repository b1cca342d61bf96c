/*
 * Specialises the shared row-or-column group as a row; it adds no state, overrides the four layout
 * passes and reuses the base's field list under its own type.
 */
#pragma once
#include <string>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  std::string typeName() const override { return "HorizontalLayoutGroup"; }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  static constexpr auto Fields() { return HorizontalOrVerticalFields<HorizontalLayoutGroup>(); }
};

}  // namespace engine
