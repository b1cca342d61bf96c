#pragma once
// One timed boost offer (service speed, customer flow, cost cut). Declared with its tag and its
// daily counter; the boost itself arrives with the offers' subsystem.
#include <string>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "offers/ADSTag.h"

class AdsEfficient : public engine::Behaviour {
 public:
  ADSTag Ads_tag = ADSTag::Ads_SpeedFast;

  // Boost offers of this tag taken today, shared by both worlds.
  std::string AdsNumberString() const { return ADSTagName(Ads_tag) + "_Efficient_AdsNumber"; }
  // The day change: no boost of this tag taken today.
  void RefreshAdsNumber();

  static constexpr auto Fields() { return std::tuple{SW_FIELD(AdsEfficient, Ads_tag)}; }
};
SW_COMPONENT(AdsEfficient);
