// The building upgrade model: cards, costs and caps, the building card's progress and star test,
// and the purchases with the guards that keep a refused purchase from changing anything.
#include <cmath>

#include "UpgradeTestSupport.h"
#include "services/DesktopZorvikSDK.h"
#include "core/GameEventKey.h"
#include "core/MissionConditionType.h"
#include "core/UpdateCanmeraMsg.h"
#include "engine/platform/Log.h"
#include "managers/DirectorManager.h"

using engine::PlayerPrefs;
using namespace upgrades_test;

namespace {

// The lookup uses at(), so an id the model has no card for throws and ends the test instead of
// yielding an empty card. The tests call this again after a purchase rather than keeping the old
// reference.
const UnitViewModle& Card(const BuildingBase& model, int dataId) { return *model.dataIDModleDict.at(dataId); }

}  // namespace

// Levels are loaded before the model is built, because the ProbeBuilding constructor runs
// InitValue, which computes the cards and hands out the gifts. The recorder is attached earlier
// still, so an event sent during construction would be caught.
TEST_F(UpgradeModelTest, AFreshWorldGetsItsFreeDataIdsOnTheFirstComputationOnly) {
  LoadLevels();
  Listen({GameEventKey::UpdateMission, GameEventKey::UpgradeValueUpdate});
  ProbeBuilding model;
  // UpdateMission and UpgradeValueUpdate are delivered by a later frame, so the empty record
  // checked below would prove nothing without this.
  Frame();
  // 11011 costs nothing to unlock, and 11021 follows once 11011 stands: both are saved at 1.
  EXPECT_EQ(PlayerPrefs::GetInt("1_1101_11011", -1), 1);
  // The default of -1 tells a missing key from a saved 0.
  EXPECT_EQ(PlayerPrefs::GetInt("1_1102_11021", -1), 1);
  // No money, no star value, no event for a gift.
  EXPECT_TRUE(hub_.spends.empty());
  // Counting the stores also catches a write that leaves the sum unchanged, which comparing the
  // sum alone would miss.
  EXPECT_EQ(hub_.starSumStores, 0);
  EXPECT_TRUE(recorder_.events.empty());
  // The sum runs over the building's four data ids: 1 for 11011, 1 for 11021 and 0 for the two
  // that are not bought.
  EXPECT_EQ(model.m_iCurAllLevel, 2);

  const UnitViewModle& counter = Card(model, 11011);
  EXPECT_EQ(counter.uLevel, "1/3");
  EXPECT_EQ(counter.uUpgradeCost, 1000);  // row 1 of its table: the gift's next level
  EXPECT_EQ(counter.uName, "Counter 1");
  EXPECT_EQ(counter.uIcon, "unit_1101");
  EXPECT_EQ(counter.uCurEarn, "5");
  EXPECT_EQ(counter.uNextEarn, "7");
  // Level 1 charges 5 and level 2 charges 7 in charge table 10, hence the 2 gained.
  EXPECT_EQ(counter.uNextAdd, "(+2)");

  // A predecessor that does not hold: locked, priced at row 1, not bought.
  const UnitViewModle& second = Card(model, 11012);
  EXPECT_FALSE(second.uIsUnlock);
  EXPECT_FALSE(second.uIsBuy);
  EXPECT_EQ(second.uLevel, "0/2");
  EXPECT_EQ(second.uUpgradeCost, 60);
  EXPECT_EQ(second.uName, "Counter 2");
  // While the data id is locked the card takes the unit's lockIcon and buyDescribe instead of its
  // icon and describe.
  EXPECT_EQ(second.uIcon, "unit_1101_lock");
  EXPECT_EQ(second.uDescribe, "opens a counter");
  // A locked data id leaves no key behind, not even a saved 0.
  EXPECT_FALSE(PlayerPrefs::HasKey("1_1101_11012"));

  // A unit that is bought for money offers the purchase at its unlock cost.
  const UnitViewModle& billboard = Card(model, 11031);
  EXPECT_EQ(billboard.uUpgradeCost, 30);
  EXPECT_EQ(billboard.uName, "Billboard");  // a single unit has no number
  EXPECT_EQ(billboard.uCurEarn, "2m/s");  // level 0 reads row 1
  EXPECT_EQ(billboard.uLevel, "0/2");
  // At level 0 the current value is read from row 1, and the next level is row 1 as well, so 2.0
  // against 2.0 leaves nothing to print.
  EXPECT_EQ(billboard.uNextAdd, "") << "a level that changes nothing reads as no change";

  // A time card: the shortest decimal, and the fall with its sign.
  const UnitViewModle& service = Card(model, 11021);
  EXPECT_EQ(service.uCurEarn, "12s");
  EXPECT_EQ(service.uNextEarn, "MAX");  // one below the top
  // Row 1 takes 12 and row 2 takes 10.5. The difference is still printed although the next value
  // itself reads MAX.
  EXPECT_EQ(service.uNextAdd, "(-1.5)");

  // A second computation gives nothing more.
  ProbeBuilding again;
  // The second model starts from the levels the first one saved. A gift given per model instead of
  // per save would leave 11011 at 2 here.
  EXPECT_EQ(PlayerPrefs::GetInt("1_1101_11011", -1), 1);
  EXPECT_EQ(again.m_iCurAllLevel, 2);
}

TEST_F(UpgradeModelTest, CostsFollowTheBoostAndChargesTheManagersCut) {
  struct Case {
    const char* name;
    int level;          // stored level of 11011
    bool boost;         // the cost-cut boost runs (ratio 0.8)
    float reduction;    // the managers' share off the payment
    // The card price includes the boost but not the managers' share, which comes off when the
    // purchase is charged; the two columns differ for that reason.
    int cardCost;
    int charged;        // 0: nothing is spent
    float starGain;     // unitReward of the row just left
  };
  // Traced: 1000 less a quarter is 750. 99 at 0.8 is 79.2, shown and charged as 79. A further
  // quarter off gives 59. A share of 1.2 would make 1000 into -200, and the charge stops at 0.
  // Level 1 is priced by row 1 (1000), level 2 by row 2 (99).
  const Case cases[] = {
      {"a quarter off 1000", 1, false, 0.25f, 1000, 750, 1.5f},
      {"the boost turns 99 into 79", 2, true, 0.0f, 79, 79, 0.25f},
      {"boost and a quarter off", 2, true, 0.25f, 79, 59, 0.25f},
      {"a cut above the whole price charges nothing", 1, false, 1.2f, 1000, 0, 1.5f},
  };
  DirectorManager* directors = DirectorManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The store is wiped before the case's level is saved, and LoadLevels follows the save because
    // the model works from the levels read there. The boost must also be set before the model is
    // built, since the constructor prices the cards.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("1_1101_11011", c.level);
    LoadLevels();
    hub_.balance[ResourcesType::Money] = 5000;
    hub_.spends.clear();
    hub_.starSum = 10;
    hub_.reduceCosts = c.boost;
    directors->upgradeCostReduction = c.reduction;
    ProbeBuilding model;
    EXPECT_EQ(Card(model, 11011).uUpgradeCost, c.cardCost);

    ASSERT_TRUE(model.UpgardeUnit(11011, CostStatus::Upgrade));
    EXPECT_EQ(PlayerPrefs::GetInt("1_1101_11011"), c.level + 1);
    EXPECT_EQ(hub_.balance[ResourcesType::Money], 5000 - c.charged);
    if (c.charged > 0) {
      ASSERT_EQ(hub_.spends.size(), 1u);
      // The channel ends in the data id and is compared letter for letter, spelling included.
      EXPECT_EQ(hub_.spends[0].channel, "item_upgarde_11011");
    } else {
      // FakeHub refuses a count of zero or less, so a price cut to nothing leaves no spend. The
      // purchase must still succeed and raise the level, as checked above.
      EXPECT_TRUE(hub_.spends.empty());
    }
    // The star reward does not shrink with the price: the case that charges 0 still gains the full
    // 1.5.
    EXPECT_FLOAT_EQ(hub_.starSum, 10 + c.starGain);
  }
  // ResetProcessState does not touch this manager, so the 1.2 of the last case is cleared here by
  // hand.
  directors->upgradeCostReduction = 0;
}

// The cap compares the unit's level with the limit's steps. Limit 5 names manager 3 with limitLv
// [1, 2] and managerLv [1, 2]: level 0 is below the first step and may rise, while level 1 has
// reached it and waits for the manager's level 1.
TEST_F(UpgradeModelTest, ManagerCapsHoldOnlyOnceTheManagerFeatureIsOpen) {
  LoadLevels();
  struct Case {
    const char* name;
    int guideOpenManager;  // -2: the key is absent
    int limitId;
    int level;
    bool can;
    int managerLv;
    int managerId;
  };
  // Where no cap applies, the outputs fall back to level 0 and manager 1. Below the cap they
  // already name the manager and the level that will be needed next, although the answer is still
  // yes.
  const Case cases[] = {
      {"no limit", 1, 0, 5, true, 0, 1},
      {"feature not open (absent)", -2, 5, 5, true, 0, 1},
      {"feature not open (-1)", -1, 5, 5, true, 0, 1},
      {"below the cap of the locked manager", 1, 5, 0, true, 1, 3},
      {"at the cap: the manager's level 1 lifts it", 1, 5, 1, false, 1, 3},
      {"an unknown limit does not cap", 1, 99, 5, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The store is not wiped between these cases, so the key has to be deleted for the absent case
    // and written for the others.
    if (c.guideOpenManager == -2)
      PlayerPrefs::DeleteKey("guide_open_manager");
    else
      PlayerPrefs::SetInt("guide_open_manager", c.guideOpenManager);
    // Both outputs start at a value no case expects, which shows that the call writes them even
    // when it reports no cap.
    int lv = -7;
    int id = -7;
    EXPECT_EQ(BuildingBase::IsCanUpgrade(c.limitId, c.level, lv, id), c.can);
    EXPECT_EQ(lv, c.managerLv);
    EXPECT_EQ(id, c.managerId);
  }
}

TEST_F(UpgradeModelTest, ProgressAndTheStarTestOfTheBuildingCard) {
  // Row 1: two of nine levels bought.
  LoadLevels();
  {
    ProbeBuilding model;
    model.UpdateBuildingMessage();
    // Row 1 spans 0 to 3, 2, 2 and 2, nine levels in all, and the two gifts are the levels
    // counted.
    EXPECT_FLOAT_EQ(model.buildingViewModle->bProgress, 2.0f / 9.0f);
  }
  // Row 2 has equal limits: complete, not NaN; it needs 8 stars and 200 coins.
  struct Case {
    const char* name;
    int stars;
    bool developerBonus;
    bool unlockShown;
    bool canUpgrade;
  };
  // The developer's 5 lifts 3 stars to the 8 the row needs, but just for what the card shows as
  // unlocked; whether the building can rise still depends on the saved stars. Coins are set to
  // exactly the 200 needed, so they do not decide any case.
  const Case cases[] = {
      {"3 stars", 3, false, false, false},
      {"3 stars and the developer's 5", 3, true, true, false},
      {"8 stars", 8, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("1_11", 2);
    PlayerPrefs::SetInt("1_1101_11011", 3);
    // The other three data ids are saved at their row 2 tops, which leaves nothing to buy and
    // makes the row's span 0 of 0 levels.
    for (const char* key : {"1_1101_11012", "1_1102_11021", "1_1103_11031"}) PlayerPrefs::SetInt(key, 2);
    PlayerPrefs::SetInt("Scene_Star1", c.stars);
    GM::cancelStars = c.developerBonus;
    hub_.balance[ResourcesType::Coin] = 200;
    LoadLevels();
    ProbeBuilding model;
    Listen({GameEventKey::BuildingStatus});
    recorder_.events.clear();
    model.UpdateBuildingMessage();
    const BuildingViewModle& card = *model.buildingViewModle;
    EXPECT_FALSE(std::isnan(card.bProgress));
    EXPECT_FLOAT_EQ(card.bProgress, 1.0f);
    EXPECT_EQ(card.bIsUnlock, c.unlockShown);
    EXPECT_EQ(model.m_bIsBuildingCanUpgrade, c.canUpgrade);
    // Every card is at its top, so the status is the building's alone.
    model.UpdateBuildingStatus();
    // No frame is run here: the status event reaches the recorder inside the call. A count of one
    // also shows that UpdateBuildingMessage, called after the record was cleared, sends no status
    // of its own.
    ASSERT_EQ(recorder_.events.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(recorder_.events[0].second.at(0)), 11);
    EXPECT_EQ(std::any_cast<bool>(recorder_.events[0].second.at(1)), c.canUpgrade);
  }
}

TEST_F(UpgradeModelTest, TheRatingPromptIsArmedAtLevelsTwoAndThree) {
  struct Case {
    const char* name;
    int fromLevel;
    int evaluate;  // -1: absent
    bool armed;
  };
  // The saved value is measured against the level reached: at level 2 a value of 1 already stops
  // the prompt, while at level 3 a 1 still lets it through and a 2 stops it.
  const Case cases[] = {
      {"level 2, evaluate absent", 1, -1, true},  {"level 2, evaluate 0", 1, 0, true},
      {"level 2, evaluate 1", 1, 1, false},       {"level 3, evaluate absent", 2, -1, true},
      {"level 3, evaluate 1", 2, 1, true},        {"level 3, evaluate 2", 2, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("1_11", c.fromLevel);
    if (c.evaluate >= 0) PlayerPrefs::SetInt("evaluate", c.evaluate);
    hub_.balance[ResourcesType::Coin] = 1000;
    // AllowEvaluate can just set this flag, and the hub outlives the loop's cases, so an earlier
    // case would otherwise answer for the next.
    hub_.evaluate = false;
    LoadLevels();
    ProbeBuilding model;
    // 1000 coins cover both rows, 100 and 200. No stars are saved here although row 2 lists 8, so
    // the star test shapes the card and does not decide this call.
    ASSERT_TRUE(model.Upgarde());
    EXPECT_EQ(PlayerPrefs::GetInt("1_11"), c.fromLevel + 1);
    EXPECT_EQ(hub_.evaluate, c.armed);
  }
}

// A building level-up reports the play time in seconds, the unit of the tutorial's and the
// tasks' events.
TEST_F(UpgradeModelTest, ALevelUpReportsThePlayTimeInSeconds) {
  PlayerPrefs::SetInt("1_11", 1);
  hub_.balance[ResourcesType::Coin] = 1000;
  hub_.playSeconds = 640;
  LoadLevels();
  // The instance is shared and records its calls, so earlier ones are dropped to count just this
  // level-up.
  DesktopZorvikSDK::getInstance().Reset();
  ProbeBuilding model;
  ASSERT_TRUE(model.Upgarde());
  int reported = 0;
  for (const auto& c : DesktopZorvikSDK::getInstance().calls())
    if (c.method == "pushEvent" && c.args.size() >= 2 && c.args[0].rfind("World_1:", 0) == 0) {
      ++reported;
      // The pattern pins the value as quoted text with one decimal that closes the object; the key
      // in front of it is left open.
      EXPECT_NE(c.args[1].find(R"(":"640.0"})"), std::string::npos) << c.args[1];
    }
  // Without this count the loop would pass when no matching event was pushed at all.
  EXPECT_EQ(reported, 1);
}

TEST_F(UpgradeModelTest, AUnitPurchaseSpendsRaisesAndTellsInOrder) {
  PlayerPrefs::SetInt("1_1101_11011", 1);
  LoadLevels();
  hub_.balance[ResourcesType::Money] = 1050;
  hub_.starSum = 4;
  ProbeBuilding model;
  Listen({GameEventKey::UpdateMission, GameEventKey::UpgradeValueUpdate, GameEventKey::UpdateUpgradePanel});
  UpgradeBtn::mouseDown = true;

  ASSERT_TRUE(model.UpgardeUnit(11011, CostStatus::Upgrade));
  // 205 goes at once; the card shows the new level and the new price it can no longer pay.
  ASSERT_EQ(recorder_.Keys(), (std::vector<uint32_t>{GameEventKey::UpdateUpgradePanel}));
  auto panel = UpgradePanelMsg::Decode(&recorder_.events[0].second);
  ASSERT_TRUE(panel);
  // The message carries the model's own card object, so the panel and the model look at the same
  // card.
  EXPECT_EQ(panel->building, model.buildingViewModle);
  EXPECT_EQ(Card(model, 11011).uLevel, "2/3");
  EXPECT_EQ(Card(model, 11011).uUpgradeCost, 99);
  EXPECT_FALSE(UpgradeBtn::mouseDown);  // 50 left: a held button stops repeating
  Frame();
  ASSERT_EQ(recorder_.Keys(), (std::vector<uint32_t>{GameEventKey::UpdateUpgradePanel, GameEventKey::UpdateMission,
                                                     GameEventKey::UpgradeValueUpdate}));
  EXPECT_EQ(std::any_cast<MissionConditionType>(recorder_.events[1].second.at(0)), MissionConditionType::UpgradeAny);
  // The mission is told about one purchase, not the level reached, which is 2.
  EXPECT_EQ(std::any_cast<int>(recorder_.events[1].second.at(1)), 1);
  EXPECT_EQ(hub_.balance[ResourcesType::Money], 50);
  // 4 plus the 1.5 of row 1, the row just left.
  EXPECT_FLOAT_EQ(hub_.starSum, 5.5f);
  EXPECT_EQ(hub_.starFlights, 1);
  EXPECT_EQ(hub_.mapProgress, 1);
  // 11021 was given while the model was being built and does not appear here: a gift does not run
  // UnitStep. The step receives the level after the purchase.
  EXPECT_EQ(model.unitSteps, (std::vector<std::pair<int, int>>{{11011, 2}}));
}

TEST_F(UpgradeModelTest, FirstPurchasesAndFreeStatusesAddTheirOwnStarValue) {
  struct Case {
    const char* name;
    int dataId;
    CostStatus status;
    int money;       // spent
    float starGain;
    int flights;
  };
  // A bought unit adds its unlockValue, which is 0 for 11031, while an upgrade adds the unitReward
  // of its row. The star flight does not simply follow the gain: the free status at level 0 adds
  // nothing yet still sends one.
  const Case cases[] = {
      {"buying with no unlock value: no star, no flight", 11031, CostStatus::Buy, 30, 0, 0},
      {"a free status at level 0: nothing charged, nothing added", 11031, CostStatus::Free, 0, 0, 1},
      {"a free upgrade adds the reward of the row left", 11011, CostStatus::Free, 0, 1.5f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::DeleteAll();
    LoadLevels();
    hub_.balance[ResourcesType::Money] = 100;
    hub_.starSum = 0;
    hub_.starFlights = 0;
    ProbeBuilding model;
    // Read after the model is built, because construction gives 11011 its first level. Read
    // earlier, this would be 0 and the purchase would end at 2 instead of the expected 1. The key
    // is world, unit and data id, the unit being the data id without its last digit: 11031 gives
    // 1103.
    const int before = PlayerPrefs::GetInt("1_" + std::to_string(c.dataId / 10) + "_" + std::to_string(c.dataId));
    ASSERT_TRUE(model.UpgardeUnit(c.dataId, c.status));
    EXPECT_EQ(PlayerPrefs::GetInt("1_" + std::to_string(c.dataId / 10) + "_" + std::to_string(c.dataId)), before + 1);
    EXPECT_EQ(hub_.balance[ResourcesType::Money], 100 - c.money);
    EXPECT_FLOAT_EQ(hub_.starSum, c.starGain);
    EXPECT_EQ(hub_.starFlights, c.flights);
  }
  // No star flight while a VIP visit is being served.
  PlayerPrefs::DeleteAll();
  LoadLevels();
  hub_.starFlights = 0;
  hub_.vipDone = false;
  ProbeBuilding model;
  ASSERT_TRUE(model.UpgardeUnit(11011, CostStatus::Free));
  // The purchase itself went through; a VIP visit holds back just the flight.
  EXPECT_EQ(hub_.starFlights, 0);
}

// Each of these purchases raised a level, paid a star reward or changed the scene before.
TEST_F(UpgradeModelTest, RefusedPurchasesChangeNothing) {
  struct Case {
    const char* name;
    int dataId;
    int storedLevel;
    int money;
    bool managerFeatureOpen;
  };
  // Each case has one reason to be refused: 999 is one short of 1000, and the others have money to
  // spare. The manager feature is opened just for the capped case, since without it the cap would
  // not hold.
  const Case cases[] = {
      {"money short of the charge", 11011, 1, 999, false},
      {"already at the row's top", 11011, 3, 100000, false},
      {"capped by a locked manager", 11031, 1, 100000, true},
      {"a data id the building does not show", 99999, 0, 100000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::DeleteAll();
    if (c.managerFeatureOpen) PlayerPrefs::SetInt("guide_open_manager", 1);
    if (c.dataId != 99999)
      PlayerPrefs::SetInt("1_" + std::to_string(c.dataId / 10) + "_" + std::to_string(c.dataId), c.storedLevel);
    LoadLevels();
    hub_.balance[ResourcesType::Money] = c.money;
    hub_.spends.clear();
    // A nonzero sum and a zeroed store count together catch both a changed sum and the same sum
    // written again.
    hub_.starSum = 7.25f;
    hub_.starSumStores = 0;
    hub_.starFlights = 0;
    ProbeBuilding model;
    Listen({GameEventKey::UpdateMission, GameEventKey::UpgradeValueUpdate, GameEventKey::UpdateUpgradePanel});
    recorder_.events.clear();
    // Taken after construction, so levels given as gifts are already in it and do not look like a
    // change.
    const int levelsBefore = model.m_iCurAllLevel;

    EXPECT_FALSE(model.UpgardeUnit(c.dataId, CostStatus::Upgrade));
    // Lets events queued for a later frame arrive before the record is checked for being empty.
    Frame();
    if (c.dataId != 99999) {
      EXPECT_EQ(PlayerPrefs::GetInt("1_" + std::to_string(c.dataId / 10) + "_" + std::to_string(c.dataId)),
                c.storedLevel);
    }
    EXPECT_EQ(hub_.balance[ResourcesType::Money], c.money);
    EXPECT_TRUE(hub_.spends.empty());
    EXPECT_FLOAT_EQ(hub_.starSum, 7.25f);
    EXPECT_EQ(hub_.starSumStores, 0);
    EXPECT_EQ(hub_.starFlights, 0);
    EXPECT_TRUE(recorder_.events.empty());
    EXPECT_TRUE(model.unitSteps.empty());  // the building's own step never runs for nothing
    EXPECT_EQ(model.m_iCurAllLevel, levelsBefore);
  }
}

TEST_F(UpgradeModelTest, ALevelUpNeedsTheCoinsUnlessPaidWithDiamonds) {
  LoadLevels();
  Listen({GameEventKey::UpgradeValueUpdate, GameEventKey::HideUpgradePanel, GameEventKey::UpdateCamera});
  {
    // 50 coins for a 100-coin level: refused, the balance never goes below zero.
    hub_.balance[ResourcesType::Coin] = 50;
    ProbeBuilding model;
    EXPECT_FALSE(model.Upgarde());
    Frame();
    // The building's level may have no key until its first level-up, and a missing one counts as
    // level 1.
    EXPECT_EQ(PlayerPrefs::GetInt("1_11", 1), 1);
    EXPECT_EQ(hub_.balance[ResourcesType::Coin], 50);
    EXPECT_TRUE(recorder_.events.empty());
    EXPECT_TRUE(model.buildingSteps.empty());
    EXPECT_FALSE(hub_.tapsLocked);
  }
  {
    // Paid with diamonds: the controller zeroed the row's cost; no coins needed or taken.
    hub_.balance[ResourcesType::Coin] = 0;
    ProbeBuilding model;
    // The cost is set on the finished model. The hub refuses a spend of 0, so the level-up has to
    // succeed without one.
    model.SetBuildingCost(0);
    EXPECT_TRUE(model.Upgarde());
    EXPECT_EQ(PlayerPrefs::GetInt("1_11"), 2);
    EXPECT_EQ(hub_.balance[ResourcesType::Coin], 0);
    EXPECT_TRUE(hub_.spends.empty());
    EXPECT_EQ(model.buildingSteps, std::vector<int>{2});
  }
}

TEST_F(UpgradeModelTest, ALevelUpHidesThePanelAndBringsItBackOnTheNewLevel) {
  LoadLevels();
  hub_.balance[ResourcesType::Coin] = 150;
  hub_.starSum = 1;
  G::UPGRADE_UI_HIDE_OFFSET_TIME = 3;
  ProbeBuilding model;
  // The level-up puts a new card object in the model, so the old one is kept here to check that it
  // was marked as used.
  auto oldCard = model.buildingViewModle;
  Listen({GameEventKey::UpgradeValueUpdate, GameEventKey::HideUpgradePanel, GameEventKey::UpdateCamera,
          GameEventKey::UpdateUpgradePanel, GameEventKey::ShowUpgradePanel});
  engine::LogCapture log;

  ASSERT_TRUE(model.Upgarde());
  EXPECT_FALSE(model.Upgarde());  // the next level wants 200 coins; 50 are left
  EXPECT_EQ(hub_.balance[ResourcesType::Coin], 50);
  // One spend, one HUD fade and, further down, one delayed action: the refused second call left no
  // trace in any of them.
  ASSERT_EQ(hub_.spends.size(), 1u);
  EXPECT_EQ(hub_.spends[0].channel, "scnen_upgarde_11");
  EXPECT_TRUE(oldCard->bIsBeUsed);
  EXPECT_NE(model.buildingViewModle, oldCard);
  EXPECT_EQ(model.buildingViewModle->bLevel, "2");
  // 1 plus row 1's upgradeValue of 2.5.
  EXPECT_FLOAT_EQ(hub_.starSum, 3.5f);
  EXPECT_TRUE(hub_.tapsLocked);
  EXPECT_EQ(hub_.hudFades, std::vector<bool>{false});
  EXPECT_TRUE(log.Contains("World_1:ProbeBuilding:2"));

  Frame();
  ASSERT_EQ(recorder_.Keys(), (std::vector<uint32_t>{GameEventKey::UpdateUpgradePanel, GameEventKey::HideUpgradePanel,
                                                     GameEventKey::UpdateCamera, GameEventKey::UpgradeValueUpdate}));
  EXPECT_FALSE(std::any_cast<bool>(recorder_.events[1].second.at(0)));
  const auto& camera = std::any_cast<const UpdateCanmeraMsg&>(recorder_.events[2].second.at(0));
  // The camera message carries the building id both as its tag and as its first parameter.
  EXPECT_EQ(camera.updateTag, 11);
  EXPECT_EQ(camera.param1, 11);
  EXPECT_EQ(camera.param2, 0);

  // The panel comes back after 1.2 s plus the developer's offset, on the new level's cards.
  ASSERT_EQ(hub_.delayed.size(), 1u);
  EXPECT_FLOAT_EQ(hub_.delayed[0].first, 4.2f);
  // FakeHub keeps delayed actions instead of timing them, so the test runs this one by hand;
  // clearing the record first leaves just what the action sends.
  recorder_.events.clear();
  hub_.delayed[0].second();
  EXPECT_FALSE(hub_.tapsLocked);
  ASSERT_EQ(recorder_.Keys(), std::vector<uint32_t>{GameEventKey::ShowUpgradePanel});
  auto shown = UpgradePanelMsg::Decode(&recorder_.events[0].second);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->building, model.buildingViewModle);
  EXPECT_FALSE(shown->isSelecteMangager);
  ASSERT_TRUE(shown->onShown);
  // The panel is expected to call this once it is visible. After it has run, the HUD has faded
  // back in exactly once.
  shown->onShown();
  EXPECT_EQ(hub_.hudFades, (std::vector<bool>{false, true}));
}

TEST_F(UpgradeModelTest, TheFindersPointAtTheCardAGuideShouldShow) {
  struct Case {
    const char* name;
    int level11011;
    int level11012;
    int unlockPick;
    int maxPick;
  };
  // The unlock finder takes the last data id that is open, whatever its level. The other takes the
  // highest level and keeps the earlier id when levels are equal. In the last case saved levels
  // are compared as they stand, 3 against 2, although row 1 stops 11012 at 2.
  const Case cases[] = {
      // 11012 is locked until 11011 reaches 2: only 11011 counts.
      {"second counter locked", 1, 0, 11011, 11011},
      {"second counter open, not bought", 2, 0, 11012, 11011},
      {"both bought at one level: the last to unlock, the first on ties", 2, 2, 11012, 11011},
      {"both bought, the second higher", 2, 3, 11012, 11012},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("1_1101_11011", c.level11011);
    PlayerPrefs::SetInt("1_1101_11012", c.level11012);
    LoadLevels();
    ProbeBuilding model;
    int id = 0;
    EXPECT_TRUE(model.TryGetBuildingUnlockDataIdByUnitId(1101, id));
    EXPECT_EQ(id, c.unlockPick);
    EXPECT_TRUE(model.TryGetBuildingMaxLevelDataIdByUnitId(1101, id));
    EXPECT_EQ(id, c.maxPick);
    EXPECT_FALSE(model.TryGetBuildingUnlockDataIdByUnitId(1999, id));
    // A unit the building does not have also clears the output, which still held the previous
    // pick.
    EXPECT_EQ(id, 0);
  }
}
