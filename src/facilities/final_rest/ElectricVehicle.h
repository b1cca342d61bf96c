#pragma once
// The cemetery's bus line. Declared with the fare estimate the game hub asks for; the bus
// arrives with the cemetery.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class ElectricVehicle : public engine::Behaviour {
 public:
  // Not built yet: no fare is estimated.
  int GetEleccticCharge() { return 0; }
};
