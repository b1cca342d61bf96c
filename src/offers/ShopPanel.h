#pragma once
// The shop window. Declared with what the game hub touches; the shop arrives with the offers'
// subsystem.
#include "core/SingleInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"

// The section the shop opens at.
enum class ShopProductType { Chest = 0, Diamonds = 1, Tickets = 2, Money = 4, Coin = 6 };

class ShopPanel : public SingleInstance<ShopPanel> {
 public:
  // The window's content; the draw-order keeper may move it elsewhere while the scene runs.
  engine::Ref<engine::GameObject> panel;

  // Not built yet: there are no daily counts to reset.
  static void ShopDailyRefresh() {}
  // Not built yet: the shop window arrives with the shop.
  void ShowShopPanel(ShopProductType /*shopProductType*/, bool /*forceOpen*/) {}

  static constexpr auto Fields() { return std::tuple{SW_FIELD(ShopPanel, panel)}; }
};
