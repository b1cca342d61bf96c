#pragma once
// The result screen with its retry button.
#include <tuple>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"

class ResultUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> retryButton;
  engine::Ref<engine::Button> continueButton;  // no behaviour of its own

  void ShowResult();
  // The tap sound, then the level again.
  void Retry();

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ResultUI, retryButton), SW_FIELD(ResultUI, continueButton)};
  }

 protected:
  void Start() override;
};
