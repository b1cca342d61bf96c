#pragma once
// One scene offer (a plane with money, diamonds or coins, or the VIP hearse). Declared with the
// call a tap makes; the offers arrive with the offers' subsystem.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class AdsSceneInteraction : public engine::Behaviour {
 public:
  // Not built yet: no panel opens.
  void PanelShow() {}
};
SW_COMPONENT(AdsSceneInteraction);
