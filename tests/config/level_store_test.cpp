// The level store: levels in memory and in the preference store, and the table rows of a level.
#include "config/WorldTables.h"
#include "ConfigTestSupport.h"
#include "config/BuildingLevelData.h"
#include "config/DataManager.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Log.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

namespace {

// The tests depend on these numbers, so a changed row has to be followed through them. Each
// unitData row picks its upgrade table by dataType and upgradeDataID: 0 reads charge table 10, 1
// time table 20, 3 speed table 30 and 4 unlock count table 40, while 2 has no table. Row 13013
// names a predecessor, 99999, that doesn't exist, and 13012 needs 13011 at level 5. Of the
// cemetery rows just level 5 has a cost, so reading 555 proves which row was found.
constexpr const char* kWorld = R"({
  "unitData": [
    {"id": 14011, "unitID": 1401, "dataType": 4, "upgradeDataID": 40},
    {"id": 14012, "unitID": 1401, "dataType": 0, "upgradeDataID": 10, "unlockValue": 2.5},
    {"id": 13011, "unitID": 1301, "dataType": 0, "upgradeDataID": 10},
    {"id": 13012, "unitID": 1301, "dataType": 0, "upgradeDataID": 10, "predecessorDataID": 13011, "predecessorLevel": 5},
    {"id": 13013, "unitID": 1301, "dataType": 0, "upgradeDataID": 10, "predecessorDataID": 99999},
    {"id": 13021, "unitID": 1302, "dataType": 1, "upgradeDataID": 20},
    {"id": 15031, "unitID": 1503, "dataType": 3, "upgradeDataID": 30},
    {"id": 15041, "unitID": 1504, "dataType": 2, "upgradeDataID": 0}],
  "upgradeChargeTables": [{"id": 10, "chargeTables": [
    {"level": 1, "upgradeCost": 100, "unitReward": 1.5, "charge": 5},
    {"level": 2, "upgradeCost": 200, "unitReward": 2.0, "charge": 7},
    {"level": 3, "upgradeCost": 300, "unitReward": 2.5, "charge": 9}]}],
  "upgradeTimeTables": [{"id": 20, "timeTables": [{"level": 1, "upgradeCost": 10, "time": 12.0},
                                                  {"level": 2, "upgradeCost": 20, "time": 10.5}]}],
  "upgradeSpeedTables": [{"id": 30, "speedTables": [{"level": 1, "upgradeCost": 10, "speed": 2.0}]}],
  "upgradeUnlockCountTables": [{"id": 40, "unlockCountTableMsgs": [
    {"level": 1, "upgradeCost": 50, "unitReward": 1, "count": 1}, {"level": 2, "upgradeCost": 60, "count": 2}]}],
  "cemeteryTable": [{"level": 1}, {"level": 2}, {"level": 3}, {"level": 4}, {"level": 5, "upgradeCost": 555}]
})";

class LevelStoreTest : public ConfigTest {
 protected:
  // A failed ASSERT here makes the framework skip the test body, so no test runs against missing
  // tables. Levels are not loaded at this point: a test that needs them first writes its
  // preferences and then calls InitUnitLevel.
  void SetUp() override {
    ConfigTest::SetUp();
    ASSERT_TRUE(InstallWorldTables(kWorld));
  }
};

// With no keys stored, the starting level depends on the kind of id: buildings 10 to 21 start at
// 1, the data ids of units at 0.
TEST_F(LevelStoreTest, AFreshWorldHasBuildingsAtOneAndUnitsAtZero) {
  BuildingLevelData::InitUnitLevel(1);
  for (int b = 10; b <= 21; ++b) EXPECT_EQ(BuildingLevelData::GetLevelByID(b, 1), 1) << b;
  for (int id : {14011, 14012, 13011, 13021}) EXPECT_EQ(BuildingLevelData::GetLevelByDataID(id), 0) << id;
}

TEST_F(LevelStoreTest, LevelsByBuildingUnitAndPosition) {
  // A building's key is world_building, a unit value's is world_unit_dataID. They have to be
  // written before InitUnitLevel, which copies them into memory; the getters below answer from
  // that copy.
  PlayerPrefs::SetInt("1_14", 4);
  PlayerPrefs::SetInt("1_1401_14011", 3);
  PlayerPrefs::SetInt("1_1401_14012", 6);
  PlayerPrefs::SetInt("2_1401_14011", 9);  // another world's key
  BuildingLevelData::InitUnitLevel(1);
  EXPECT_EQ(BuildingLevelData::GetLevelByID(14, 1), 4);
  // For a unit, the second argument is the 1-based position among its rows in table order. Unit
  // 1401 has 14011 first and 14012 second, so position 1 gives 3 and position 2 gives 6.
  EXPECT_EQ(BuildingLevelData::GetLevelByID(1401, 1), 3);
  EXPECT_EQ(BuildingLevelData::GetLevelByID(1401, 2), 6);
  EXPECT_EQ(BuildingLevelData::GetDataIDByUnitID(1401, 2), 14012);

  LogCapture log;
  // Unit 1401 has two rows, so position 3 is past the end. The answer is -1 with two lines: a
  // warning about the row count and an error about the level. Position 0 gives -1 as well, so -1
  // must be told apart from the valid level 0.
  EXPECT_EQ(BuildingLevelData::GetLevelByID(1401, 3), -1);
  EXPECT_TRUE(log.Contains("id 1401不存在 3个数据，请检查数据表个数!", LogLevel::Warn));
  EXPECT_TRUE(log.Contains("id 1401 等级获取失败！", LogLevel::Error));
  EXPECT_EQ(BuildingLevelData::GetLevelByID(1401, 0), -1);
  EXPECT_EQ(BuildingLevelData::GetDataIDByUnitID(1499, 1), -1);
  EXPECT_TRUE(log.Contains("获取ID id 1499失败！", LogLevel::Error));
  EXPECT_EQ(BuildingLevelData::GetLevelByDataID(77777), -1);
  EXPECT_TRUE(log.Contains("id 77777 等级获取失败！", LogLevel::Error));
}

TEST_F(LevelStoreTest, RaisingALevelSavesItUnderItsWorldKey) {
  BuildingLevelData::InitUnitLevel(1);
  // Both calls raise the same value, once by data id and once by unit and position, which takes
  // 14011 from 0 to 2. The preference is checked straight afterwards, so a raise has to write
  // through to the store and not just change memory.
  EXPECT_TRUE(BuildingLevelData::AddLevelByDataID(14011));
  EXPECT_TRUE(BuildingLevelData::AddLevelByID(1401, 1));
  EXPECT_EQ(PlayerPrefs::GetInt("1_1401_14011"), 2);
  // A building starts at 1, so a single raise stores 2.
  EXPECT_TRUE(BuildingLevelData::AddLevelByID(16, 1));
  EXPECT_EQ(PlayerPrefs::GetInt("1_16"), 2);
  LogCapture log;
  // An id that is neither a known data id nor a building returns false and logs the id; no level
  // is created for it.
  EXPECT_FALSE(BuildingLevelData::AddLevelByDataID(55555));
  EXPECT_TRUE(log.Contains("id 55555 等级添加失败！", LogLevel::Error));
  EXPECT_FALSE(BuildingLevelData::AddLevelByID(9, 1));
  EXPECT_TRUE(log.Contains("id 9 等级添加失败！", LogLevel::Error));
}

struct RowCase {
  int level;
  int charge;
};
// The test framework finds this by argument lookup and prints the level of a failing case in place
// of its raw bytes.
void PrintTo(const RowCase& c, std::ostream* os) { *os << "level " << c.level; }
// Takes the tables from LevelStoreTest and the level from the parameter. No levels are loaded,
// because GetCharge gets its level as an argument.
class ChargeRowTest : public LevelStoreTest, public ::testing::WithParamInterface<RowCase> {};

// Rows are numbered from 1 and the level is clamped to the table. In table 10, levels -3, 0 and 1
// all give 5, level 2 gives 7, and level 9 gives the 9 of row 3.
TEST_P(ChargeRowTest, LevelsBelowTwoReadRowOneAndPastTheEndTheLastRow) {
  EXPECT_EQ(BuildingLevelData::GetCharge(10, GetParam().level), GetParam().charge);
}
INSTANTIATE_TEST_SUITE_P(Levels, ChargeRowTest,
                         ::testing::Values(RowCase{-3, 5}, RowCase{0, 5}, RowCase{1, 5}, RowCase{2, 7}, RowCase{3, 9},
                                           RowCase{9, 9}));

TEST_F(LevelStoreTest, MissingTablesGiveNeutralValues) {
  EXPECT_EQ(BuildingLevelData::GetCharge(999, 2), 0);
  EXPECT_FLOAT_EQ(BuildingLevelData::GetTime(999, 2), 1.0f);
  EXPECT_FLOAT_EQ(BuildingLevelData::GetSpeed(999, 2), 1.0f);
  EXPECT_EQ(BuildingLevelData::GetUnlcokCount(999, 2), 1);
  EXPECT_EQ(BuildingLevelData::GetChargeTable(999, 1), nullptr);
  // These read tables that exist and expect values other than the neutral 1. Speed table 30 has
  // one row, so level 4 falls back to it and gives 2.0.
  EXPECT_FLOAT_EQ(BuildingLevelData::GetTime(20, 2), 10.5f);
  EXPECT_FLOAT_EQ(BuildingLevelData::GetSpeed(30, 4), 2.0f);
  EXPECT_EQ(BuildingLevelData::GetUnlcokCount(40, 2), 2);
}

TEST_F(LevelStoreTest, ItemCostByValueKind) {
  // The kind chooses the table family and the number the table in it. Costs clamp like the other
  // values: level 0 reads row 1 and costs 100, and level 5 of the two-row time table costs 20.
  EXPECT_EQ(BuildingLevelData::GetItemCost(DataType::Charage, 10, 0), 100);
  EXPECT_EQ(BuildingLevelData::GetItemCost(DataType::Charage, 10, 2), 200);
  EXPECT_EQ(BuildingLevelData::GetItemCost(DataType::Time, 20, 5), 20);
  EXPECT_EQ(BuildingLevelData::GetItemCost(DataType::Speed, 30, 1), 10);
  EXPECT_EQ(BuildingLevelData::GetItemCost(DataType::UnlckCount, 40, 1), 50);
  LogCapture log;
  // Function has no table family, so the cost is 0 and an error is logged. A caller can't tell
  // this from a free upgrade by the number alone.
  EXPECT_EQ(BuildingLevelData::GetItemCost(DataType::Function, 0, 1), 0);
  EXPECT_TRUE(log.Contains("BuildingLevelData::GetItemCost -> 不存在数值类型 dataTypeFunction", LogLevel::Error));
}

TEST_F(LevelStoreTest, BuildingRowOfTheCurrentLevel) {
  bool isMax = false;
  PlayerPrefs::SetInt("1_14", 5);
  BuildingLevelData::InitUnitLevel(1);
  // The row is found by the building's level in memory, and isMax is filled in through the
  // reference. Level 5 is the last of the five cemetery rows, so the row comes back and isMax is
  // true.
  BuildingDataTable* row = BuildingLevelData::GetBuildingData(14, isMax);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->upgradeCost, 555);
  EXPECT_TRUE(isMax);
  // This raises the building to level 6, past the last row. Unlike the value tables, which fall
  // back to their last row, a building row is then null, so a caller has to check the pointer even
  // when isMax is true.
  BuildingLevelData::AddLevelByID(14, 1);
  EXPECT_EQ(BuildingLevelData::GetBuildingData(14, isMax), nullptr);
  EXPECT_TRUE(isMax);
  EXPECT_EQ(BuildingLevelData::GetBuildingData(15, isMax), nullptr);  // a building without rows
  LogCapture log;
  EXPECT_EQ(BuildingLevelData::GetBuildingData(30, isMax), nullptr);
  EXPECT_TRUE(log.Contains("BuildingLevelData::GetBuildingData -> 不存在数值类型 buidlingID30", LogLevel::Error));
}

TEST_F(LevelStoreTest, HighestLevelInAUnitAndPredecessors) {
  PlayerPrefs::SetInt("1_1301_13011", 2);
  PlayerPrefs::SetInt("1_1301_13012", 3);
  PlayerPrefs::SetInt("1_1301_13013", 3);
  BuildingLevelData::InitUnitLevel(1);
  // 13012 and 13013 are both at level 3, and the earlier row wins the tie. A unit without rows
  // gives 0, not the -1 of the level getters.
  EXPECT_EQ(BuildingLevelData::GetMaxLvDataIdInUnit(1301), 13012);
  EXPECT_EQ(BuildingLevelData::GetMaxLvDataIdInUnit(1999), 0);

  // 13012 needs 13011 at level 5. Level 4 is one short and refuses, and the raise to exactly 5 is
  // enough. The second InitUnitLevel is needed because a changed preference isn't seen in memory
  // until the next load.
  PlayerPrefs::SetInt("1_1301_13011", 4);
  BuildingLevelData::InitUnitLevel(1);
  EXPECT_FALSE(BuildingLevelData::PredecessorEnable(13012));
  BuildingLevelData::AddLevelByDataID(13011);
  EXPECT_TRUE(BuildingLevelData::PredecessorEnable(13012));
  EXPECT_TRUE(BuildingLevelData::PredecessorEnable(13013));  // names no row
  EXPECT_TRUE(BuildingLevelData::PredecessorEnable(13011));  // none
  EXPECT_EQ(BuildingLevelData::GetPreDataIDByDataID(13012), 13011);
  EXPECT_FLOAT_EQ(BuildingLevelData::GetUnlockValueByDataID(14012), 2.5f);
  EXPECT_EQ(BuildingLevelData::GetUnitIDByDataID(13021), 1302);
}

TEST_F(LevelStoreTest, ValuesOfADataIdAtItsLevel) {
  PlayerPrefs::SetInt("1_1301_13011", 2);
  PlayerPrefs::SetInt("1_1302_13021", 2);
  BuildingLevelData::InitUnitLevel(1);
  // The level comes from memory and picks the row of the data id's own table: 13011 at level 2
  // reads row 2 of table 10, which is 7. 15031 was never raised, so its level 0 reads row 1 and
  // gives 2.0.
  EXPECT_EQ(BuildingLevelData::GetChargeByDataID(13011), 7);
  EXPECT_EQ(BuildingLevelData::GetChargeByDataID(13012), 5);  // level 0 reads row 1
  EXPECT_FLOAT_EQ(BuildingLevelData::GetTimeByDataID(13021), 10.5f);
  EXPECT_FLOAT_EQ(BuildingLevelData::GetSpeedByDataID(15031), 2.0f);
}

TEST_F(LevelStoreTest, RewardSumAddsTheLevelsRowAndStoresTheTruncatedSum) {
  BuildingLevelData::InitUnitLevel(1);
  float sum = 10.0f;
  // The sum is passed by reference and added to, so the calls build on each other: 10 plus the 2.0
  // of row 2 is 12, then plus the 2.5 of row 3 is 14.5. The preference holds an integer, hence 14.
  BuildingLevelData::SumRewardBydataID(14012, 2, sum);
  EXPECT_FLOAT_EQ(sum, 12.0f);
  BuildingLevelData::SumRewardBydataID(14012, 8, sum);  // past the end: the last row
  EXPECT_FLOAT_EQ(sum, 14.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("sumofallunits1"), 14);
  BuildingLevelData::SumRewardBydataID(15041, 1, sum);  // a Function value adds nothing
  // Level 0 adds nothing here, although GetCharge reads row 1 for it. An unknown data id adds
  // nothing either.
  BuildingLevelData::SumRewardBydataID(14012, 0, sum);
  BuildingLevelData::SumRewardBydataID(12345, 1, sum);
  EXPECT_FLOAT_EQ(sum, 14.5f);
  sum = 3e9f;  // stored saturated, not wrapped
  // The row adds 1, which is lost in a float of this size, so the sum stays near 3e9. That is
  // above the largest int, and a plain cast of such a float is undefined in C++, so the stored
  // value has to be clamped first.
  BuildingLevelData::SumRewardBydataID(14011, 1, sum);
  EXPECT_EQ(PlayerPrefs::GetInt("sumofallunits1"), 2147483647);
}

TEST_F(LevelStoreTest, ClearingKeepsTheCrematoriumWingAndStampsTheFirstLoginOnce) {
  PlayerPrefs::SetInt("1_16", 3);
  PlayerPrefs::SetInt("1_17", 3);
  PlayerPrefs::SetInt("1_1401_14011", 3);
  PlayerPrefs::SetInt("2_16", 3);
  // A fixed clock makes the stamp below predictable: 1700000000000 milliseconds since 1970, in a
  // zone one hour ahead of UTC.
  engine_.SetClock(std::make_shared<engine::ManualClock>(1700000000000, 3600));
  BuildingLevelData::InitUnitLevel(1);
  // Clearing works on stored keys of the current world: building 16 and the unit value go,
  // building 17 stays, and world 2 is left alone.
  BuildingLevelData::ClearLevelData();
  EXPECT_FALSE(PlayerPrefs::HasKey("1_16"));
  EXPECT_TRUE(PlayerPrefs::HasKey("1_17"));
  EXPECT_FALSE(PlayerPrefs::HasKey("1_1401_14011"));
  EXPECT_TRUE(PlayerPrefs::HasKey("2_16"));
  EXPECT_EQ(BuildingLevelData::GetLevelByID(16, 1), 3);  // memory follows at the next load
  BuildingLevelData::InitUnitLevel(1);
  EXPECT_EQ(BuildingLevelData::GetLevelByID(16, 1), 1);

  // The moment as the stored date-time text: UTC ticks since 0001-01-01, top bit marking local.
  const std::string stamp = PlayerPrefs::GetString("first_login_time");
  // 1970 lies at 621355968000000000 ticks and the clock adds 17000000000000000, giving
  // 638355968000000000. With the top bit set and read as signed, that is 2^63 less, the number
  // here. The one-hour zone offset is not added to the ticks.
  EXPECT_EQ(stamp, "-8585016068854775808");
  EXPECT_TRUE(TimeManager::isFirstLogin);
  // The flag is lowered by hand so that the second clear would show if it raised it again. Once a
  // stamp is stored, clearing leaves both the stamp and the flag as they are.
  TimeManager::isFirstLogin = false;
  BuildingLevelData::ClearLevelData();
  EXPECT_EQ(PlayerPrefs::GetString("first_login_time"), stamp);
  EXPECT_FALSE(TimeManager::isFirstLogin);
}

}  // namespace
