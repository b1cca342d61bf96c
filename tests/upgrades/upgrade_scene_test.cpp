// A unit bought and a building levelled through the model in the running world scene: the hub's
// balances, the star sum, the saved levels and the events, and a restart that reads them back.
#include "UpgradeTestSupport.h"
#include "core/GameEventKey.h"
#include "core/MissionConditionType.h"
#include "hub/HubFixture.h"

using engine::PlayerPrefs;

namespace {

class UpgradeSceneTest : public HubFixture {
 protected:
  void SetUp() override {
    upgrades_test::ResetProcessState();
    PlayerPrefs::SetInt("Money1", 1000);
    PlayerPrefs::SetInt("Coin", 100);
    // A star sum with a fraction, as the exact value beside the truncated one.
    PlayerPrefs::SetInt("sumofallunits1", 3);
    PlayerPrefs::SetFloat("sumofallunits_exact1", 3.25f);
    Start();  // "NewbieGuide1" = 1: the tutorial is over
  }
  void TearDown() override { upgrades_test::ResetProcessState(); }

  std::vector<std::pair<uint32_t, std::vector<int>>> Delivered() {
    std::vector<std::pair<uint32_t, std::vector<int>>> out;
    for (const auto& e : recorder_.events) {
      std::vector<int> ints;
      if (e.key == GameEventKey::UpdateMission)
        ints = {static_cast<int>(std::any_cast<MissionConditionType>(e.params.at(0))), std::any_cast<int>(e.params.at(1))};
      out.emplace_back(e.key, ints);
    }
    return out;
  }
};

}  // namespace

TEST_F(UpgradeSceneTest, ABoughtUnitAndALevelledBuildingSurviveARestart) {
  ASSERT_TRUE(Hub());
  EXPECT_FLOAT_EQ(Hub()->SumOfAllUnits, 3.25f);
  Step();  // the missions of the units the start placed are delivered before listening
  Listen({GameEventKey::UpdateMission, GameEventKey::UpgradeValueUpdate, GameEventKey::UpdateUpgradePanel,
          GameEventKey::HideUpgradePanel, GameEventKey::UpdateCamera, GameEventKey::ShowUpgradePanel});

  auto model = std::make_unique<BuildingBase>();
  model->InitValue(11);
  const UnitViewModle& counter = *model->dataIDModleDict.at(11011);
  ASSERT_EQ(counter.uLevel.substr(0, 2), "1/");  // the first counter is given at the start
  const int price = counter.uUpgradeCost;
  const float reward = G::dc.gd->idChargeTableDict.at(11011)->chargeTables[0].unitReward;
  ASSERT_GT(price, 0);

  // The unit: money, star sum, saved level; 205 at once, the missions and 125 on the next frame.
  ASSERT_TRUE(model->UpgardeUnit(11011, CostStatus::Upgrade));
  Step(2);
  EXPECT_EQ(Hub()->curMoney, 1000 - price);
  EXPECT_FLOAT_EQ(Hub()->SumOfAllUnits, 3.25f + reward);
  EXPECT_EQ(PlayerPrefs::GetInt("1_1101_11011"), 2);
  using Ev = std::pair<uint32_t, std::vector<int>>;
  EXPECT_EQ(Delivered(), (std::vector<Ev>{{GameEventKey::UpdateUpgradePanel, {}},
                                          {GameEventKey::UpdateMission, {59, price}},
                                          {GameEventKey::UpdateMission, {56, 1}},
                                          {GameEventKey::UpgradeValueUpdate, {}}}));

  // The building: coins, star sum, saved level; the panel slides out, the camera frames the
  // hall, and 1.2 s later the panel comes back on level 2 with the taps unlocked.
  recorder_.events.clear();
  const int coinCost = G::dc.gd->hallTable[0].upgradeCost;
  const float levelValue = G::dc.gd->hallTable[0].upgradeValue;
  ASSERT_TRUE(model->Upgarde());
  EXPECT_TRUE(Hub()->m_bIsLockMouse);
  EXPECT_TRUE(Hub()->canShowEvaluate);  // level 2 with no rating answer yet
  Step(2);
  EXPECT_EQ(Hub()->curCoin, 100 - coinCost);
  EXPECT_FLOAT_EQ(Hub()->SumOfAllUnits, 3.25f + reward + levelValue);
  EXPECT_EQ(PlayerPrefs::GetInt("1_11"), 2);
  EXPECT_EQ(Delivered(), (std::vector<Ev>{{GameEventKey::UpdateUpgradePanel, {}},
                                          {GameEventKey::HideUpgradePanel, {}},
                                          {GameEventKey::UpdateCamera, {}},
                                          {GameEventKey::UpgradeValueUpdate, {}}}));
  recorder_.events.clear();
  Step(60);
  // The restore unlocks the taps and resends 201; the HUD's panel reopens on it, which locks
  // the scene again while it shows and frames the selected unit.
  EXPECT_TRUE(Hub()->m_bIsLockMouse);
  ASSERT_EQ(Delivered(), (std::vector<Ev>{{GameEventKey::ShowUpgradePanel, {}}, {GameEventKey::UpdateCamera, {}}}));
  EXPECT_EQ(UpgradePanelMsg::Decode(&recorder_.events[0].params)->building->bLevel, "2");

  // A restart reads it all back, the star sum with its fraction.
  model.reset();
  Load("PlayScene");
  Step();
  ASSERT_TRUE(Hub());
  EXPECT_EQ(Hub()->curMoney, 1000 - price);
  EXPECT_EQ(Hub()->curCoin, 100 - coinCost);
  EXPECT_FLOAT_EQ(Hub()->SumOfAllUnits, 3.25f + reward + levelValue);
  EXPECT_EQ(PlayerPrefs::GetInt("sumofallunits1"), static_cast<int>(3.25f + reward + levelValue));
  EXPECT_EQ(BuildingLevelData::GetLevelByDataID(11011), 2);
  BuildingBase again;
  again.InitValue(11);
  EXPECT_EQ(again.buildingViewModle->bLevel, "2");
}

TEST_F(UpgradeSceneTest, AStarSumWrittenOnlyTruncatedSinceWins) {
  // Something that knows only the truncated key (an older build) moved the sum on.
  PlayerPrefs::SetInt("sumofallunits1", 9);
  Load("PlayScene");
  Step();
  EXPECT_FLOAT_EQ(Hub()->SumOfAllUnits, 9.0f);
  // An old save without the exact key reads as before.
  PlayerPrefs::DeleteKey("sumofallunits_exact1");
  PlayerPrefs::SetInt("sumofallunits1", 5);
  Load("PlayScene");
  Step();
  EXPECT_FLOAT_EQ(Hub()->SumOfAllUnits, 5.0f);
}
