#pragma once
// A detail pop-up: an icon, a name and an explanation, closed by its return button.
#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ExplainPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> Explain;
  engine::Ref<engine::Button> RrturnBtn;

  // `icon` is a sprite path of the catalogue.
  void Init(const std::string& icon, const std::string& name, const std::string& explain);
  void ReturnBtnClick();

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ExplainPanel, Icon), SW_FIELD(ExplainPanel, Name), SW_FIELD(ExplainPanel, Explain),
                      SW_FIELD(ExplainPanel, RrturnBtn)};
  }

 protected:
  void Start() override;
};
