#pragma once
// The HUD's reward bursts for money, diamonds and coins: each call shows a copy of the
// authored burst for 3 seconds of game time, so quick calls overlap. The look of a burst
// (icons, particles, animation) is authored in its template child.
#include <tuple>

#include "core/SingleInstance.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

class UIEffect : public SingleInstance<UIEffect> {
 public:
  static constexpr float kBurstSeconds = 3;

  engine::Ref<engine::GameObject> money;    // child "Money"
  engine::Ref<engine::GameObject> diamond;  // child "Diamond"
  engine::Ref<engine::GameObject> coin;     // child "Coin"

  void ShowMoney() { Burst(money.get()); }
  void ShowDiamond() { Burst(diamond.get()); }
  void ShowCoin() { Burst(coin.get()); }

  static constexpr auto Calls() {
    return std::tuple{SW_CALL(UIEffect, ShowMoney), SW_CALL(UIEffect, ShowDiamond), SW_CALL(UIEffect, ShowCoin)};
  }

 protected:
  void Awake() override;

 private:
  // The copy, or null without a template.
  engine::GameObject* Burst(engine::GameObject* tmpl);
};
