/*
 * Each SetUIOrder call sorts the whole list again and renumbers all its live elements. With
 * weights 0 and 1 the shop window gets position 0 and the currency bar position 1.
 */
#include "ui/UIOrder.h"

#include <algorithm>

#include "core/Tavek.h"
#include "core/UIServices.h"
#include "engine/core/GameObject.h"

void UIOrder::Start() {
  UIServices& services = UIServices::Current();
  if (engine::Transform* bar = services.HudCurrencyBar()) SetUIOrder(bar, kCurrencyBarWeight);
  // A shop nobody has opened yet stays where it is.
  if (engine::GameObject* shop = services.ShopWindow()) SetUIOrder(shop->transform(), kShopWindowWeight);
}

void UIOrder::SetUIOrder(engine::Transform* tf, float weight) {
  if (!tf) return;
  uiList.emplace_back(tf, weight, static_cast<int>(uiList.size()));
  // The stable sort keeps elements of equal weight in the order they were registered.
  std::stable_sort(uiList.begin(), uiList.end(),
                   [](const UIOrderData& a, const UIOrderData& b) { return a.weight > b.weight; });
  tf->SetParent(transform(), true);
  for (size_t i = 0; i < uiList.size(); ++i)
    if (engine::Transform* element = uiList[i].tf.get()) Tavek::SetGameObjectChildOrder(element, static_cast<int>(i));
}
