/*
 * Keeps the current world's levels in static maps, writes raises through to PlayerPrefs and turns
 * a level into a row of the configuration tables. InitUnitLevel has to run first: it sets HeadStr,
 * the key prefix that later saves reuse, and fills the maps from the store. A lookup by unit goes
 * through ResolveDataID to a data id, from there to its level, and through LevelRow to a table
 * row. Raises change the map first and then save the new number under the key it was loaded from.
 * Without a configuration the table getters fall back to fixed values or null.
 */
#include "config/BuildingLevelData.h"

#include <algorithm>
#include <cstdint>

#include "core/BinaryDateTime.h"
#include "config/G.h"
#include "core/Log.h"
#include "core/NumberCast.h"
#include "core/TimeManager.h"
#include "engine/core/Engine.h"
#include "engine/data/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {
// Far above any table's last level; a saved level past it is an edit, and would overflow when raised.
constexpr int kMaxSavedLevel = 1'000'000;

// Both bounds are inclusive in the loops below, so the ids between them must stay without gaps.
constexpr int kFirstBuilding = 10;
constexpr int kLastBuilding = 21;
constexpr int kLastClearedBuilding = 16;  // the crematorium wing (17..21) keeps its levels

// A borrowed pointer, fetched again at each use rather than kept, and null while no configuration
// is loaded.
GameData* Config() { return G::dc.gd.get(); }

// Null stands both for a missing configuration and for an unknown data id; callers do not tell the
// two apart.
const UnitData* FindUnitData(int dataID) {
  GameData* gd = Config();
  if (!gd) return nullptr;
  auto it = gd->idUnitDict.find(dataID);
  return it == gd->idUnitDict.end() ? nullptr : it->second;
}

// Uses find rather than operator[], which would insert a null entry into the configuration for an
// unknown id.
template <class Table>
Table* FindTable(std::map<int, Table*>& dict, int id) {
  auto it = dict.find(id);
  return it == dict.end() ? nullptr : it->second;
}

// Row of a level counted from 1; levels below 1 read the first row, levels past the end the last.
template <class Row>
Row* RowOf(std::vector<Row>& rows, int level) {
  if (rows.empty()) return nullptr;
  // Raising the level to 1 first keeps the unsigned subtraction below from wrapping around. With 5
  // rows, level 0 reads index 0, level 3 index 2, and level 9 the last row.
  if (level < 1) level = 1;
  const size_t index = static_cast<size_t>(level) - 1;
  return index < rows.size() ? &rows[index] : &rows.back();
}

// The row of a level of the table `tableid` in one of the four table maps of the configuration.
template <class Table, class Row>
Row* LevelRow(std::map<int, Table*> GameData::*dict, std::vector<Row> Table::*rows, int tableid, int level) {
  // The two member pointers pick the map and the row vector, so the four public getters share this
  // one path and its null checks.
  GameData* gd = Config();
  Table* t = gd ? FindTable(gd->*dict, tableid) : nullptr;
  return t ? RowOf(t->*rows, level) : nullptr;
}

// The fields every level row shares, from the table kind of a value; null for Function values
// and missing tables.
const TableMsg* RowOfKind(DataType dataType, int tableid, int level) {
  // Table ids are looked up per kind, so the same number may name a charge table and a time table;
  // the kind has to come from the same record as the id.
  switch (dataType) {
    case DataType::Charage: return BuildingLevelData::GetChargeTable(tableid, level);
    case DataType::Time: return BuildingLevelData::GetTimeTable(tableid, level);
    case DataType::Speed: return BuildingLevelData::GetSpeedTable(tableid, level);
    case DataType::UnlckCount: return BuildingLevelData::GetUnlockCountTable(tableid, level);
    default: return nullptr;
  }
}


}  // namespace

// HeadStr already ends in an underscore: world 1, unit 1201 and data id 12011 give "1_1201_12011".
// The key follows whichever world was set last.
std::string BuildingLevelData::UnitKey(int unitID, int dataID) {
  return HeadStr + std::to_string(unitID) + "_" + std::to_string(dataID);
}

void BuildingLevelData::InitUnitLevel(int mapID) {
  idLevelDict.clear();
  worldId = mapID;
  // Has to be set before the first key is built, or the levels of the previous world would be
  // read.
  HeadStr = std::to_string(mapID) + "_";
  GameData* gd = Config();
  // A saved level past its table is clamped to the table's last: the facilities build one row,
  // seat or box per level and must not loop to a hand-edited count.
  std::map<int, int> highestUnitLevel;
  // Finds each building's highest level and, from the same rows, the highest level that any
  // building row allows for a unit value. The unit values are loaded only afterwards, when those
  // maxima are complete.
  for (int id = kFirstBuilding; id <= kLastBuilding; ++id) {
    int highest = kMaxSavedLevel;
    if (const std::vector<BuildingDataTable>* table = gd ? gd->BuildingTable(id) : nullptr; table && !table->empty()) {
      // The limit comes from the largest level written in the rows, not from their number. A
      // missing or empty table leaves the general limit in place.
      highest = 1;
      for (const BuildingDataTable& row : *table) {
        highest = std::max(highest, row.level);
        // The two lists pair up by position, and entries beyond the shorter one are ignored.
        for (size_t i = 0; i < row.unitDataIDList.size() && i < row.maxLevel.size(); ++i) {
          int& unitMax = highestUnitLevel[row.unitDataIDList[i]];
          // A new map entry starts at 0, and later rows can only raise it: limits of 5, 10 and 8
          // for one data id give 10.
          unitMax = std::max(unitMax, row.maxLevel[i]);
        }
      }
    }
    idLevelDict[id] = PlayerPrefs::GetIntIn(HeadStr + std::to_string(id), 1, 1, highest);
  }
  dataIDLevelDict.clear();
  idUnitDataIDDict.clear();
  // Buildings are loaded by now, under the general limit, but the unit maps stay empty, so unit
  // lookups fail until a later call finds a configuration.
  if (!gd) {
    Log::Error("BuildingLevelData::InitUnitLevel -> no configuration loaded");
    return;
  }
  for (const UnitData& row : gd->unitData) {
    auto it = highestUnitLevel.find(row.id);
    // A data id that no building row mentions has no known maximum and gets the general limit.
    const int highest = it == highestUnitLevel.end() ? kMaxSavedLevel : it->second;
    dataIDLevelDict[row.id] = PlayerPrefs::GetIntIn(UnitKey(row.unitID, row.id), 0, 0, highest);
    // Table order decides the numbering: the first row of a unit becomes its count 1, the second
    // its count 2.
    idUnitDataIDDict[row.unitID].push_back(row.id);
  }
}

// Removes stored levels only; the maps in memory keep their numbers until InitUnitLevel loads
// again. The world comes from G::dc, so the keys can be built before any load.
void BuildingLevelData::ClearLevelData() {
  worldId = G::dc.gameDataId;
  HeadStr = std::to_string(worldId) + "_";
  for (int id = kFirstBuilding; id <= kLastClearedBuilding; ++id) PlayerPrefs::DeleteKey(HeadStr + std::to_string(id));
  // Unit keys are rebuilt from the table rows, so without a configuration only the building keys
  // are deleted.
  if (GameData* gd = Config())
    for (const UnitData& row : gd->unitData) PlayerPrefs::DeleteKey(UnitKey(row.unitID, row.id));
  // The first-login moment is stamped only when none is stored: the reset runs at every start
  // while the first tutorial is unfinished, and re-stamping would restart the day count each time.
  if (!PlayerPrefs::HasKey(G::FIRST_LOGIN_TIME)) {
    PlayerPrefs::SetString(G::FIRST_LOGIN_TIME, BinaryDateTime::NowText());
    TimeManager::isFirstLogin = true;
  }
}

// Turns a unit id and a count from 1 into a data id. On failure dataID is left untouched, so
// callers read it only after true.
bool BuildingLevelData::ResolveDataID(int id, int count, int& dataID) {
  if (count < 1) return false;
  auto it = idUnitDataIDDict.find(id);
  if (it == idUnitDataIDDict.end()) return false;
  if (static_cast<int>(it->second.size()) < count) {
    Log::Warn("id " + std::to_string(id) + "不存在 " + std::to_string(count) + "个数据，请检查数据表个数!");
    return false;
  }
  dataID = it->second[static_cast<size_t>(count) - 1];
  return true;
}

int BuildingLevelData::GetLevelByID(int id, int count) {
  // Building ids are tried before unit ids, and for a building the count only has to be at least
  // 1. Id 12 gives the building's level, while id 1201 with count 2 gives the level of that unit's
  // second data id.
  if (count >= 1) {
    if (auto b = idLevelDict.find(id); b != idLevelDict.end()) return b->second;
    int dataID = 0;
    if (ResolveDataID(id, count, dataID)) return dataIDLevelDict[dataID];
  }
  Log::Error("id " + std::to_string(id) + " 等级获取失败！");
  return -1;
}

int BuildingLevelData::ChurchLevel() { return GetLevelByID(12, 1); }
int BuildingLevelData::MorgueLevel() { return GetLevelByID(13, 1); }

int BuildingLevelData::GetLevelByDataID(int dataID) {
  auto it = dataIDLevelDict.find(dataID);
  if (it != dataIDLevelDict.end()) return it->second;
  Log::Error("id " + std::to_string(dataID) + " 等级获取失败！");
  return -1;
}

// Needs both the loaded level and the table row, because the row supplies the unit id for the key.
// Nothing changes when either is missing.
bool BuildingLevelData::AddLevelByDataID(int dataID) {
  auto it = dataIDLevelDict.find(dataID);
  const UnitData* row = FindUnitData(dataID);
  if (it == dataIDLevelDict.end() || !row) {
    Log::Error("id " + std::to_string(dataID) + " 等级添加失败！");
    return false;
  }
  // Raised without comparing it with the table's end; the limit is applied when InitUnitLevel
  // loads the level.
  ++it->second;
  PlayerPrefs::SetInt(UnitKey(row->unitID, dataID), it->second);
  return true;
}

bool BuildingLevelData::AddLevelByID(int id, int count) {
  if (count >= 1) {
    if (auto b = idLevelDict.find(id); b != idLevelDict.end()) {
      ++b->second;
      PlayerPrefs::SetInt(HeadStr + std::to_string(id), b->second);
      return true;
    }
    int dataID = 0;
    if (ResolveDataID(id, count, dataID)) return AddLevelByDataID(dataID);
  }
  Log::Error("id " + std::to_string(id) + " 等级添加失败！");
  return false;
}

int BuildingLevelData::GetUnitIDByDataID(int dataID) {
  if (const UnitData* row = FindUnitData(dataID)) return row->unitID;
  Log::Error("BuildingLevelData::GetUnitIDByDataID -> no unit data " + std::to_string(dataID));
  return -1;
}

int BuildingLevelData::GetDataIDByUnitID(int id, int count) {
  int dataID = 0;
  if (ResolveDataID(id, count, dataID)) return dataID;
  Log::Error("获取ID id " + std::to_string(id) + "失败！");
  return -1;
}

// The highest level wins and a tie keeps the earlier id: levels 3, 5, 5 return the second data id.
// An unknown unit gives 0.
int BuildingLevelData::GetMaxLvDataIdInUnit(int unitID) {
  auto it = idUnitDataIDDict.find(unitID);
  if (it == idUnitDataIDDict.end()) return 0;
  int best = 0;
  int bestLevel = 0;
  for (int dataID : it->second) {
    const int level = dataIDLevelDict[dataID];
    // best == 0 accepts the first id even at level 0, so a unit with nothing raised still returns
    // its first data id.
    if (best == 0 || level > bestLevel) {
      best = dataID;
      bestLevel = level;
    }
  }
  return best;
}

bool BuildingLevelData::PredecessorEnable(int dataid) {
  const UnitData* row = FindUnitData(dataid);
  if (!row) {
    Log::Error("BuildingLevelData::PredecessorEnable -> no unit data " + std::to_string(dataid));
    return false;
  }
  // No predecessor, or one without a row in the table, counts as fulfilled, so such a value is not
  // locked.
  if (row->predecessorDataID <= 0 || !FindUnitData(row->predecessorDataID)) return true;
  // The required level itself is enough: with 5 required, 4 fails and 5 passes. A level that is
  // not loaded reads as -1.
  return GetLevelByDataID(row->predecessorDataID) >= row->predecessorLevel;
}

int BuildingLevelData::GetPreDataIDByDataID(int dataID) {
  const UnitData* row = FindUnitData(dataID);
  return row ? row->predecessorDataID : 0;
}

float BuildingLevelData::GetUnlockValueByDataID(int dataID) {
  const UnitData* row = FindUnitData(dataID);
  return row ? row->unlockValue : 0.0f;
}

ChargeTableMsg* BuildingLevelData::GetChargeTable(int tableid, int curLevel) {
  return LevelRow(&GameData::idChargeTableDict, &UpgradeChargeTable::chargeTables, tableid, curLevel);
}

TimeTableMsg* BuildingLevelData::GetTimeTable(int tableid, int curLevel) {
  return LevelRow(&GameData::idTimeTableDict, &UpgradeTimeTable::timeTables, tableid, curLevel);
}

SpeedTableMsg* BuildingLevelData::GetSpeedTable(int tableid, int curLevel) {
  return LevelRow(&GameData::idSpeedTableDict, &UpgradeSpeedTable::speedTables, tableid, curLevel);
}

UnlockCountTableMsg* BuildingLevelData::GetUnlockCountTable(int tableid, int curLevel) {
  return LevelRow(&GameData::idUnlockCountTableDict, &UpgradeUnlockCountTable::unlockCountTableMsgs, tableid, curLevel);
}

// Unit values start at level 0, which has no row of its own and shows the numbers of level 1.
int BuildingLevelData::GetCharge(int dataTableId, int level) {
  const ChargeTableMsg* row = GetChargeTable(dataTableId, level < 2 ? 1 : level);
  return row ? row->charge : 0;
}

float BuildingLevelData::GetTime(int dataTableId, int level) {
  const TimeTableMsg* row = GetTimeTable(dataTableId, level < 2 ? 1 : level);
  return row ? row->time : 1.0f;
}

float BuildingLevelData::GetSpeed(int dataTableId, int level) {
  const SpeedTableMsg* row = GetSpeedTable(dataTableId, level < 2 ? 1 : level);
  return row ? row->speed : 1.0f;
}

// Returns what this one row adds, not the running total that the row keeps in curLevelCount.
int BuildingLevelData::GetUnlcokCount(int dataTableId, int level) {
  const UnlockCountTableMsg* row = GetUnlockCountTable(dataTableId, level < 2 ? 1 : level);
  return row ? row->count : 1;
}

// The failure value -1 from GetLevelByDataID also ends up at row 1. The value's dataType is not
// checked here, so the caller picks the getter that fits it; the same holds for time and speed.
int BuildingLevelData::GetChargeByDataID(int dataID) {
  const UnitData* row = FindUnitData(dataID);
  return row ? GetCharge(row->upgradeDataID, GetLevelByDataID(dataID)) : 0;
}

float BuildingLevelData::GetTimeByDataID(int dataID) {
  const UnitData* row = FindUnitData(dataID);
  return row ? GetTime(row->upgradeDataID, GetLevelByDataID(dataID)) : 1.0f;
}

float BuildingLevelData::GetSpeedByDataID(int dataID) {
  const UnitData* row = FindUnitData(dataID);
  return row ? GetSpeed(row->upgradeDataID, GetLevelByDataID(dataID)) : 1.0f;
}

// Gives the price of leaving `level`; levels 0 and 1 both cost what row 1 says. An unfit kind or a
// missing table is logged and costs 0.
int BuildingLevelData::GetItemCost(DataType dataType, int dataTableId, int level) {
  if (dataType != DataType::Charage && dataType != DataType::Time && dataType != DataType::Speed &&
      dataType != DataType::UnlckCount) {
    Log::Error("BuildingLevelData::GetItemCost -> 不存在数值类型 dataType" + DataTypeName(dataType));
    return 0;
  }
  const TableMsg* row = RowOfKind(dataType, dataTableId, level < 2 ? 1 : level);
  if (!row) {
    Log::Error("BuildingLevelData::GetItemCost -> no " + DataTypeName(dataType) + " table " +
               std::to_string(dataTableId));
    return 0;
  }
  return row->upgradeCost;
}

BuildingDataTable* BuildingLevelData::GetBuildingData(int buidlingID, bool& isMaxLevel) {
  isMaxLevel = false;
  GameData* gd = Config();
  std::vector<BuildingDataTable>* table = gd ? gd->BuildingTable(buidlingID) : nullptr;
  if (!table) {
    Log::Error("BuildingLevelData::GetBuildingData -> 不存在数值类型 buidlingID" + std::to_string(buidlingID));
    return nullptr;
  }
  const int level = GetLevelByID(buidlingID, 1);
  // Set before the range check, so a level past the end gives null with isMaxLevel true. With 5
  // rows, level 5 returns the last row and true, level 6 null and true.
  isMaxLevel = level >= static_cast<int>(table->size());
  if (level < 1 || level > static_cast<int>(table->size())) return nullptr;
  return &(*table)[static_cast<size_t>(level) - 1];
}

// sumOfAllUnits is the caller's running sum and is changed in place. Each call adds again, so it
// belongs to one level gained, not to a refresh.
void BuildingLevelData::SumRewardBydataID(int dataID, int level, float& sumOfAllUnits) {
  if (level < 1 || !dataIDLevelDict.contains(dataID)) return;
  const UnitData* row = FindUnitData(dataID);
  if (!row) return;
  // A Function value has no table and adds nothing.
  const TableMsg* levelRow = RowOfKind(row->dataType, row->upgradeDataID, level);
  const float reward = levelRow ? levelRow->unitReward : 0.0f;
  sumOfAllUnits += reward;
  // Only the stored copy loses its fraction: a sum of 12.75 stays 12.75 for the caller and is
  // saved as 12.
  PlayerPrefs::SetInt(G::SUMOFALLUNITS + std::to_string(worldId), TruncateToInt(sumOfAllUnits));
}
