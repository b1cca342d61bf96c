#pragma once
// Animation events of a character model that show effects: tears of a mourner, dust of a
// worker's step. Its owners are found among the model's parents when it first runs.
#include <tuple>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/NPC.h"

class EffectEvent : public engine::Behaviour {
 public:
  engine::Ref<NPC> npc;
  engine::Ref<Actor> actor;

  // Tears at the mourner's head: lower while seated (sit above 0).
  void ShowTearingEffect(int sit);
  // Dust a step ahead of the worker.
  void ShowDustEffect();

  static constexpr auto Fields() { return std::tuple{}; }

 protected:
  void Start() override;
};
