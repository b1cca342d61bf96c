#pragma once
// The reception. Declared with the calls of the game hub; its desks arrive with the facility.
#include "core/CallBack.h"
#include "engine/core/Component.h"
#include "facilities/arrivals/SceneBuildBase.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

#include "facilities/arrivals/SeatActor.h"
class Actor;
namespace engine { class Transform; }

class Reception : public SceneBuildBase {
 public:
  // Not built yet: the family stays by its car.
  bool ApplyIntoReception(engine::Transform* /*seat*/, Actor* /*actor*/) { return false; }
  void VipIntoRception(Actor* /*actor*/) {}
  // Not built yet: no fee is estimated.
  int GetVIpReceptionCharge() { return 0; }
  // Not built yet: the staff work as before.
  void SetNpcAniamtionSpeed(float /*speed*/) {}
  void NpcWorkHard() {}
  void NpcWorkNormal() {}
  // Base flower charge, written by the hall's upgrade model.
  int flowerCharge = 0;
  // Not built yet: counters, billboards and the flower stand are not placed.
  void AddReceptionistCount(const SeatActor& /*sa*/, bool /*isShow*/) {}
  bool ReceptionistUpgrade(const SeatActor& /*sa*/) { return false; }
  void AddFlowersNpc(bool /*isInit*/) {}
  void AddParkingBillboard(bool /*init*/) {}
  void AddParkingBillboard2() {}
  void UpgreateParkingBillboard(float /*time*/) {}
  void UpgreateParkingBillboard2(float /*time*/) {}
  bool TryGetUpgradeFxPosition(int /*unitId*/, int /*dataId*/, engine::Vector3& /*position*/) { return false; }
  // No framing yet: the camera stays where it is.
  bool TryGetCameraPosition(int /*unitId*/, int /*purpose*/, engine::Vector3& /*point*/, float& /*orthoSize*/,
                            CallBack& /*callBack*/) {
    return false;
  }

  static constexpr auto Fields() { return BuildFields<Reception>(); }
};
