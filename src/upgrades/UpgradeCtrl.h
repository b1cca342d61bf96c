#pragma once
// The upgrade controller the game hub owns: it makes the building upgrade models of the scene in
// a fixed order, has them put what was bought into the scene at start, and routes the upgrade
// events to the building the player selected: 102 selects and shows it (201), 101 levels it up,
// 104 buys one of its units, 103 refreshes the open panel, 201 and 202 follow the panel.
//
// The crematorium wing's models (17 to 21) are made when the wing is open; until then their
// fields stay empty and a selection of one of them is a selection of nothing.
#include <cstdint>
#include <memory>

#include "core/IEventListener.h"
#include "upgrades/UpgradeFacilities.h"

class BuildingBase;
class ParkingBuilding;
class HallBuilding;
class FarewellBuilding;
class EmbalmingBuilding;
class StaffBuilding;
class VaultBuilding;

class UpgradeCtrl : public IEventListener {
 private:
  // Before the models: they hold on to it.
  std::unique_ptr<UpgradeFacilities> facilities_;

 public:
  // The facilities the models change; none: every model runs on an empty scene.
  explicit UpgradeCtrl(std::unique_ptr<UpgradeFacilities> facilities = nullptr);
  ~UpgradeCtrl() override;
  UpgradeCtrl(const UpgradeCtrl&) = delete;
  UpgradeCtrl& operator=(const UpgradeCtrl&) = delete;

  BuildingBase* m_curSelectBuding = nullptr;  // stays set after the panel closes
  std::unique_ptr<ParkingBuilding> parkingBuilding;
  std::unique_ptr<HallBuilding> hallBuilding;
  std::unique_ptr<FarewellBuilding> farewellBuilding;
  std::unique_ptr<EmbalmingBuilding> embalmingBuilding;
  std::unique_ptr<BuildingBase> cemeteryBuilding;
  std::unique_ptr<StaffBuilding> staffBuilding;
  std::unique_ptr<VaultBuilding> vaultBuilding;
  std::unique_ptr<BuildingBase> memorialBuilding;
  std::unique_ptr<BuildingBase> cremationBuilding;
  std::unique_ptr<BuildingBase> cremationIdleBuilding;
  std::unique_ptr<BuildingBase> boneAshBuilding;
  std::unique_ptr<BuildingBase> whiteCarBuilding;
  bool m_bIsSelecte = false;  // the panel shows the selected model

  // Makes the models, places what was bought, listens on the bus and sends every marker its 122.
  void InitValue();
  // The wing's bought units appear once the wing is open.
  void InitCrematorium();
  void UpdateBuildingMessage();
  // Event 122 of every model, the wing's only while it is open.
  void UpdateBuildingStatus();
  // The open panel gets the costs and flags of the new balances (event 205).
  void UpdateView();
  void SelectBuilding(int buildingId, int unitTag, bool managerTab);
  // The model of building 10 to 21; null for one this world does not have yet.
  BuildingBase* ModelOf(int buildingId) const;

  // 101 [int building id, bool paid with diamonds], 102 [int building id, int unit tag or none,
  // optional bool manager tab], 103 [], 104 [int data id, CostStatus], 201, 202.
  bool HandleEvent(uint32_t key, const ParamList* paramList) override;
  int GetListenerPriority(uint32_t eventKey) override;
  // Leaves the bus while it still exists.
  void OnDestroy();

 private:
  void LevelUp(bool paidWithDiamonds);
  bool attached_ = false;
};
