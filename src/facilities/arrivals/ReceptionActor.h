#pragma once
// A queuing visitor's patience: how long it has stood in its lane and which lane that is.
#include "engine/core/Object.h"

class Actor;

struct ReceptionActor {
  engine::Ref<Actor> actor;
  float waitTime = 0;  // seconds stood, walking not counted
  int indexPath = 0;   // the lane
};
