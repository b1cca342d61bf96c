#pragma once
// Sizes its image a little beyond the screen, so a backdrop covers it on any shape of display.
#include <tuple>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class MaskCover : public engine::Behaviour {
 public:
  float coverRate = 1.1f;  // of the screen's width and height

  static constexpr auto Fields() { return std::tuple{SW_FIELD(MaskCover, coverRate)}; }

 protected:
  void Start() override;
};
