#pragma once
// The church. Declared with the calls of the game hub; its pews arrive with the facility.
#include "core/CallBack.h"
#include "engine/core/Component.h"
#include "facilities/arrivals/SceneBuildBase.h"
#include "engine/core/Math.h"
#include <vector>
#include "engine/scene/ComponentRegistry.h"

class Actor;

class Church : public SceneBuildBase {
 public:
  // No free pew: served visitors wait at their desks.
  inline static bool full = false;
  // Not built yet: no pew is given, the visitor asks again.
  bool ApplyIntoChurch(Actor* /*visitor*/) { return false; }
  // Not built yet: no fee is estimated.
  int GetVIpChurchCharge() { return 0; }
  // Not built yet: pews, charge and leaving are not applied.
  void SetChurchSeat(int /*count*/, int /*charge*/) {}
  void UpdateCharge(int /*charge*/) {}
  void LeaveChurch(Actor* /*visitor*/, bool /*vip*/) {}
  // No framing yet: the camera stays where it is.
  bool TryGetCameraPosition(int /*unitId*/, int /*purpose*/, engine::Vector3& /*point*/, float& /*orthoSize*/,
                            CallBack& /*callBack*/) {
    return false;
  }

  static constexpr auto Fields() { return BuildFields<Church>(); }
};
