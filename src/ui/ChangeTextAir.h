#pragma once
// An authoring tool that gives every label below its element one font.
#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class ChangeTextAir : public engine::Behaviour {
 public:
  std::string font;  // a font family

  // Every label among the descendants, the element's own excluded.
  void ChangeText();

  static constexpr auto Fields() { return std::tuple{SW_FIELD(ChangeTextAir, font)}; }
  static constexpr auto Calls() { return std::tuple{SW_CALL(ChangeTextAir, ChangeText)}; }
};
