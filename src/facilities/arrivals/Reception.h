#pragma once
// The reception. Declared with the calls of the game hub; its desks arrive with the facility.
#include "core/CallBack.h"
#include "engine/core/Component.h"
#include "facilities/arrivals/SceneBuildBase.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

class Reception : public SceneBuildBase {
 public:
  // Not built yet: no fee is estimated.
  int GetVIpReceptionCharge() { return 0; }
  // Not built yet: the staff work as before.
  void SetNpcAniamtionSpeed(float /*speed*/) {}
  void NpcWorkHard() {}
  void NpcWorkNormal() {}
  // No framing yet: the camera stays where it is.
  bool TryGetCameraPosition(int /*unitId*/, int /*purpose*/, engine::Vector3& /*point*/, float& /*orthoSize*/,
                            CallBack& /*callBack*/) {
    return false;
  }

  static constexpr auto Fields() { return BuildFields<Reception>(); }
};
