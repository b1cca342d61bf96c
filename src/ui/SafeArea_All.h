#pragma once
// Keeps the HUD clear of the screen's cut-out: the whole vertical inset is taken off the top,
// and the object "Safe_Image" at the top of the hierarchy fills it.
#include <tuple>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Rect.h"

class SafeArea_All : public engine::Behaviour {
 public:
  engine::Rect safeArea;
  float safeAreaHeight = 0;  // pixels

  static constexpr auto Fields() { return std::tuple{}; }

 protected:
  void Awake() override;
};
