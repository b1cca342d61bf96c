// Managers: the state a save gives, the employ test, the hire and level-up with their costs, and
// the bonus fields as the facilities' fee readers see them.
#include <gtest/gtest.h>

#include "engine/data/PlayerPrefs.h"
#include "facilities/arrivals/Church.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/arrivals/Reception.h"
#include "managers/ManagerTestSupport.h"

using namespace managers_test;

namespace {
// One row per value, so the number of values is the top level. Each row asks for 20 coins and 5
// cards.
std::vector<DirectorUpgradeData> Rows(const std::string& effect, std::vector<int> values) {
  std::vector<DirectorUpgradeData> rows;
  for (int v : values) rows.push_back(Row({effect}, {v}, 20, 5));
  return rows;
}
}  // namespace

TEST_F(ManagerTest, TheSaveAndTheEmployTestGiveTheStartingState) {
  struct Case {
    const char* what;
    std::string build, employ;
    int condition, savedLevel, savedExp;
    DirectorState want;
  };
  const std::vector<Case> cases = {
      {"hall level below the condition", "Hall", "level", 99, 0, 0, DirectorState::Lock},
      {"hall level at the condition", "Hall", "level", 0, 0, 0, DirectorState::HoldButLock},
      {"condition 1 hires at once", "Hall", "level", 1, 0, 0, DirectorState::HoldButLock},
      {"condition 1 with stars on a fresh save", "Vault", "star", 1, 0, 0, DirectorState::HoldButLock},
      {"stars below the condition", "Vault", "star", 3, 0, 0, DirectorState::Lock},
      {"stars at the condition", "Vault", "star", 2, 0, 0, DirectorState::HoldButLock},
      {"the special building never passes", "Special", "level", 0, 0, 0, DirectorState::Lock},
      {"an unknown building never passes", "Garden", "level", 0, 0, 0, DirectorState::Lock},
      {"event managers wait for a card", "Hall", "event", 2, 0, 0, DirectorState::Lock},
      {"cards held", "Hall", "event", 2, 0, 3, DirectorState::HoldButLock},
      {"hired", "Hall", "event", 2, 1, 0, DirectorState::Unlock},
      {"saved above the top level", "Hall", "event", 2, 9, 0, DirectorState::FullLevel},
      {"a negative save stays locked", "Hall", "level", 0, -1, 0, DirectorState::Lock},
  };
  // The saved stars pass condition 2 and fail condition 3. This and the saved levels and cards
  // below must be written before Build, which reads them while setting up the managers.
  engine::PlayerPrefs::SetInt("Scene_Star1", 2);
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    // Ids are the case's position plus one; the id list at the end of the test relies on this
    // order.
    const int id = static_cast<int>(i) + 1;
    // Three values make level 3 the top, so the saved level 9 counts as fully levelled.
    managers.push_back(Manager(id, DirectorQuality::Rare, c.build, c.employ, c.condition, 5, Rows("church_income", {1000, 2000, 3000})));
    engine::PlayerPrefs::SetInt("director_level" + std::to_string(id), c.savedLevel);
    engine::PlayerPrefs::SetInt("director_exp" + std::to_string(id), c.savedExp);
  }
  DirectorManager* m = Build();
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(m->Find(static_cast<int>(i) + 1)->state, cases[i].want) << cases[i].what;

  // A locked manager takes a card and can then be hired once it holds enough.
  EXPECT_TRUE(m->AddDirectorCards(1, 1, "test"));
  // A single card lifts the lock even though the hall is still far below condition 99.
  EXPECT_EQ(m->Find(1)->state, DirectorState::HoldButLock);
  // One card of the five that unlockCount asks for; the four added next complete them.
  EXPECT_FALSE(m->HireDirector(1));
  m->AddDirectorCards(1, 4, "test");
  EXPECT_TRUE(m->HireDirector(1));
  EXPECT_FALSE(m->AddDirectorCards(404, 1, "test"));
  // The chest pool draws neither locked nor fully levelled managers, in configuration order.
  EXPECT_EQ(m->GetGainDirector(DirectorQuality::Rare), (std::vector<int>{1, 2, 3, 4, 6, 10, 11}));
}

TEST_F(ManagerTest, HireAndUpgradeSpendTheirCostsAndRefuseWhenShort) {
  // Hiring costs unlockCount cards and no coins: it succeeds below with an empty balance. Going
  // from level 1 to 2 then takes the first row's 20 coins and 5 cards, and from 2 to 3 the second
  // row's 50 and 10. The last row has no price, as no level follows.
  managers.push_back(Manager(1, DirectorQuality::Rare, "Hall", "level", 1, 5,
                             {Row({"reception_income"}, {1000}, 20, 5), Row({"reception_income"}, {1500}, 50, 10),
                              Row({"reception_income"}, {2000}, 0, 0)}));
  managers.push_back(Manager(2, DirectorQuality::Epic, "Hall", "level", 1, 3, {Row({"church_income"}, {1000}, 0, 0)}));
  DirectorManager* m = Build();
  // Held over the hire and all upgrades, so the manager's entry must stay where it is in memory.
  Director& d = *m->Find(1);

  m->AddDirectorCards(1, 4, "test");
  EXPECT_FALSE(m->HireDirector(1)) << "one card short";
  EXPECT_EQ(d.level, 0);
  m->AddDirectorCards(1, 1, "test");
  ASSERT_TRUE(m->HireDirector(1));
  EXPECT_EQ(d.level, 1);
  // The five cards are spent, not kept towards the first upgrade.
  EXPECT_EQ(d.exp, 0);
  EXPECT_EQ(d.state, DirectorState::Unlock);
  // The new level is in the preferences as soon as the hire returns.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("director_level1", 0), 1);

  // cards and coins are added before the attempt; the other fields are what must hold after it.
  // Balances carry over from step to step, so the order of the rows matters.
  struct Step {
    int cards, coins;
    bool ok;
    int levelAfter, coinsAfter, cardsAfter;
  };
  // The second step takes 81 of the 100 coins away, leaving 19 beside 5 cards. The third adds one
  // coin, and the upgrade then empties both.
  const std::vector<Step> steps = {
      {4, 100, false, 1, 100, 4},  // a card short
      {1, -81, false, 1, 19, 5},   // a coin short
      {0, 1, true, 2, 0, 0},       // exactly the row's 5 cards and 20 coins
      {10, 50, true, 3, 0, 0},     // the last row: full level
      {10, 50, false, 3, 50, 10},  // nothing above the top
  };
  for (const Step& s : steps) {
    m->AddDirectorCards(1, s.cards, "test");
    // Written straight into the map because a step may be negative, and so that no grant is
    // recorded.
    hub_.balance[ResourcesType::Coin] += s.coins;
    EXPECT_EQ(m->DirectorUpgrade(1), s.ok);
    EXPECT_EQ(d.level, s.levelAfter);
    EXPECT_EQ(hub_.balance[ResourcesType::Coin], s.coinsAfter);
    // Checked after refusals too: a failed upgrade must take neither coins nor cards, even when
    // only one of them is short.
    EXPECT_EQ(d.exp, s.cardsAfter);
  }
  EXPECT_EQ(d.state, DirectorState::FullLevel);

  // A manager with one level row is at the top as soon as it is hired.
  m->AddDirectorCards(2, 3, "test");
  ASSERT_TRUE(m->HireDirector(2));
  // It never passes through Unlock, since level 1 is already the last row.
  EXPECT_EQ(m->Find(2)->state, DirectorState::FullLevel);
  EXPECT_EQ(m->Find(2)->level, 1);
  EXPECT_FALSE(m->DirectorUpgrade(404));
}

TEST_F(ManagerTest, EachFieldFollowsItsRuleAndTheFeesReadIt) {
  // One manager per effect, hired at level 1 with 1000 (0.1); then what a fee reader pays on 100.
  struct Case {
    std::string key;
    // A pointer to member lets one loop check each field by the key that should move it.
    float DirectorManager::* field;
    float want;
  };
  // Factors start from 1, so a share of 0.1 gives 1.1. The three entries wanting 0.1 hold the bare
  // share, which their readers apply themselves, for example as 1 - upgradeCostReduction.
  const std::vector<Case> cases = {
      {"all_module_income", &DirectorManager::allModuleChargeRatio, 1.1f},
      {"parking_income", &DirectorManager::parkingLogChargeRatio, 1.1f},
      {"reception_income", &DirectorManager::receptionChargeRatio, 1.1f},
      {"reception_flower_income", &DirectorManager::receptionFlowerChargeRatio, 1.1f},
      {"church_income", &DirectorManager::churchChargeRatio, 1.1f},
      {"morgue_jewel_income", &DirectorManager::JewelChargeRatio, 1.1f},
      {"church_pianoplayer_income", &DirectorManager::pianoplayerChargeRatio, 1.1f},
      {"morgue_income", &DirectorManager::morgueChargeRatio, 1.1f},
      {"stafflounge_income", &DirectorManager::staffLoungeChargeRatio, 1.1f},
      {"cemetery_income", &DirectorManager::cemeteryChargeRatio, 1.1f},
      {"electric_vehicle_income", &DirectorManager::electricVehicleChargeRatio, 1.1f},
      {"vault_income", &DirectorManager::vaultChargeRatio, 1.1f},
      {"memorial_income", &DirectorManager::memorialCharge, 1.1f},
      {"cremator_income", &DirectorManager::cremationCharge, 1.1f},
      {"crematorIdle_income", &DirectorManager::cremationIdleCharge, 1.1f},
      {"buggy_income", &DirectorManager::buggyCharge, 1.1f},
      {"reception_new_customer", &DirectorManager::receptionNewCustomerRatio, 0.1f},
      {"morgue_jewel_drop", &DirectorManager::morgueJewelDropRatio, 1.1f},
      {"stafflounge_move_speed", &DirectorManager::staffLoungeMoveSpeedRatio, 1.1f},
      {"cemetery_efficiency", &DirectorManager::cemeteryEfficiencyRatio, 1.1f},
      {"memorial_efficiency", &DirectorManager::memorialEfficiency, 1.1f},
      {"cremator_Ash_efficiency", &DirectorManager::cremationAshEfficiency, 1.1f},
      {"customer_walk_speed_addition", &DirectorManager::customerWalkSpeedaddition, 0.1f},
      {"upgrade_cost_reduction", &DirectorManager::upgradeCostReduction, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A new component for each case, so a share booked by an earlier key cannot hide a wrong
    // field.
    DirectorManager& fresh = *engine::GameObject::Create("fields")->AddComponent<DirectorManager>();
    const float before = fresh.*c.field;
    fresh.DirectorEffect(c.key, 0.1f, 7);
    EXPECT_NEAR(fresh.*c.field, c.want, 1e-6f);
    // An additive field's second write for the same manager replaces its share.
    fresh.DirectorEffect(c.key, 0.1f, 7);
    EXPECT_NEAR(fresh.*c.field, c.want, 1e-6f);
    // An unknown key must change nothing; a fallback to some field would show up as 0.5.
    fresh.DirectorEffect("no_such_effect", 0.5f, 7);
    EXPECT_NEAR(fresh.*c.field, c.want, 1e-6f);
    // Guards against a field whose starting value already equals the wanted one.
    EXPECT_NE(before, fresh.*c.field);
    engine::Destroy(fresh.gameObject());
  }
  // Lets the destroyed components go before Posts and Build set up the manager used below.
  engine_.Frame(0.02);

  // The fees with a hired manager against without, through the managers' posts.
  struct Fee {
    const char* key;
    int (*charge)(int);
    int without, with;
  };
  const std::vector<Fee> fees = {
      {"reception_income", &Reception::ReceptionCharge, 100, 110},
      {"reception_flower_income", &Reception::FlowerCharge, 100, 110},
      {"church_income", &Church::ChurchCharge, 100, 110},
      {"parking_income", &ParkingLot::ParkingLotCharge, 100, 110},
  };
  // One card hires each of them, and the second value keeps them below the top level after the
  // hire.
  for (size_t i = 0; i < fees.size(); ++i)
    managers.push_back(Manager(static_cast<int>(i) + 1, DirectorQuality::Rare, "Hall", "level", 1, 1, Rows(fees[i].key, {1000, 2000})));
  // 5000 is a share of 0.5, large enough to tell apart from the 0.1 of the single fees.
  managers.push_back(Manager(9, DirectorQuality::Rare, "Hall", "level", 1, 1, Rows("all_module_income", {5000, 6000})));
  std::vector<int> ids = {1, 2, 3, 4, 9};
  Posts(ids);
  DirectorManager* m = Build();
  // With nobody hired the factors are 1 and the fee passes through unchanged.
  for (const Fee& f : fees) EXPECT_EQ(f.charge(100), f.without) << f.key;
  for (size_t i = 0; i < fees.size(); ++i) {
    m->AddDirectorCards(static_cast<int>(i) + 1, 1, "test");
    ASSERT_TRUE(m->HireDirector(static_cast<int>(i) + 1));
    // Checked right after each hire: 100 x 1.1 = 110 for the fee that manager raises.
    EXPECT_EQ(fees[i].charge(100), fees[i].with) << fees[i].key;
  }
  // The second factor multiplies every one of them.
  m->AddDirectorCards(9, 1, "test");
  ASSERT_TRUE(m->HireDirector(9));
  // The two factors multiply: 100 x 1.1 x 1.5 = 165. Adding the shares would give 160.
  for (const Fee& f : fees) EXPECT_EQ(f.charge(100), 165) << f.key;
}

TEST_F(ManagerTest, AdditiveFieldsSumOverManagersAndALevelUpReplacesItsShare) {
  managers.push_back(Manager(1, DirectorQuality::Rare, "Hall", "level", 1, 1, Rows("upgrade_cost_reduction", {500, 900})));
  managers.push_back(Manager(2, DirectorQuality::Rare, "Hall", "level", 1, 1, Rows("upgrade_cost_reduction", {1000, 1200})));
  managers.push_back(Manager(3, DirectorQuality::Rare, "Hall", "level", 1, 1, Rows("memorial_income", {1000, 1500})));
  Posts({1, 2, 3});
  DirectorManager* m = Build();
  for (int id : {1, 2, 3}) {
    // Six cards: one pays for the hire and five are left for an upgrade.
    m->AddDirectorCards(id, 6, "test");
    ASSERT_TRUE(m->HireDirector(id));
  }
  // Two managers on one field add up: 500 and 1000 are 0.05 + 0.1.
  EXPECT_NEAR(m->upgradeCostReduction, 0.15f, 1e-6f);
  // The reduction as applied to a price of 1000: 0.85 of it remains.
  EXPECT_EQ(std::max(0, static_cast<int>((1 - m->upgradeCostReduction) * 1000)), 850);
  hub_.balance[ResourcesType::Coin] = 20;
  ASSERT_TRUE(m->DirectorUpgrade(3));
  // Level 2 brings 0.15 in place of level 1's 0.1. Adding it on top would give 1.25.
  EXPECT_NEAR(m->memorialCharge, 1.15f, 1e-6f);
  const float running = m->memorialCharge;
  const float reduction = m->upgradeCostReduction;

  // A restart rebuilds the same values from the saved levels.
  for (auto* mgr : engine::GameObject::FindObjectsOfType<DirectorManager>()) engine::Destroy(mgr->gameObject());
  // The old managers must be gone before new posts and a new manager root are made.
  engine_.Frame(0.02);
  Posts({1, 2, 3});
  // The tables are loaded afresh, but the preferences were not cleared, so managers 1 and 2 come
  // back at level 1 and manager 3 at level 2.
  DirectorManager* again = Build();
  EXPECT_NEAR(again->memorialCharge, running, 1e-6f);
  EXPECT_NEAR(again->upgradeCostReduction, reduction, 1e-6f);
}

TEST(ManagerDisplay, EffectValuesRoundUpToATenthOfAPercentInWholeNumbers) {
  // 1234 is 12.34 percent and rounds up to 12.4, that is 0.124. The smallest entry, 1, shows as a
  // tenth of a percent and not as nothing, while 10 is exactly a tenth and stays there.
  const std::vector<std::pair<int, float>> cases = {{1000, 0.1f}, {1234, 0.124f}, {1500, 0.15f}, {1, 0.001f}, {0, 0.0f}, {10, 0.001f}};
  // Compared with EXPECT_EQ, so the result must be the very float of the literal. A rounding done
  // in floats could land one step too high on exact entries such as 1000.
  for (auto [entry, want] : cases) EXPECT_EQ(Director::EffectValueForDisplay(entry), want) << entry;
}
