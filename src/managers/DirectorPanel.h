#pragma once
// The manager panel. Declared with the red-dot refresh the game hub asks for; the panel arrives
// with the managers.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class DirectorPanel : public engine::Behaviour {
 public:
  // Not built yet: the red dot stays as it is.
  void ShowRedNode() {}
  // Not built yet: the manager panel arrives with the managers.
  void ShowPanel() {}
};
