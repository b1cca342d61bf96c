#pragma once
// A zone on the road that numbers the visitors passing it: the number is their right of way
// and their place in the morgue's door queue.
#include <tuple>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class WeightResetNode : public engine::Behaviour {
 public:
  int weight = 1;
  static constexpr auto Fields() { return std::tuple{}; }

 protected:
  void OnTriggerEnter(engine::Collider* other) override;
};
