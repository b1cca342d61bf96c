#pragma once
// The morgue. Declared with the calls of the game hub; its dressing rooms arrive with the facility.
#include "core/CallBack.h"
#include "engine/core/Component.h"
#include "facilities/arrivals/SceneBuildBase.h"
#include "engine/core/Math.h"
#include <vector>
#include "engine/scene/ComponentRegistry.h"

#include "facilities/arrivals/SeatActor.h"
class Actor;

class Morgue : public SceneBuildBase {
 public:
  // Not built yet: the hearse waits where it stands.
  void ApplyIntoMorgue(Actor* /*body*/) {}
  // Not built yet: the body is not queued.
  void MorgueDoorwayQueue(Actor* /*body*/, bool /*atFront*/) {}
  // Not built yet: no exit points.
  std::vector<engine::Vector3> GetOutMorguePath(int /*index*/) const { return {}; }
  // Not built yet: no fee is estimated.
  int GetVIpMorgueCharge() { return 0; }
  // Not built yet: the staff work as before.
  void SetNpcAniamtionSpeed(float /*speed*/) {}
  void NpcWorkHard() {}
  void NpcWorkNormal() {}
  // Not built yet: no dressing room is opened.
  void AddMorgueRoom(const SeatActor& /*sa*/, bool /*isInit*/) {}
  void MorgueRoomUpgrade(const SeatActor& /*sa*/) {}
  void MorgueRoomUpdataCharge(float /*time*/) {}
  bool TryGetUpgradeFxPosition(int /*dataId*/, engine::Vector3& /*position*/) { return false; }
  // No framing yet: the camera stays where it is.
  bool TryGetCameraPosition(int /*unitId*/, int /*purpose*/, engine::Vector3& /*point*/, float& /*orthoSize*/,
                            CallBack& /*callBack*/) {
    return false;
  }

  static constexpr auto Fields() { return BuildFields<Morgue>(); }
};
