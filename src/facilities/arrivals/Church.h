#pragma once
// The church. Declared with the calls of the game hub; its pews arrive with the facility.
#include "core/CallBack.h"
#include "engine/core/Component.h"
#include "facilities/arrivals/SceneBuildBase.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

class Church : public SceneBuildBase {
 public:
  // Not built yet: no fee is estimated.
  int GetVIpChurchCharge() { return 0; }
  // No framing yet: the camera stays where it is.
  bool TryGetCameraPosition(int /*unitId*/, int /*purpose*/, engine::Vector3& /*point*/, float& /*orthoSize*/,
                            CallBack& /*callBack*/) {
    return false;
  }

  static constexpr auto Fields() { return BuildFields<Church>(); }
};
