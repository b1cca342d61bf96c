#pragma once
// The collection handbook's window. Declared with the call of the HUD's unlock; the window
// arrives with the handbook.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class HandBookPanel : public engine::Behaviour {
 public:
  // Not built yet: there are no collected lists to rebuild.
  void initGet() {}
};
