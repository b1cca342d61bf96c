#pragma once
// The vault of tips: its tip coefficients, and the calls of the game hub's taps; the facility
// itself follows.
#include "core/CallBack.h"
#include "engine/core/Component.h"
#include "facilities/arrivals/SceneBuildBase.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

class Vault : public SceneBuildBase {
 public:
  // One visitor's tip = B + sqrt(sum of unit values) x A; 1.0 until the configuration is loaded.
  inline static float gratuityCoefficient_A = 1.0f;
  inline static float gratuityCoefficient_B = 1.0f;

  // Tips waiting in the vault.
  float gratuitySum = 0;

  float gratuityMax = 0;
  float offlineRevenueMax = 0;
  // Not built yet: the saved tips are not loaded.
  void InitVault() {}
  float GetACustomerTip() const { return gratuityCoefficient_B; }
  bool TryGetUpgradeFxPosition(engine::Vector3& /*position*/) { return false; }
  // Not built yet: a visitor's tip is not added.
  void VisitorGiveGratuity() {}
  // Not built yet: no tip is collected.
  void ReceiveGratuity() {}
  // No framing yet: the camera stays where it is.
  bool TryGetCameraPosition(int /*unitId*/, int /*purpose*/, engine::Vector3& /*point*/, float& /*orthoSize*/,
                            CallBack& /*callBack*/) {
    return false;
  }

  static constexpr auto Fields() { return BuildFields<Vault>(); }
};
