#pragma once
// A person or vehicle of the customer road. Declared with what the game hub's taps use; walking,
// driving and contact yielding arrive with the movers.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "facilities/arrivals/ActorModel.h"
#include "facilities/arrivals/ActorType.h"

class Actor : public engine::Behaviour {
 public:
  std::unique_ptr<ActorModel> actorModel = std::make_unique<ActorModel>();
  ActorType actorType = ActorType::Visitor;
  engine::Ref<Actor> relatedPerson;  // visitor <-> body
  engine::Ref<Actor> leader;         // a family member's visitor

  // The tap boost. Not built yet: a tap changes nothing.
  virtual void Clicked() {}

  static constexpr auto Fields() { return std::tuple{SW_FIELD(Actor, actorType)}; }
};
