#pragma once
// The morgue's relic drops. Declared with the call of the scene registry; the drops arrive with
// them.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class GameObject;
}

class Jewel : public engine::Behaviour {
 public:
  // Not built yet: no relic spot is prepared.
  void InitJewelCs() {}
  // Not built yet: a tapped relic of dressing room `listId` (from 1) pays nothing.
  void GetNoteReward(int /*listId*/, engine::GameObject* /*relic*/) {}
};
