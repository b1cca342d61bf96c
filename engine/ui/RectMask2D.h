#pragma once
#include <string>
#include <tuple>

#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips drawing and pointer hits of everything below it to its rectangle, without a graphic.
class RectMask2D : public UIBehaviour {
 public:
  std::string typeName() const override { return "RectMask2D"; }
  static constexpr auto Fields() { return std::tuple{}; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
