#pragma once
// Spaces its children evenly: child i stands at startPos + i x interval, rewritten every frame
// while started.
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

class ChildeInterval : public engine::Behaviour {
 public:
  engine::Vector3 startPos{0, 0, 0};
  engine::Vector3 interval{0, 0, 0};
  bool isStart = false;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ChildeInterval, startPos), SW_FIELD(ChildeInterval, interval),
                      SW_FIELD(ChildeInterval, isStart)};
  }

 protected:
  void Update() override;
};
