#pragma once
// The base of every offer: which offer it is and its count of uses today, kept in a preference
// shared by both worlds. The offers' timers and panels arrive with the offers' subsystem.
#include <string>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "offers/ADSTag.h"

class AdsItems : public engine::Behaviour {
 public:
  ADSTag Ads_tag = ADSTag::Ads_ASumOfMoney;

  // The preference that counts the offers of this tag taken today.
  virtual std::string AdsNumberString() const = 0;
  // The day change: none taken today.
  void RefreshAdsNumber();

  // The reward gate's placement of an offer; empty for a tag outside the list.
  static std::string AdsManageStr(ADSTag tag);

  static constexpr auto Fields() { return std::tuple{SW_FIELD(AdsItems, Ads_tag)}; }
};
