/*
 * A layout group that overrides the four layout passes for a column and adds no state of its own.
 */
#pragma once
#include <string>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  std::string typeName() const override { return "VerticalLayoutGroup"; }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  // Passes this class as the owner type for the shared fields.
  static constexpr auto Fields() { return HorizontalOrVerticalFields<VerticalLayoutGroup>(); }
};

}  // namespace engine
