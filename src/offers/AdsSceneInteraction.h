#pragma once
// One scene offer (a plane with money, diamonds or coins, or the VIP hearse). Declared with its
// tag, its daily counter and the call a tap makes; the offer itself arrives with the offers'
// subsystem.
#include <string>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "offers/ADSTag.h"

class AdsSceneInteraction : public engine::Behaviour {
 public:
  ADSTag Ads_tag = ADSTag::Ads_ASumOfMoney;

  // Scene offers of this tag taken today, shared by both worlds.
  std::string AdsNumberString() const { return ADSTagName(Ads_tag) + "_SceneInteraction_AdsNumber"; }
  // The day change: no offer of this tag taken today.
  void RefreshAdsNumber();
  // Not built yet: no panel opens.
  void PanelShow() {}

  static constexpr auto Fields() { return std::tuple{SW_FIELD(AdsSceneInteraction, Ads_tag)}; }
};
SW_COMPONENT(AdsSceneInteraction);
