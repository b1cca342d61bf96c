// The shipped tables, loaded through the real load path, hold every id, table and count that
// the game's code relies on.
#include <fmt/format.h>

#include "ConfigTestSupport.h"
#include "DataCheck.h"
#include "engine/platform/Log.h"

namespace {

// Loads both worlds' tables with G::dc.Load from the source data directory and expects the
// cross-reference checks to find no problems. The last test works the other way round: it damages
// loaded tables in memory and expects the checks to report the damage. Each Load changes what
// G::dc.gd holds, so values to compare between worlds are copied out first.
std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "  " + l + "\n";
  return s;
}

class ShippedDataTest : public ConfigTest {
 protected:
  // The base SetUp runs first, so the root set here is the one in force when a test loads its
  // tables.
  void SetUp() override {
    ConfigTest::SetUp();
    engine_.SetResourceRoot(STILLWATER_SOURCE_DATA_DIR);
  }
};

// A failed Load ends the whole test at once, because the checks dereference G::dc.gd. The base
// tables are shared by both worlds, so they are checked only on the pass for world 1.
TEST_F(ShippedDataTest, BothWorldsLoadCleanAndPassTheCheck) {
  for (int world : {1, 2}) {
    SCOPED_TRACE(fmt::format("world {}", world));
    // The capture has to exist before Load, or messages logged while loading would be missed.
    engine::LogCapture log;
    ASSERT_TRUE(G::dc.Load(world));
    for (const auto& line : log.lines())
      EXPECT_LT(static_cast<int>(line.level), static_cast<int>(engine::LogLevel::Warn)) << line.text;
    std::vector<std::string> problems = CheckWorldTables(*G::dc.gd, world);
    if (world == 1) {
      std::vector<std::string> base = CheckBaseTables(*G::dc.gd);
      problems.insert(problems.end(), base.begin(), base.end());
    }
    EXPECT_TRUE(problems.empty()) << "world " << world << ":\n" << Join(problems);
  }
}

TEST_F(ShippedDataTest, TheWorldsDifferWhereTheyShould) {
  ASSERT_TRUE(G::dc.Load(1));
  const int money1 = G::dc.gd->originBuildData.originMoney;
  const size_t wing1 = G::dc.gd->memorialTable.size();
  ASSERT_TRUE(G::dc.Load(2));
  EXPECT_NE(G::dc.gd->originBuildData.originMoney, money1);
  // Without this, the empty table expected in world 2 would prove no difference.
  EXPECT_GT(wing1, 0u);
  EXPECT_TRUE(G::dc.gd->memorialTable.empty());
  EXPECT_EQ(G::dc.gd->worldMessageDic.at(2)->unlockStar, 4);
}

// The check itself finds broken references, by table, row and field.
TEST_F(ShippedDataTest, TheCheckNamesWhatIsBroken) {
  ASSERT_TRUE(G::dc.Load(1));
  GameData& gd = *G::dc.gd;
  gd.hallTable[1].unitDataIDList[0] = 11099;
  gd.unitData[1].id = gd.unitData[0].id;  // a repeated data id (no reallocation: the maps point into it)
  // Only the map entry goes, while the array keeps its row, so this shows that the check looks the
  // level up in the map.
  gd.starLevelRelationConfigDict.erase(3);
  gd.moduleRatios[0].ratio.resize(5);
  gd.Adsratiomsg.multipleVIPmoney.resize(4);
  gd.buildingModle[0].name = "Car park";
  // The message below names index 3 because the added item follows the three already in the list.
  gd.chests[0].itemIdList.push_back(77);
  gd.collectionRelics[0].Name = "Money";                            // "Money1": world 1's money
  // A saved key is the name plus a number, here 2 for both second rows, so equal names give equal
  // keys.
  gd.collectionCustomer[1].Name = gd.collectionRelics[1].Name;      // two entries, one old key

  const std::vector<std::string> world = CheckWorldTables(gd, 1);
  const std::vector<std::string> base = CheckBaseTables(gd);
  // A substring match lets each expectation hold even when one change causes further problems
  // elsewhere.
  auto has = [](const std::vector<std::string>& list, const std::string& text) {
    for (const std::string& s : list)
      if (s.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has(world, "hallTable[1].unitDataIDList[0]: no unitData 11099")) << Join(world);
  // The repeated id is read from the table, so the expectation does not depend on the shipped
  // value.
  EXPECT_TRUE(has(world, fmt::format("unitData[1].id: {} repeats row 0", gd.unitData[0].id))) << Join(world);
  EXPECT_TRUE(has(world, "starLevelRelationConfig: no row for star level 3")) << Join(world);
  EXPECT_TRUE(has(world, "moduleRatios (id 1).ratio")) << Join(world);
  EXPECT_TRUE(has(world, "Adsratiomsg.multipleVIPmoney: 4 entries")) << Join(world);
  EXPECT_TRUE(has(world, "buildingModle (id 10).name: \"Car park\"")) << Join(world);
  EXPECT_TRUE(has(base, "chests[0].itemIdList[3]: no chest item 77")) << Join(base);
  EXPECT_TRUE(has(base, "collectionRelics[0].Name: the saved key Money1 is the game's own Money")) << Join(base);
  EXPECT_TRUE(has(base, "collectionCustomer[1].Name: the saved key " + gd.collectionRelics[1].Name +
                            "2 belongs to 2 entries")) << Join(base);
}

}  // namespace
