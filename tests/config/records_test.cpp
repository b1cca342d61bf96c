// Reading single records: defaults, after-read steps and kinds given by name.
#include <gtest/gtest.h>

#include "config/ConfigRecords.h"
#include "config/GoalRecords.h"
#include "config/ManagerRecords.h"
#include "config/ResourcesRecords.h"
#include "config/ShopRecords.h"
#include "engine/data/Record.h"
#include "engine/platform/Log.h"

namespace {

// A failed read marks the test as failed with the reader's message, then returns a default record
// so that the remaining checks can still run. A default result is therefore no proof that the text
// was read.
template <class T>
T Read(std::string_view json) {
  std::string error;
  std::optional<T> v = engine::ParseRecord<T>(json, "test", error);
  EXPECT_TRUE(v.has_value()) << error;
  return v ? std::move(*v) : T{};
}

TEST(Records, EmptyObjectsReadTheirDefaults) {
  auto speed = Read<SpeedSettingData>("{}");
  EXPECT_FLOAT_EQ(speed.guestWalkSpeed, 2.0f);
  EXPECT_FLOAT_EQ(speed.guestDriveSpeed, 10.0f);
  auto time = Read<TimeSettingData>("{}");
  EXPECT_FLOAT_EQ(time.carWaitTime, 30.0f);
  EXPECT_FLOAT_EQ(time.receptionWaitTime, 30.0f);
  auto origin = Read<OriginBuildData>("{}");
  EXPECT_EQ(origin.parkingCount, 1);
  EXPECT_EQ(origin.staffLoungeCount, 1);
  EXPECT_EQ(origin.churchSeatCount, 8);
  EXPECT_EQ(origin.cemeteryRowCount, 2);
  EXPECT_EQ(origin.cemeteryColumnCount, 3);
  EXPECT_EQ(origin.cemetertBusCount, 0);
  EXPECT_EQ(origin.originMoney, 10);
  EXPECT_EQ(origin.vaultMoney, 500);
  EXPECT_EQ(origin.boneAshSize, 3);
  EXPECT_EQ(origin.whiteCar, 1);
  EXPECT_EQ(origin.cremationIdleSeat, 1);
  EXPECT_FLOAT_EQ(Read<ADSRatioMsg>("{}").upgradeAdsDelay, 30.0f);
  EXPECT_EQ(Read<StartConfig>("{}").offlineNotificationSec, 10);
  EXPECT_EQ(Read<DiamondsValue>("{}").coin, 1);
  // A partly filled record mixes both sources: adCount comes from the text, and the fields left
  // out keep their defaults.
  auto offer = Read<ShopAdRewardData>(R"({"adCount": 2})");
  EXPECT_EQ(offer.productId, "000");
  EXPECT_EQ(offer.productName, "Null");
  EXPECT_EQ(offer.adReward, 10);
  EXPECT_EQ(offer.adCount, 2);
  EXPECT_EQ(offer.adCD, 300);
}

TEST(Records, TipIconNamesAResourceKind) {
  EXPECT_EQ(Read<TipMsg>(R"({"iconType": "Diamond", "message": "m"})").resourcesType, ResourcesType::Diamond);
  EXPECT_EQ(Read<TipMsg>(R"({"message": "m"})").resourcesType, ResourcesType::None);
  engine::LogCapture log;
  // An unknown name is no read error: the record is still returned, with None as its kind and a
  // warning that quotes the name.
  EXPECT_EQ(Read<TipMsg>(R"({"iconType": "Gold"})").resourcesType, ResourcesType::None);
  EXPECT_TRUE(log.Contains("\"Gold\"", engine::LogLevel::Warn));
}

TEST(Records, OnlyMultiInstanceUnitsAreNotSingle) {
  for (int unit : {1001, 1101, 1102, 1301}) {
    // IsSingle follows from the unit's id after reading, so even an explicit true is overridden
    // for these four. The doubled braces are how the format string writes a literal brace.
    EXPECT_FALSE(Read<UnitModle>(fmt::format(R"({{"unitID": {}, "IsSingle": true}})", unit)).IsSingle) << unit;
  }
  for (int unit : {1103, 1201, 1401, 1501, 2001}) EXPECT_TRUE(Read<UnitModle>(fmt::format(R"({{"unitID": {}}})", unit)).IsSingle) << unit;
}

TEST(Records, ResourceKindByNameWinsOverTheNumber) {
  // The name is applied after the number. An empty name leaves the number in force, so 3 stays
  // Coin, and digits in the name work too: "4" is Ticket. An unknown name such as "Gems" keeps the
  // number, here 1 for Money, and is logged as an error, not as the warning a tip gives.
  EXPECT_EQ(Read<ResourcesUsed>(R"({"resourceType": 3, "resourceTypeStr": "Diamond"})").resourceType,
            ResourcesType::Diamond);
  EXPECT_EQ(Read<ResourcesUsed>(R"({"resourceType": 3, "resourceTypeStr": ""})").resourceType, ResourcesType::Coin);
  EXPECT_EQ(Read<ResourcesReward>(R"({"resourceTypeStr": "4", "rewardValue": 2})").resourceType, ResourcesType::Ticket);
  EXPECT_EQ(ResourcesUsed("OfflineTime").resourceType, ResourcesType::OfflineTime);
  engine::LogCapture log;
  EXPECT_EQ(Read<ResourcesReward>(R"({"resourceType": 1, "resourceTypeStr": "Gems"})").resourceType,
            ResourcesType::Money);
  EXPECT_TRUE(log.Contains("\"Gems\"", engine::LogLevel::Error));
}

TEST(Records, ChestAndRenovationKindsByName) {
  EXPECT_EQ(Read<TreasureChestData>(R"({"chestType": 2, "chestTypeStr": "Epic"})").chestType, ChestType::Epic);
  EXPECT_EQ(Read<TreasureChestData>(R"({"chestType": 2})").chestType, ChestType::Rare);
  EXPECT_EQ(Read<ChestItem>(R"({"itemType": 3, "chestItemType": "Coin"})").itemType, ChestItemType::Coin);
  // The number and the name use different keys in these records: m_limitType holds the number,
  // limitType the name that wins over it.
  EXPECT_EQ(Read<RepairEvent>(R"({"m_limitType": 1, "limitType": "Mission"})").m_limitType, RepairLimitType::Mission);
  EXPECT_EQ(Read<RepairEvent>(R"({"m_limitType": 2})").m_limitType, RepairLimitType::UpgradeValue);
}

TEST(Records, RenovationPointsAreIndexedAfterReading) {
  auto table = Read<RepairTable>(R"({"repairPoints": [
      {"id": 1, "buildingId": 12}, {"id": 2, "buildingId": 14}, {"id": 3, "buildingId": 12}, {"id": 1, "buildingId": 10}]})");
  // The index holds pointers into repairPoints, so the rows must not move once it is built. Id 1
  // appears twice, and the later row, at index 3, replaces the earlier one.
  EXPECT_EQ(table.idRepairPointDic.at(1), &table.repairPoints[3]);
  // Rows are grouped by building in table order, so building 12 has ids 1 and 3.
  ASSERT_EQ(table.typeRepairPointDic.at(12).size(), 2u);
  EXPECT_EQ(table.typeRepairPointDic.at(12)[1]->id, 3);
  // Copying the pointers as they are would leave the copy pointing into the rows of the original,
  // so a copy has to rebuild its index.
  RepairTable copy = table;  // a copy indexes its own rows
  EXPECT_EQ(copy.idRepairPointDic.at(2), &copy.repairPoints[1]);
}

TEST(Records, AWrongTypeNamesItsPlace) {
  std::string error;
  // The empty first row is valid and takes its defaults. The place in the message counts rows from
  // 0, so the bad charge is in row 1.
  EXPECT_FALSE(engine::ParseRecord<UpgradeChargeTable>(R"({"chargeTables": [{}, {"charge": "x"}]})", "t", error));
  EXPECT_NE(error.find("/chargeTables/1/charge"), std::string::npos) << error;
}

}  // namespace
