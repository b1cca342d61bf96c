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
  // 0 while no manager gives it.
  float receptionNewCustomerRatio = 0;
  // Share taken off every money payment of a unit purchase; 0 while no manager gives it.
  float upgradeCostReduction = 0;

  // Not built yet: no manager is made. It shares its name with the singleton's start-up hook,
  // which runs it as well when the instance is first found.
  void Init() override {}
  // Not built yet: no manager takes cards.
  bool AddDirectorCards(int /*directorId*/, int /*count*/, const std::string& /*channel*/) { return false; }
  // Not built yet: no manager has employ conditions to re-test.
  void UpdataAllDirectorState() {}
  // Not built yet: every manager is still locked (level 0).
  int GetDiretorLevel(int /*directorId*/) const { return 0; }
};
