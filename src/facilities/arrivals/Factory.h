#pragma once
// The visitor factory. Declared with the calls of the game hub; spawning arrives with the factory.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class Factory : public engine::Behaviour {
 public:
  // True while the camera follows the worship visitor; a touch on the scene clears it.
  bool isFollowWorship = false;

  // Not built yet: no customer is spawned.
  void InitFactory() {}
  // Not built yet: reloads the spawn-interval range for the world's star count.
  void LoadNowDataSpawnTime() {}
};
SW_COMPONENT(Factory);
