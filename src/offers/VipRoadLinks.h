#pragma once
// What the VIP offer asks of the entry road and the visitor factory, which sit beside the offers
// and include them: the road and the factory fill these when they start, so the offers never
// include the facilities. An empty link does nothing (no road in the scene).
#include <functional>
#include <optional>

#include "engine/core/Math.h"

struct VipRoadLinks {
  // The VIP hearse and its visitor are sent down the road.
  inline static std::function<void()> sendVip;
  // The accepted VIP leaves the car for the VIP desk.
  inline static std::function<void()> getOffCar;
  // The declined VIP drives off.
  inline static std::function<void()> leave;
  // Where the VIP visitor stands on the road, when there is one.
  inline static std::function<std::optional<engine::Vector3>()> vipPosition;

  static void Reset() {
    sendVip = nullptr;
    getOffCar = nullptr;
    leave = nullptr;
    vipPosition = nullptr;
  }
};
