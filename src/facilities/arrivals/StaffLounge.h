#pragma once
// The staff lounge. Declared with the calls of the game hub; its rooms and crews arrive with the
// facility.
#include "core/CallBack.h"
#include "engine/core/Component.h"
#include "facilities/arrivals/SceneBuildBase.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

class StaffLounge : public SceneBuildBase {
 public:
  // Not built yet: a tap on a room does nothing.
  void ClickRoom(const engine::Vector3& /*position*/, int /*tagId*/) {}
  // No framing yet: the camera stays where it is.
  bool TryGetCameraPosition(int /*unitId*/, int /*purpose*/, engine::Vector3& /*point*/, float& /*orthoSize*/,
                            CallBack& /*callBack*/) {
    return false;
  }

  static constexpr auto Fields() { return BuildFields<StaffLounge>(); }
};
