#pragma once
// The managers and their bonus effects. Declared with the calls of the game hub and the bonus
// fields the facilities read; the managers themselves arrive with the managers' subsystem.
#include <string>

#include "core/SingleInstance.h"
#include "engine/scene/ComponentRegistry.h"

class DirectorManager : public SingleInstance<DirectorManager> {
 public:
  // 1 while no manager gives them.
  float allModuleChargeRatio = 1;
  float morgueChargeRatio = 1;
  float JewelChargeRatio = 1;
  float morgueJewelDropRatio = 1;
  float vaultChargeRatio = 1;
  float receptionChargeRatio = 1;
  float receptionFlowerChargeRatio = 1;
  float staffLoungeChargeRatio = 1;
  float staffLoungeMoveSpeedRatio = 1;
  float churchChargeRatio = 1;
  float pianoplayerChargeRatio = 1;
  float cemeteryChargeRatio = 1;
  float cemeteryEfficiencyRatio = 1;
  // 0 while no manager gives it.
  float receptionNewCustomerRatio = 0;
  // Share taken off every money payment of a unit purchase; 0 while no manager gives it.
  float upgradeCostReduction = 0;

  // Builds the managers once per scene: the name is also the singleton's start-up hook, so both
  // the hub's call and the instance's adoption reach it. Not built yet: no manager is made.
  void Init() override {
    if (built_) return;
    built_ = true;
    ++timesBuilt_;
  }
  int timesBuilt() const { return timesBuilt_; }
  // Not built yet: no manager takes cards.
  bool AddDirectorCards(int /*directorId*/, int /*count*/, const std::string& /*channel*/) { return false; }
  // Not built yet: no manager has employ conditions to re-test.
  void UpdataAllDirectorState() {}
  // Not built yet: every manager is still locked (level 0).
  int GetDiretorLevel(int /*directorId*/) const { return 0; }

 private:
  bool built_ = false;
  int timesBuilt_ = 0;
};
