/*
 * Turns the vault's levels into two caps, for tips and for offline earnings, and hands them to the
 * facilities at start and after each purchase.
 */
#include "upgrades/VaultBuilding.h"

#include <cstdint>

#include "config/ConfigRecords.h"
#include "config/G.h"
#include "config/GameData.h"

VaultBuilding::VaultBuilding(UpgradeFacilities& facilities)
    : FacilityBuilding(facilities, BuildingType::Vault, MissionConditionType::UpgradeVault, "Vault", "VaultBuilding") {}

void VaultBuilding::InitShowUnitBuilding() {
  UpdateGratuity(kTips);
  UpdateOfflineRevenue(kOffline);
  facilities_.InitVault();
  ShowSceneAtStart();
}

float VaultBuilding::GratuityCap(int dataId) {
  const GameData* gd = G::dc.gd.get();
  int64_t cap = gd ? gd->originBuildData.vaultMoney : OriginBuildData{}.vaultMoney;
  const int level = Level(dataId);
  // Level 3 adds the counts of levels 1 and 2; levels 0 and 1 leave the starting cap alone.
  for (int lv = 1; lv < level; ++lv) cap += CountOf(dataId, lv);
  return static_cast<float>(cap);
}

void VaultBuilding::UpdateGratuity(int dataId) { facilities_.SetGratuityMax(GratuityCap(dataId)); }

void VaultBuilding::UpdateOfflineRevenue(int dataId) { facilities_.SetOfflineRevenueMax(Time(dataId)); }

// The status is not needed, because both caps are worked out afresh from the current level.
void VaultBuilding::UnitStep(int dataId, int unitId, int level, CostStatus /*status*/) {
  if (unitId == kOfflineUnit) {
    UpdateOfflineRevenue(dataId);
    SendMission(MissionConditionType::UpgradeVaultOfflineEarn, level);
  } else if (unitId == kTipUnit) {
    UpdateGratuity(dataId);
    SendMission(MissionConditionType::UpgradeVaultMoney, level);
  }
  // Every purchase here shows the effect at the vault.
  engine::Vector3 at;
  // Kept as its own statement so the position is filled in before Effect's arguments are
  // evaluated, whose order C++ leaves open.
  const bool placed = facilities_.VaultFxPosition(at);
  Effect(kTipUnit, placed, at);
}
