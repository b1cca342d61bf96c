#pragma once
// Records of the building upgrade tables.
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/Record.h"

// One row per building level (row n-1 = level n) of the twelve building tables.
struct BuildingDataTable {
  int level = 0;
  int upgradeCost = 0;          // coins for the next building level
  float upgradeValue = 0;       // added to the star sum on level-up
  int unlockStar = 0;           // stars needed to level up
  std::vector<int> unitDataIDList;  // data ids shown at this level, in card order
  std::vector<int> minLevel;        // per data id (same index): lowest level at this building level
  std::vector<int> maxLevel;        // per data id: highest level at this building level
  std::string curModle;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(BuildingDataTable, level),          SW_FIELD(BuildingDataTable, upgradeCost),
                      SW_FIELD(BuildingDataTable, upgradeValue),   SW_FIELD(BuildingDataTable, unlockStar),
                      SW_FIELD(BuildingDataTable, unitDataIDList), SW_FIELD(BuildingDataTable, minLevel),
                      SW_FIELD(BuildingDataTable, maxLevel),       SW_FIELD(BuildingDataTable, curModle)};
  }
};

struct BuildingModle {
  int buildingID = 0;  // key of idBuilingDict
  std::string name;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(BuildingModle, buildingID), SW_FIELD(BuildingModle, name)};
  }
};
