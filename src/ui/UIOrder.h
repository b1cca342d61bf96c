#pragma once
// Keeps the draw order of UI roots that live on different branches: when the scene starts it
// takes the HUD's currency bar and the shop window under itself and orders them by weight, so
// that the currency bar is drawn over the shop window.
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/UIOrderData.h"

class UIOrder : public engine::Behaviour {
 public:
  static constexpr float kCurrencyBarWeight = 0;
  static constexpr float kShopWindowWeight = 1;

  std::vector<UIOrderData> uiList;

  // Moves `tf` under this keeper and re-orders every registered element: higher weight first.
  void SetUIOrder(engine::Transform* tf, float weight);

 protected:
  void Start() override;
};
