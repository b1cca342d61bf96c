#pragma once
// The cemetery: its VIP counter, and the calls of the game hub; the facility itself follows.
#include "core/CallBack.h"
#include "engine/core/Component.h"
#include "facilities/arrivals/SceneBuildBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "facilities/final_rest/ElectricVehicle.h"

class Cemetery : public SceneBuildBase {
 public:
  // Number of used VIP graves; indexes the VIP money factors.
  inline static int VIPnumber = 0;

  engine::Ref<ElectricVehicle> electricVehicle;

  // Not built yet: the tap is not remembered.
  void ClickCemetery(float /*x*/, float /*y*/, float /*z*/, int /*tagId*/) {}
  // Not built yet: no income is estimated.
  int GetVIpCemetreyCharge() { return 0; }
  // Not built yet: the diggers work as before.
  void SetNpcAniamtionSpeed(float /*speed*/) {}
  void NpcWorkHard() {}
  void NpcWorkNormal() {}
  // No framing yet: the camera stays where it is.
  bool TryGetCameraPosition(int /*unitId*/, int /*purpose*/, engine::Vector3& /*point*/, float& /*orthoSize*/,
                            CallBack& /*callBack*/) {
    return false;
  }

  static constexpr auto Fields() { return std::tuple_cat(BuildFields<Cemetery>(), std::tuple{SW_FIELD(Cemetery, electricVehicle)}); }
};
