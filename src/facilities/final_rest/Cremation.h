#pragma once
// The furnace rooms of the crematorium wing. Declared with the calls of the scene registry and the
// game hub; the rooms arrive with the wing.
#include "core/CallBack.h"
#include "engine/core/Component.h"
#include "facilities/arrivals/SceneBuildBase.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

class Cremation : public SceneBuildBase {
 public:
  // Not built yet: nothing is set up.
  void Init() {}
  // No framing yet: the camera stays where it is.
  bool TryGetCameraPosition(int /*unitId*/, int /*purpose*/, engine::Vector3& /*point*/, float& /*orthoSize*/,
                            CallBack& /*callBack*/) {
    return false;
  }

  static constexpr auto Fields() { return BuildFields<Cremation>(); }
};
