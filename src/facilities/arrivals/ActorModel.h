#pragma once
// The bundle of an actor's models and followers; declared with the family list the taps use.
#include <vector>

#include "engine/core/Object.h"

class Actor;

class ActorModel {
 public:
  std::vector<engine::Ref<Actor>> familys;

  // Passes a tap to every family member.
  void FaimlyClick();
};
