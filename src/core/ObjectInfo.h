#pragma once
#include <string>

#include "engine/core/Component.h"

// Carried by every object an ObjectPool hands out: its pool and, above 0, the seconds of game
// time after which a shown object returns itself to that pool.
class ObjectInfo final : public engine::Behaviour {
 public:
  float lifetime = 0;
  std::string poolName;

  void OnEnable() override;
  void OnDisable() override;
};
