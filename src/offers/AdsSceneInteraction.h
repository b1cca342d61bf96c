#pragma once
// One scene offer (a plane with money, diamonds or coins, or the VIP hearse). Declared with its
// daily counter and the call a tap makes; the offer itself arrives with the offers' subsystem.
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "offers/AdsItems.h"

class AdsSceneInteraction : public AdsItems {
 public:
  std::string AdsNumberString() const override { return ADSTagName(Ads_tag) + "_SceneInteraction_AdsNumber"; }
  // Not built yet: no panel opens.
  void PanelShow() {}
};
