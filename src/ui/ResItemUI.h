#pragma once
#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "ui/Icons.h"

// One line of a resource icon and a text (renovation and star-reward panels).
class ResItemUI : public engine::Behaviour {
 public:
  engine::Ref<Icons> icons;
  engine::Ref<engine::Text> tipText;

  void ShowResItem(ResourcesType type, const std::string& tipStr);

  static constexpr auto Fields() { return std::tuple{SW_FIELD(ResItemUI, icons), SW_FIELD(ResItemUI, tipText)}; }
};
