#pragma once
// One timed boost offer (service speed, customer flow, cost cut). Declared with its daily
// counter; the boost itself arrives with the offers' subsystem.
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "offers/AdsItems.h"

class AdsEfficient : public AdsItems {
 public:
  std::string AdsNumberString() const override { return ADSTagName(Ads_tag) + "_Efficient_AdsNumber"; }
};
