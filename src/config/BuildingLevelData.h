#pragma once
// The current world's upgrade levels, in memory and in the preference store: one level per
// building (ids 10..21) and one per unit value (data id), and the lookup from a level to its row
// of the charge, time, speed and unlock-count tables.
//
// Keys put the world id in front: "<world>_<building id>" (default 1) and
// "<world>_<unit id>_<data id>" (default 0).
#include <map>
#include <string>
#include <vector>

#include "config/ConfigEnums.h"
#include "config/ConfigRecords.h"
#include "config/UpgradeRecords.h"

class BuildingLevelData {
 public:
  BuildingLevelData() = delete;

  // Loads the levels of world mapID.
  static void InitUnitLevel(int mapID);
  // Deletes the saved levels of buildings 10..16 and of every unit value of the loaded world.
  static void ClearLevelData();

  // A building's level, or the level of a unit's count-th data id (from 1); -1 on failure.
  static int GetLevelByID(int id, int count);
  static int ChurchLevel();
  static int MorgueLevel();
  static int GetLevelByDataID(int dataID);
  static bool AddLevelByDataID(int dataID);
  static bool AddLevelByID(int id, int count);
  static int GetUnitIDByDataID(int dataID);
  static int GetDataIDByUnitID(int id, int count);
  static int GetMaxLvDataIdInUnit(int unitID);
  static bool PredecessorEnable(int dataid);
  static int GetPreDataIDByDataID(int dataID);
  static float GetUnlockValueByDataID(int dataID);

  // The row of a level (from 1): null without such a table; past the last row, the last row;
  // below 1, the first row.
  static ChargeTableMsg* GetChargeTable(int tableid, int curLevel);
  static TimeTableMsg* GetTimeTable(int tableid, int curLevel);
  static SpeedTableMsg* GetSpeedTable(int tableid, int curLevel);
  static UnlockCountTableMsg* GetUnlockCountTable(int tableid, int curLevel);

  // A level's value; a level below 2 reads row 1. Without the table: 0, 1.0, 1.0 and 1.
  static int GetCharge(int dataTableId, int level);
  static float GetTime(int dataTableId, int level);
  static float GetSpeed(int dataTableId, int level);
  static int GetUnlcokCount(int dataTableId, int level);
  static int GetChargeByDataID(int dataID);
  static float GetTimeByDataID(int dataID);
  static float GetSpeedByDataID(int dataID);
  static int GetItemCost(DataType dataType, int dataTableId, int level);

  // The row of the building's current level; isMaxLevel when the level is at or past the last row.
  static BuildingDataTable* GetBuildingData(int buidlingID, bool& isMaxLevel);

  // Adds the reward of `level` of the data id's table to the hub's unit-reward sum and stores the
  // sum (truncated) under "sumofallunits" + world id. Nothing for a level below 1 or an unknown
  // data id.
  static void SumRewardBydataID(int dataID, int level, float& sumOfAllUnits);

 private:
  static std::string UnitKey(int unitID, int dataID);
  static bool ResolveDataID(int id, int count, int& dataID);

  inline static std::map<int, int> idLevelDict;
  inline static std::map<int, int> dataIDLevelDict;
  inline static std::map<int, std::vector<int>> idUnitDataIDDict;
  inline static std::string HeadStr;
  inline static int worldId = 0;
};
