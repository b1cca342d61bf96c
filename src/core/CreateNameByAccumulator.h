#pragma once
// Scene-building aid: while switched on, names its children childName + number, counting up
// from startNumber in child order.
#include <string>

#include "engine/core/Component.h"

class CreateNameByAccumulator : public engine::Behaviour {
 public:
  std::string childName;
  int startNumber = 0;
  bool isStart = false;

  void Update() override;
};
