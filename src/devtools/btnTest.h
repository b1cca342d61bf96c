#pragma once
// Test buttons of a scene that select a building through the bus (event 102), as a tap on it
// would, without touching the scene.
#include <tuple>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class btnTest : public engine::Behaviour {
 public:
  void SendSelectBuildingParking();
  void SendSelectBuildingHall();
  void SendSelectBuildingFarewell();
  void SendSelectBuildingEmbalming();
  void SendSelectBuildingCemetery();

  // Event 102 with [building id, nothing], delivered next frame.
  static void SendSelectBuilding(int buildingId);

  static constexpr auto Calls() {
    return std::tuple{SW_CALL(btnTest, SendSelectBuildingParking), SW_CALL(btnTest, SendSelectBuildingHall),
                      SW_CALL(btnTest, SendSelectBuildingFarewell), SW_CALL(btnTest, SendSelectBuildingEmbalming),
                      SW_CALL(btnTest, SendSelectBuildingCemetery)};
  }
};
