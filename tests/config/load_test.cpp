// Loading a world's configuration: the base table, the world's table over it, the fallback to
// world 1 and the failures that leave the game without configuration.
#include <unistd.h>

#include <fstream>

#include "ConfigTestSupport.h"
#include "config/DataManager.h"
#include "engine/platform/Log.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;

namespace {

class LoadTest : public ConfigTest {
 protected:
  // Points the resource root at a named set of tables. It can be called again within a test to
  // swap the tables between two loads.
  void UseFixture(const std::string& name) { engine_.SetResourceRoot(ConfigFixture(name)); }
};

TEST_F(LoadTest, MissingWorldTableFallsBackToWorldOneWithTheErrorLine) {
  UseFixture("fallback");
  LogCapture log;
  // The fixture has no table for world 2, so the contents come from world 1, whose
  // offlineMaxSeconds is 1111. The load still succeeds and gameDataId stays 2: it is the world
  // asked for, not the one whose table was read.
  ASSERT_TRUE(G::dc.Load(2));
  EXPECT_TRUE(log.Contains("数据表数组越界。当前读取的场景数据为第 -2- 个场景", LogLevel::Error));
  EXPECT_EQ(G::dc.gameDataId, 2);
  EXPECT_EQ(G::dc.gd->offlineConfig.offlineMaxSeconds, 1111);
  EXPECT_EQ(G::dc.gd->originBuildData.originMoney, 77);
  EXPECT_EQ(G::dc.gd->idUnitDict.at(14011)->unitID, 1401);
  EXPECT_FLOAT_EQ(G::dc.gd->worldMessageDic.at(2)->Kstar, 2.0f);
}

TEST_F(LoadTest, ReplacedFieldsComeFromTheWorldAndTheOthersFromTheBase) {
  UseFixture("two_worlds");
  ASSERT_TRUE(G::dc.Load(1));
  const GameData& gd = *G::dc.gd;
  // In this fixture the value tells its source: a world's own table holds the number of the world,
  // the base holds 100. Which side wins depends on the key: these two records come from the world,
  // the levels from the base.
  EXPECT_EQ(gd.offlineConfig.offlineMaxSeconds, 1);          // replaced: the world's
  EXPECT_EQ(gd.costSettingData.cemeteryResetDiamondCost, 1);
  ASSERT_EQ(gd.levels.size(), 2u);                             // base: the world's copy is ignored
  EXPECT_EQ(gd.levels[0].mapId, 100);
  // The lookup by id has to agree with the list that was kept, so it also leads to the base's map
  // 100.
  EXPECT_EQ(gd.levelDict.at(2)->mapId, 100);
}

TEST_F(LoadTest, AWorldTableWithoutAReplacedKeyKeepsTheBaseValue) {
  UseFixture("two_worlds");
  LogCapture log;
  ASSERT_TRUE(G::dc.Load(2));
  EXPECT_EQ(G::dc.gd->offlineConfig.offlineMaxSeconds, 2);
  // World 2's table has no costSettingData, so the base's 100 stays and a warning names the key.
  // Without that step the record would drop to its defaults.
  EXPECT_EQ(G::dc.gd->costSettingData.cemeteryResetDiamondCost, 100);
  EXPECT_TRUE(log.Contains("\"costSettingData\"", LogLevel::Warn));
  // A record missing from both keeps its defaults.
  EXPECT_FLOAT_EQ(G::dc.gd->speedSettingData.guestWalkSpeed, 2.0f);
}

TEST_F(LoadTest, LoadingTheSameWorldAgainReadsNothingAndAnotherWorldReadsEverything) {
  // The test rewrites a table, so it works on a copy and leaves the shared fixture alone. The
  // process id in the name keeps test processes running side by side apart.
  const fs::path dir = fs::temp_directory_path() / ("stillwater_config_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::copy(ConfigFixture("two_worlds"), dir, fs::copy_options::recursive);
  engine_.SetResourceRoot(dir);
  ASSERT_TRUE(G::dc.Load(2));
  const GameData* first = G::dc.gd.get();
  {
    // The stream is a temporary, closed and flushed at the end of this statement, so the whole
    // file is on disk before the next load.
    std::ofstream(dir / "GameData" / "game_scene_data_2.json") << R"({"originBuildData": {"originMoney": 99}})";
  }
  ASSERT_TRUE(G::dc.Load(2));
  // The same pointer and the old 2 instead of 99 show that a repeated load returns early. Loading
  // world 1 replaces the held configuration, so the next load of world 2 goes back to the files
  // and finds 99.
  EXPECT_EQ(G::dc.gd.get(), first);
  EXPECT_EQ(G::dc.gd->originBuildData.originMoney, 2);
  ASSERT_TRUE(G::dc.Load(1));
  EXPECT_EQ(G::dc.gd->originBuildData.originMoney, 1);
  ASSERT_TRUE(G::dc.Load(2));
  EXPECT_EQ(G::dc.gd->originBuildData.originMoney, 99);
  fs::remove_all(dir);
}

struct BrokenCase {
  const char* fixture;
  const char* mustName;  // in the error line
};
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.fixture; }

class BrokenLoadTest : public LoadTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenLoadTest, FailsWithAClearErrorAndLeavesNoConfiguration) {
  UseFixture(GetParam().fixture);
  LogCapture log;
  EXPECT_FALSE(G::dc.Load(1));
  // A failed load leaves no half-read state: gd is null and gameDataId is 0, which keeps a later
  // load of the same world from being taken for a repeat.
  EXPECT_EQ(G::dc.gd, nullptr);
  EXPECT_EQ(G::dc.gameDataId, 0);
  bool named = false;
  // The text must be part of a single line logged as an error; a warning with the same words
  // doesn't count.
  for (const auto& line : log.lines())
    named |= line.level == LogLevel::Error && line.text.find(GetParam().mustName) != std::string::npos;
  EXPECT_TRUE(named) << "no error line naming " << GetParam().mustName;
}

// The broken_world fixture is listed twice, once for the table's name and once for the place
// inside it. Test names must be unique, so the index is added to the fixture's name.
INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenLoadTest,
    ::testing::Values(BrokenCase{"no_base", "base table \"game_data\" is missing"},
                      BrokenCase{"broken_base", "game_data: JSON parse error at byte 25"},
                      BrokenCase{"broken_world", "GameData/game_scene_data_1: "},
                      BrokenCase{"broken_world", "at /offlineConfig/offlineMaxSeconds"},
                      BrokenCase{"empty_world", "per-world table \"GameData/game_scene_data_1\" is empty"}),
    [](const auto& p) { return std::string(p.param.fixture) + "_" + std::to_string(p.index); });

TEST_F(LoadTest, AFailedLoadDropsTheWorldLoadedBefore) {
  UseFixture("two_worlds");
  ASSERT_TRUE(G::dc.Load(1));
  UseFixture("no_base");
  // World 1 was loaded successfully before this, yet gd is null afterwards: the old world is
  // dropped and not kept as a fallback.
  EXPECT_FALSE(G::dc.Load(2));
  EXPECT_EQ(G::dc.gd, nullptr);
  UseFixture("two_worlds");
  EXPECT_TRUE(G::dc.Load(2));  // and the next load tries again
}

TEST_F(LoadTest, ReadObjectGivesNothingForAMissingResourceAndLogsAParseError) {
  UseFixture("broken_base");
  // A missing resource and a parse error both give an empty optional, so a caller that needs to
  // know which it was has to look at the log.
  EXPECT_FALSE(DataManager::GetInstance().ReadObject<GameData>("GameData/none").has_value());
  LogCapture log;
  EXPECT_FALSE(DataManager::GetInstance().ReadObject<GameData>("game_data").has_value());
  EXPECT_TRUE(log.Contains("game_data: JSON parse error at byte", LogLevel::Error));
  UseFixture("fallback");
  // This reads one table as it stands, without merging it with the base table.
  auto world = DataManager::GetInstance().ReadObject<GameData>("GameData/game_scene_data_1");
  ASSERT_TRUE(world.has_value());
  EXPECT_EQ(world->offlineConfig.offlineMaxSeconds, 1111);
}

}  // namespace

// Hostile tables: every failure of the JSON reader is a load error that names the table and
// the place in it; none of them may abort the game.
TEST_F(LoadTest, EveryJsonFailureInATableIsALoadErrorNamingTheTableAndThePlace) {
  const fs::path dir = fs::temp_directory_path() / ("stillwater_hostile_tables_" + std::to_string(::getpid()));
  struct Case {
    const char* what;
    std::string gameData;
    std::vector<std::string> mustName;
  };
  // Puts a mapId of that many nested arrays into an otherwise ordinary level. At a depth of 100000
  // a reader that recursed without a limit could exhaust the stack, so the nesting has to be
  // refused at a fixed depth.
  auto nested = [](size_t depth) {
    return "{\"levels\": [{\"id\": 1, \"mapId\": " + std::string(depth, '[') + std::string(depth, ']') + "}]}";
  };
  // 1e400 is beyond the range of a double, while 99999999999999999999999 fits a double but no
  // 64-bit integer, so the two take different error paths. The bytes 0xff and 0xfe can't occur in
  // UTF-8; they need an ordinary string literal, since a raw one would not read the escapes.
  const std::vector<Case> cases = {
      {"an id that overflows a double", R"({"levels": [{"id": 1e400, "mapId": 100}]})",
       {"game_data: JSON parse error at byte", "number overflow", "at /levels/0/id"}},
      {"a negative overflow in an array", R"({"worldConfigs": [{"id": 1}, {"id": 2, "name": -1e999}]})",
       {"game_data: JSON parse error", "at /worldConfigs/1/name"}},
      {"an id past the integers", R"({"levels": [{"id": 99999999999999999999999, "mapId": 100}]})",
       {"game_data: ", "at /levels/0/id"}},
      {"nesting a hundred thousand deep", nested(100000),
       {"game_data: nested deeper than 200 levels", "at /levels/0/mapId/0/0/0"}},
      {"invalid UTF-8", "{\"worldConfigs\": [{\"id\": 1, \"name\": \"\xff\xfe\"}]}",
       {"game_data: JSON parse error", "at /worldConfigs/0/name"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each round starts from a new copy of a good fixture and overwrites just the base table, so a
    // failure can be traced to that text alone.
    fs::remove_all(dir);
    fs::copy(ConfigFixture("two_worlds"), dir, fs::copy_options::recursive);
    { std::ofstream(dir / "game_data.json", std::ios::trunc) << c.gameData; }
    engine_.SetResourceRoot(dir);
    LogCapture log;
    EXPECT_FALSE(G::dc.Load(1));
    EXPECT_EQ(G::dc.gd, nullptr);
    // The parts are looked up one by one, so a failure shows which piece of the message is
    // missing.
    for (const std::string& part : c.mustName) EXPECT_TRUE(log.Contains(part, LogLevel::Error)) << part;
  }
  fs::remove_all(dir);
}
