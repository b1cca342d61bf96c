#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

// Authoring aid: when isStart is set, moves the direct children whose names begin with
// childName under transferTarget, keeping their world placement, and reports what moved.
class TransferChildren final : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> transferTarget;
  std::string childName;
  bool isStart = false;

  void Update() override;

 private:
  void Transfer();
};
