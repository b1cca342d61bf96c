#pragma once
// The parking lot. Declared with the calls of the game hub; parking arrives with the facility.
#include "core/CallBack.h"
#include "engine/core/Component.h"
#include "facilities/arrivals/SceneBuildBase.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

class ParkingLot : public SceneBuildBase {
 public:
  // Not built yet: nothing is saved, no car is counted.
  void SaveParkingLotCarCount() {}
  // Not built yet: no fee is estimated.
  int GetVIpParkingCharge() { return 0; }
  // No framing yet: the camera stays where it is.
  bool TryGetCameraPosition(int /*unitId*/, int /*purpose*/, engine::Vector3& /*point*/, float& /*orthoSize*/,
                            CallBack& /*callBack*/) {
    return false;
  }

  static constexpr auto Fields() { return BuildFields<ParkingLot>(); }
};
