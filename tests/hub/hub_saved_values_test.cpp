// A hand-edited or damaged save meets the hub's start: a tutorial flag of another type or value
// must not wipe a world that holds progress, and values are repaired before they are read.
#include <limits>
#include <string>
#include <variant>

#include "HubFixture.h"
#include "config/G.h"
#include "config/GameData.h"
#include "engine/platform/Log.h"
#include "managers/Director.h"
#include "managers/HandBookCtrl.h"
#include "offers/AdsItems.h"
#include "upgrades/FarewellBuilding.h"

using engine::PlayerPrefs;

namespace {
using Flag = std::variant<int, float, std::string>;

// The variant holds one alternative at a time, so exactly one of the three setters runs and the
// key is stored with that type.
void SetFlag(const std::string& key, const Flag& flag) {
  if (const int* i = std::get_if<int>(&flag)) PlayerPrefs::SetInt(key, *i);
  if (const float* f = std::get_if<float>(&flag)) PlayerPrefs::SetFloat(key, *f);
  if (const std::string* s = std::get_if<std::string>(&flag)) PlayerPrefs::SetString(key, *s);
}

struct LateSave {
  const char* scene;
  int world;
  int money;
  int stars;
};

// A save well past the tutorial: money, stars and raised buildings and units.
void WriteLateSave(const LateSave& save) {
  // The world number is a suffix for money and stars ("Money2") but a prefix for buildings and
  // units ("2_10"), so one save can be written for either world.
  const std::string w = std::to_string(save.world);
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt("NewbieGuide1", 1);
  PlayerPrefs::SetInt("Money" + w, save.money);
  PlayerPrefs::SetInt("Scene_Star" + w, save.stars);
  for (int id = 10; id <= 16; ++id) PlayerPrefs::SetInt(w + "_" + std::to_string(id), 4);
  PlayerPrefs::SetInt(w + "_1401_14011", 6);
  PlayerPrefs::SetInt(w + "_1101_11011", 9);
}
}  // namespace

// Ten loads, two worlds times five flags. Progress in the save outweighs a flag that can't be
// taken as a plain int 1: nothing is reset, and the flag itself ends up stored as int 1. A reset
// like the one for a fresh save would lose the money and every raised level.
TEST_F(HubFixture, ATutorialFlagOfAnotherTypeOrValueKeepsALateWorld) {
  const LateSave saves[] = {{"PlayScene", 1, 50'083'211, 3}, {"PlayScene_2", 2, 50'000'000, 2}};
  // Right value in the wrong type ("1", 1.0f), right type with the wrong value (0, -1), and text
  // that is no number at all.
  const Flag flags[] = {std::string("1"), 1.0f, 0, std::string("done"), -1};
  for (const LateSave& save : saves) {
    const std::string w = std::to_string(save.world);
    for (const Flag& flag : flags) {
      // The index tells the type, not the value: 0 is int, 1 float, 2 string. The flags 0 and -1
      // therefore share one trace text, as do "1" and "done".
      SCOPED_TRACE("world " + w + ", flag index " + std::to_string(flag.index()));
      WriteLateSave(save);
      SetFlag("NewbieGuide" + w, flag);
      // This static outlasts a scene load, so it is lowered to make each pass count as a new
      // login.
      GameManager::login = false;
      Load(save.scene);
      Step();
      GameManager* hub = Hub();
      ASSERT_NE(hub, nullptr);
      EXPECT_FALSE(hub->m_bIsNewbieGuide);
      EXPECT_EQ(hub->curMoney, save.money);
      EXPECT_EQ(PlayerPrefs::GetInt("Money" + w), save.money);
      EXPECT_EQ(PlayerPrefs::GetInt("Scene_Star" + w), save.stars);
      for (int id = 10; id <= 16; ++id) EXPECT_EQ(PlayerPrefs::GetInt(w + "_" + std::to_string(id)), 4) << id;
      EXPECT_EQ(PlayerPrefs::GetInt(w + "_1401_14011"), 6);
      EXPECT_EQ(PlayerPrefs::GetInt(w + "_1101_11011"), 9);
      EXPECT_EQ(PlayerPrefs::GetInt("NewbieGuide" + w), 1);
    }
  }
}

// The counterpart of the test above: with no progress stored, the tutorial must still run, and the
// message about the flag must not appear.
TEST_F(HubFixture, AFreshSaveStillStartsItsTutorial) {
  for (const char* scene : {"PlayScene", "PlayScene_2"}) {
    SCOPED_TRACE(scene);
    PlayerPrefs::DeleteAll();
    engine::LogCapture log;
    Start(scene, /*tutorialDone=*/false);
    EXPECT_TRUE(Hub()->m_bIsNewbieGuide);
    EXPECT_EQ(Hub()->curMoney, G::dc.gd->originBuildData.originMoney);
    EXPECT_FALSE(log.Contains("Tutorial flag"));
  }
}

TEST_F(HubFixture, AStarCountPastTheTableIsRepairedBeforeTheFactoryReadsIt) {
  PlayerPrefs::SetInt("Scene_Star1", 99);
  PlayerPrefs::SetInt("Scene_Star2", -4);
  // The capture has to be open before Start, because the repairs are logged while the hub comes
  // up. Both worlds' stars are repaired although only world 1 is loaded, and the absent "no spawn
  // range" shows that the factory saw 5, not 99.
  engine::LogCapture log;
  Start();
  EXPECT_TRUE(log.Contains("Saved value 'Scene_Star1' = 99 is outside 0..5; repaired to 5"));
  EXPECT_TRUE(log.Contains("Saved value 'Scene_Star2' = -4 is outside 0..5; repaired to 0"));
  EXPECT_FALSE(log.Contains("no spawn range"));
  EXPECT_EQ(PlayerPrefs::GetInt("Scene_Star1"), 5);
  EXPECT_EQ(PlayerPrefs::GetInt("Scene_Star2"), 0);
}

TEST_F(HubFixture, EverySavedCountAtItsLimitIsClampedToWhatItsFacilityHolds) {
  struct Count {
    const char* key;
    int saved;
  };
  const int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
  const Count counts[] = {
      {"bone_ash_20011", max},     {"bone_ash_20012", max},     {"1_1401_14011", max}, {"1_1402_14021", max},
      {"1_1001_10011", max},       {"1_1201_12011", max},       {"1_10", max},         {"1_14", max},
      {"parking_car_count1", max}, {"crematorium_unlock", 1},   {"1_20", max},         {"1_2001_20011", max},
      {"parking_car_count2", min}, {"director_level1", min},
  };
  for (const Count& c : counts) PlayerPrefs::SetInt(c.key, c.saved);
  engine::LogCapture log;
  Start();
  Step(50);
  size_t bytes = 0;
  for (const auto& line : log.lines()) bytes += line.text.size() + 1;
  // Bounds the whole log, with one extra byte per line for its break. A start that logged once per
  // unit of a huge count would go far past it.
  EXPECT_LT(bytes, 10'000u);
  // Each count is what its table or its place can hold, and the store holds that too.
  for (const Count& c : counts) {
    // Only the counts saved at the largest int are checked here. The unlock flag and the two
    // smallest-int rows just have to get through the start.
    if (c.saved != max) continue;
    const int now = PlayerPrefs::GetInt(c.key);
    EXPECT_LT(now, 1000) << c.key;
    EXPECT_GE(now, 0) << c.key;
  }
  // The two messages say that adding a grave failed and that an array index was out of bounds.
  EXPECT_FALSE(log.Contains("添加墓地失败"));
  EXPECT_FALSE(log.Contains("数组越界"));
}

TEST_F(HubFixture, SavedAndTableValuesAtTheLimitsOfIntAreUsedWithoutOverflow) {
  const int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
  // The smallest 64-bit integer; subtracting it from the current time would overflow.
  PlayerPrefs::SetString("offline_timestamp_1", "-9223372036854775808");
  PlayerPrefs::SetInt("parking_car_count1", min);
  PlayerPrefs::SetInt("Scene_Star2", max);
  PlayerPrefs::SetInt("director_level1", min);
  PlayerPrefs::SetInt("1_1201_12011", 3);
  Start();
  Step(100);
  ASSERT_NE(Hub(), nullptr);
  EXPECT_EQ(PlayerPrefs::GetInt("parking_car_count1"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Scene_Star2"), 5);
  // The church's pews from a table whose seat count is the largest int.
  // Read raw by those that don't repair them.
  PlayerPrefs::SetInt("Scene_Star1", max);
  PlayerPrefs::SetInt("Scene_Star2", max);
  // Both worlds' stars hold the largest int here, so a plain sum of the two would overflow; the
  // result has to stay at that limit.
  EXPECT_EQ(HandBookCtrl::ConditionLevel("Star"), max);
  const AdsItems* offer = engine::GameObject::FindObjectOfType<AdsItems>(true);
  ASSERT_NE(offer, nullptr);
  PlayerPrefs::SetString("offline_timestamp_1", "-9223372036854775808");
  // A stamp in the unimaginably far past is capped at a billion, and one in the far future gives 0
  // rather than a negative time.
  EXPECT_EQ(offer->GetOfflineTime(), 1'000'000'000);
  PlayerPrefs::SetString("offline_timestamp_1", "9223372036854775807");
  EXPECT_EQ(offer->GetOfflineTime(), 0);
  for (const DirectorData& row : G::dc.gd->directorDatas) {
    PlayerPrefs::SetInt("director_level" + std::to_string(row.id), min);
    const Director manager(row, nullptr);
    if (!row.directorUpgradeData.empty()) {
      // A level far below zero must select the first upgrade row instead of serving as an index.
      // Managers without upgrade rows are only constructed.
      EXPECT_EQ(manager.CurRow(), &row.directorUpgradeData[0]);
    }
  }
  // A reference into the shared table, so the changes below reach PewCount directly. The shipped
  // count is put back at the end for whatever reads the table next.
  int& seats = G::dc.gd->originBuildData.churchSeatCount;
  const int shipped = seats;
  seats = max;
  EXPECT_EQ(FarewellBuilding::PewCount(12011), max);
  seats = min;
  EXPECT_LE(FarewellBuilding::PewCount(12011), 0);
  seats = shipped;
}
