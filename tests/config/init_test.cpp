// Indexing the merged configuration, the unlock registry and the values derived from it.
#include <limits>
#include <memory>

#include "ConfigTestSupport.h"
#include "config/DataManager.h"
#include "engine/data/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

// Builds small configurations from JSON, runs their initialisation and checks the maps, sums and
// limits derived from them. Parse only reads the rows, so a test calls Init, or InitGameSceneData
// to take over a world's tables, before looking at derived values. A failed read is reported, but
// the object is still returned and the test goes on. The tip coefficients, the grave count and the
// unlock registry are static, so they outlive any one GameData.
std::unique_ptr<GameData> Parse(const char* json) {
  auto gd = std::make_unique<GameData>();
  DataManager::ReadResult r;
  EXPECT_TRUE(DataManager::ReadInto(engine::Json::parse(json), *gd, "test", r)) << r.error;
  return gd;
}

class InitTest : public ConfigTest {};

// Rows are sorted by order, then id, so 4 comes before 9 although 9 is listed first. The levels
// are a running sum that starts at 1: id 4 gets 1 + 4 = 5, id 9 gets 5 + 2 = 7 and id 5 gets 7 + 3
// = 10. The order 0 row keeps its own level 42, and neither that nor its needLevel 7 enters the
// sum.
TEST_F(InitTest, UnlockLevelsFollowTheOrderThenIdSequence) {
  auto gd = Parse(R"({"unlockDatas": [
      {"id": 5, "order": 2, "needLevel": 3},
      {"id": 9, "order": 1, "needLevel": 2},
      {"id": 3, "order": 0, "needLevel": 7, "level": 42},
      {"id": 4, "order": 1, "needLevel": 4}]})");
  gd->Init();
  std::vector<int> ids;
  for (const UnlockData* u : gd->unlockDataList) ids.push_back(u->id);
  EXPECT_EQ(ids, (std::vector<int>{3, 4, 9, 5}));
  EXPECT_EQ(gd->unlockDatasDict.at(4)->level, 5);
  EXPECT_EQ(gd->unlockDatasDict.at(9)->level, 7);
  EXPECT_EQ(gd->unlockDatasDict.at(5)->level, 10);
  EXPECT_EQ(gd->unlockDatasDict.at(3)->level, 42);
  // The maps and the list hold the rows of the array, not copies.
  EXPECT_EQ(gd->unlockDatas[0].level, 10);
}

TEST_F(InitTest, RepeatedIdsKeepTheLaterRow) {
  auto gd = Parse(R"({
      "unitData": [{"id": 14011, "unlockCost": 1}, {"id": 14011, "unlockCost": 2}],
      "unlockDatas": [{"id": 7, "order": 1, "needLevel": 2}, {"id": 7, "order": 1, "needLevel": 5}],
      "starLevelRelationConfig": [{"StartLevel": 0, "OneSumCoins": 1}, {"StartLevel": 0, "OneSumCoins": 2}]})");
  gd->Init();
  EXPECT_EQ(gd->idUnitDict.at(14011)->unlockCost, 2);
  // Comparing addresses proves that the map points at the second row itself, not at an equal copy.
  EXPECT_EQ(gd->idUnitDict.at(14011), &gd->unitData[1]);
  EXPECT_EQ(gd->starLevelRelationConfigDict.at(0)->OneSumCoins, 2);
  // Both rows of id 7 are in the sequence; the level lands on the row the map holds.
  EXPECT_EQ(gd->unlockDataList.size(), 2u);
  // The first row's needLevel 2 still counts towards the sum, giving 8, although that row's own
  // level stays 0.
  EXPECT_EQ(gd->unlockDatas[1].level, 1 + 2 + 5);
  EXPECT_EQ(gd->unlockDatas[0].level, 0);
}

TEST_F(InitTest, DerivedValues) {
  auto gd = Parse(R"({
      "adsConfig": {"retryAdSeq": [-3, 5, 2]},
      "originBuildData": {"staffLoungeCount": 2, "cemetertBusCount": 1, "vaultMoney": 900},
      "userControl": {"gratuityCoefficientA": 1.5, "gratuityCoefficientB": 4.0}})");
  gd->Init();
  // The highest entry of the sequence wins, wherever it stands in the list. The second
  // configuration below shows that the result does not drop under 0.
  EXPECT_EQ(gd->maxRetryAdSeqId, 5);
  EXPECT_EQ(gd->unitIDInitValueDic, (std::map<int, int>{{1201, 8}, {1401, 2}, {1402, 3}, {1405, 1}, {1501, 2},
                                                        {1601, 900}}));
  EXPECT_FLOAT_EQ(Vault::gratuityCoefficient_A, 1.5f);
  EXPECT_FLOAT_EQ(Vault::gratuityCoefficient_B, 4.0f);

  auto none = Parse(R"({"adsConfig": {"retryAdSeq": [0, -1]}, "userControl": {}})");
  // The coefficients are static and still hold 1.5 and 4.0 from the first Init, so this one must
  // replace them even though userControl is empty.
  none->Init();
  EXPECT_EQ(none->maxRetryAdSeqId, 0);
  // Without coefficients a tip stays 1 + sqrt(sum), never 0.
  EXPECT_FLOAT_EQ(Vault::gratuityCoefficient_A, 1.0f);
  EXPECT_FLOAT_EQ(Vault::gratuityCoefficient_B, 1.0f);
}

TEST_F(InitTest, UnlockCountTablesArePreparedOnceWhenTheWorldIsTakenOver) {
  auto base = Parse("{}");
  auto world = Parse(R"({"upgradeUnlockCountTables": [{"id": 1, "unlockCountTableMsgs": [
      {"level": 1, "count": 5}, {"level": 2, "count": 1}, {"level": 3, "count": 2}]}]})");
  base->InitGameSceneData(std::move(*world));
  // The reference points into base, so the checks after the second Init see the live rows.
  const auto& rows = base->upgradeUnlockCountTables[0].unlockCountTableMsgs;
  // The first row starts the running total at 0 and its count 5 is not added. The next rows add
  // their own counts: 0 + 1 = 1, then 1 + 2 = 3.
  EXPECT_EQ(rows[0].curLevelCount, 0);
  EXPECT_EQ(rows[1].curLevelCount, 1);
  EXPECT_EQ(rows[2].curLevelCount, 3);
  base->upgradeUnlockCountTables[0].unlockCountTableMsgs[2].count = 50;
  // A recalculation would give 1 + 50 = 51 for the last row, so the unchanged 3 shows that a
  // repeated Init leaves the totals alone.
  base->upgradeUnlockCountTables[0].Init();
  EXPECT_EQ(rows[2].curLevelCount, 3);
}

struct VipCase {
  int vipNumber;
  int factor;
};
void PrintTo(const VipCase& c, std::ostream* os) { *os << c.vipNumber; }
class VipMoneyTest : public InitTest, public ::testing::WithParamInterface<VipCase> {};

// The grave count is the index into the table, held within its ends: -1 reads the first entry and
// 8 the last. The fraction is cut off, not rounded, so 2.9 gives 2 and 4.5 gives 4.
TEST_P(VipMoneyTest, FactorByUsedVipGraves) {
  auto gd = Parse(R"({"Adsratiomsg": {"multipleVIPmoney": [2.9, 3.0, 4.5]}})");
  Cemetery::VIPnumber = GetParam().vipNumber;
  EXPECT_EQ(gd->GetMultipleVIPPmoney(), GetParam().factor);
}

// Past the table's end the last factor holds instead of reading out of range.
INSTANTIATE_TEST_SUITE_P(Graves, VipMoneyTest,
                         ::testing::Values(VipCase{0, 2}, VipCase{1, 3}, VipCase{2, 4}, VipCase{3, 4}, VipCase{8, 4},
                                           VipCase{-1, 2}));

TEST_F(InitTest, VipMoneyWithoutATableIsOne) {
  auto gd = Parse("{}");
  EXPECT_EQ(gd->GetMultipleVIPPmoney(), 1);
}

// The whole map is compared, so the registry must be empty when this test starts.
TEST_F(InitTest, UnlockRegistryFillsOncePerProcess) {
  PlayerPrefs::SetString("unlock_2", "true");
  PlayerPrefs::SetString("unlock_3", "TRUE");
  auto gd = Parse(R"({"unlockDatas": [{"id": 1, "order": 0}, {"id": 2, "order": 1}, {"id": 3, "order": 2},
                                      {"id": 4, "order": 3}]})");
  gd->Init();
  // Id 1, the row with order 0, is unlocked without a saved value. Id 3 stays locked because the
  // saved text must match "true" in lower case.
  EXPECT_EQ(UnlockManager::unlockDataDict, (std::map<int, bool>{{1, true}, {2, true}, {3, false}, {4, false}}));

  PlayerPrefs::SetString("unlock_4", "true");
  auto again = Parse(R"({"unlockDatas": [{"id": 9, "order": 0}]})");
  again->Init();
  // The second Init neither reads the newly saved unlock_4 nor adds id 9, because the registry is
  // already filled.
  EXPECT_FALSE(UnlockManager::unlockDataDict.at(4));
  EXPECT_FALSE(UnlockManager::unlockDataDict.contains(9));

  UnlockManager::SetUnlockData(3);
  // An unlock changes the registry and the saved value together, and replaces "TRUE" with the
  // spelling that is read back as unlocked.
  EXPECT_TRUE(UnlockManager::unlockDataDict.at(3));
  EXPECT_EQ(PlayerPrefs::GetString("unlock_3"), "true");
}

}  // namespace

// Sums are clamped at each step, not once at the end. Id 2 stays at 2147483647, and adding
// -2147483648 to that gives -1 for id 3. Clamping only the final sum would give 2147483647 there
// instead.
TEST_F(InitTest, TableValuesAtTheLimitsOfIntSaturate) {
  auto gd = Parse(R"({"unlockDatas": [
      {"id": 1, "order": 1, "needLevel": 2147483647},
      {"id": 2, "order": 2, "needLevel": 2147483647},
      {"id": 3, "order": 3, "needLevel": -2147483648}]})");
  gd->Init();
  EXPECT_EQ(gd->unlockDatasDict.at(1)->level, std::numeric_limits<int>::max());
  EXPECT_EQ(gd->unlockDatasDict.at(2)->level, std::numeric_limits<int>::max());
  EXPECT_EQ(gd->unlockDatasDict.at(3)->level, -1);

  auto base = Parse("{}");
  auto world = Parse(R"({"upgradeUnlockCountTables": [{"id": 1, "unlockCountTableMsgs": [
      {"level": -2147483648, "count": 2147483647}, {"level": 2, "count": 2147483647},
      {"level": 3, "count": 2147483647}, {"level": 2147483647, "count": 2147483647}]}]})");
  base->InitGameSceneData(std::move(*world));
  const auto& rows = base->upgradeUnlockCountTables[0].unlockCountTableMsgs;
  // The extreme level and count of the first row do not matter, since the total starts at 0 there.
  // Once a later row reaches the maximum, the following ones stay there instead of wrapping to a
  // negative count.
  EXPECT_EQ(rows[0].curLevelCount, 0);
  EXPECT_EQ(rows[1].curLevelCount, std::numeric_limits<int>::max());
  EXPECT_EQ(rows[2].curLevelCount, std::numeric_limits<int>::max());
  EXPECT_EQ(rows[3].curLevelCount, std::numeric_limits<int>::max());
}
