#pragma once
// The seven-day login panel. Declared with the calls of the HUD; the panel arrives with the
// daily login.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class DailyLogin : public engine::Behaviour {
 public:
  // Not built yet: the week's rewards arrive with the daily login.
  void InitDailyLogin() {}
  // Not built yet: nothing shows.
  void ShowPanel() {}
};
