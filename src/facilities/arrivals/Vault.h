#pragma once
// The vault of tips: departing visitors tip into it up to its cap; the tips are kept per world
// as whole money and collected into the player's money by a tap. It owns the tip formula that
// relics, church notes and VIP worship are sized by, and how long it takes to fill while the
// player is away (for the reminder that it is full).
#include <optional>
#include <string>
#include <tuple>

#include "core/CallBack.h"
#include "core/Listed.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "facilities/arrivals/SceneBuildBase.h"

class Vault : public SceneBuildBase, public Listed<Vault> {
 public:
  // One visitor's tip = B + sqrt(sum of unit values) x A; 1.0 until the configuration is loaded.
  inline static float gratuityCoefficient_A = 1.0f;
  inline static float gratuityCoefficient_B = 1.0f;
  static constexpr const char* GRATUITY = "vault_gratuity";
  static constexpr const char* FirstTip = "first_tip";

  // ---- scene-set -------------------------------------------------------------------------------
  engine::Ref<engine::GameObject> triangularPyramid;  // shown while the vault is empty
  engine::Ref<engine::Transform> cameraOffsetPoint;
  engine::Ref<engine::Transform> upgradeFxPoint;

  // ---- state -----------------------------------------------------------------------------------
  float gratuityMax = 0;        // money; set by the vault's upgrade model
  float offlineRevenueMax = 0;  // the offline-earning unit's level time; not read here
  float gratuitySum = 0;        // money in the vault, never above gratuityMax
  engine::Ref<engine::GameObject> moneyModel;  // the child "Fx_Mesh_money"

  void InitVault();
  void GetGratuity(float value);
  void UpdataGratuityMax(float value) { gratuityMax = value; }
  void UpdataOfflineRevenueMax(float value) { offlineRevenueMax = value; }
  float GetACustomerTip() const;
  void VisitorGiveGratuity();
  float OfflineGiveGratuity(int number);
  // Seconds away until the vault is full; none when a tip is 0 or less (it never fills).
  std::optional<float> MaxOfflineGratuityTime() const;
  void ReceiveGratuity();
  void SetGratuityModel(bool show);
  void InvokeMoney();
  // Hides the hint hand; after a tap-task framing the next touch anywhere does it once.
  void HideGetTips();
  bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& point, float& orthoSize, CallBack& callBack);
  bool TryGetUpgradeFxPosition(engine::Vector3& position);

  std::string SaveKey() const;

  static constexpr auto Fields() {
    return std::tuple_cat(BuildFields<Vault>(),
                          std::tuple{SW_FIELD(Vault, triangularPyramid), SW_FIELD(Vault, cameraOffsetPoint),
                                     SW_FIELD(Vault, upgradeFxPoint)});
  }

 protected:
  // The money heap is looked up before any start step, so InitVault can run from the hub's.
  void Awake() override;
  void OnDestroy() override;

 private:
  inline static engine::Ref<Vault> linked_;  // the vault whose fill time the link answers
  float TipWithBonus() const;
  engine::Vector3 HeapPosition() const;
};
