#pragma once
// The offer controller of the HUD. Declared with the boost flags and scene offers the game hub
// reads; the offers arrive with the offers' subsystem.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "offers/AdsSceneInteraction.h"

class AdsCtrl : public engine::Behaviour {
 public:
  bool IsADSDouble = false;       // the income x2 boost runs
  bool IsADSReduceCosts = false;  // the cost-reduction boost runs
  // 0, 1 and 3: the plane offers of money, diamonds and coins; 2: the VIP hearse.
  std::vector<engine::Ref<AdsSceneInteraction>> adsSceneInteractions;

  // Not built yet: there are no counters to reset.
  void ResetAdsNumber() {}

  static constexpr auto Fields() { return std::tuple{SW_FIELD(AdsCtrl, adsSceneInteractions)}; }
};
SW_COMPONENT(AdsCtrl);
