#pragma once
// A radio group of buttons that swap their pictures: the clicked one shows its pressed sprite,
// all others their resting one.
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"

class ButtonSwitch : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Button>> buttons;

  void ClickButton(engine::Button* button);

  static constexpr auto Fields() { return std::tuple{SW_FIELD(ButtonSwitch, buttons)}; }

 protected:
  void Start() override;
};
