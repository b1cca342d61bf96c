// The manager panel on the first world: buying missing cards and coins with diamonds grants only
// what was paid for, the red dot's rule, the groups and the cards lent to the upgrade panel, the
// shop button's order of closing and opening, and a hire made by taps.
#include "core/GM.h"
#include "data/TempDir.h"
#include "engine/platform/Log.h"
#include "hub/GrantJournal.h"
#include "engine/ui/Text.h"
#include "managers/Director.h"
#include "panels/PanelFixture.h"
#include "upgrades/UpgradePanel.h"

namespace {
// Puts managers into chosen states, then drives the manager panel, the HUD button, the upgrade
// panel and the shop, mostly by taps, and reads back levels, balances, cards and labels. The
// managers belong to DirectorManager, the panel draws one card for each, and the coins and
// diamonds sit on the hub. Set() writes a manager's fields directly, so a test that looks at the
// red dot or a card afterwards has to trigger the redraw itself. The later tests go through the
// calls that redraw on their own.
class DirectorPanelTest : public PanelFixture {
 protected:
  // The result of Find is dereferenced unchecked, so the id has to be one of the configured
  // managers.
  Director& M(int id) { return *Directors().Find(id); }
  // Puts a manager at a level with cards held, as a save would.
  void Set(int id, int level, int cards) {
    Director& d = M(id);
    d.level = level;
    d.exp = cards;
    // The tests run from the top level down, so cards matter only at level 0: level 0 with 3 cards
    // gives HoldButLock, while level 1 with 0 cards is already Unlock.
    d.state = level >= d.RowCount() ? DirectorState::FullLevel
              : level >= 1          ? DirectorState::Unlock
              : cards > 0           ? DirectorState::HoldButLock
                                    : DirectorState::Lock;
  }
  // Reads the dot's own flag, so the answer doesn't depend on whether the HUD button around it is
  // visible.
  bool DotLit() { return Hud().managerButton->transform()->Find("RedNode")->gameObject()->activeSelf(); }
  // Resets the managers to level 0 with no cards, sparing the one whose id is given; tests pass 0
  // when they want none spared.
  void Lock(int except) {
    for (const auto& d : Directors().directors())
      if (d->id() != except) Set(d->id(), 0, 0);
  }
};
}  // namespace

TEST_F(DirectorPanelTest, ABuyGrantsOnlyWhatTheDiamondsPaidFor) {
  struct Case {
    const char* what;
    int id, level, cards, coins;
    int rowCards, rowCoin;  // what the next level asks (hired managers)
    int diamonds, price;
    bool bought;
  };
  // Grace (1) is a rare manager hired with 5 cards; Doctor Vance (4) is epic.
  const Case cases[] = {
      {"a hire short of 2 cards", 1, 0, 3, 0, 0, 0, 30, 30, true},
      {"a hire short of 2 cards, a diamond short", 1, 0, 3, 0, 0, 0, 29, 30, false},
      {"a level-up short of 5 cards and 20 coins", 1, 1, 0, 0, 5, 20, 95, 95, true},
      {"an epic level-up short of 2 cards and 300 coins", 4, 1, 2, 0, 4, 300, 350, 350, true},
      // The hub refuses a single spend above 20000 although the balance covers it.
      {"a spend the hub refuses", 4, 1, 0, 0, 0, 30000, 1000000, 30000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Set(c.id, c.level, c.cards);
    // This is the live configuration row, changed through a const_cast so that a case can choose
    // its own needs. It has to be put back at the end of the loop body, so don't leave the body
    // early.
    auto& row = const_cast<DirectorUpgradeData&>(*M(c.id).CurRow());
    const DirectorUpgradeData saved = row;
    // Hires keep the configured row; their need of 5 cards doesn't come from the case table.
    if (c.level > 0) {
      row.needExp = c.rowCards;
      row.needCoin = c.rowCoin;
    }
    Hub()->curCoin = c.coins;
    Hub()->curDiamonds = c.diamonds;
    // The prices add up from the shortage: 2 rare cards cost 30, so 15 each; 5 of them and 20
    // coins cost 75 + 20 = 95, a diamond a coin; 2 epic cards and 300 coins cost 50 + 300 = 350.
    EXPECT_EQ(DirectorPanel::MissingOf(M(c.id)).price, c.price);

    ClearToast();
    Managers().ShowDiamondBuyCardAndCoin(M(c.id));
    TapOn(Managers().TipsBg(), "ClickButton");
    if (c.bought) {
      EXPECT_EQ(Hub()->curDiamonds, c.diamonds - c.price);
      // The purchase also carries out the hire or level-up, so one tap spends the diamonds and
      // raises the level.
      EXPECT_EQ(M(c.id).level, c.level + 1);
      EXPECT_TRUE(M(c.id).IsUnlock());
      EXPECT_FALSE(Managers().TipsBg()->gameObject()->activeSelf());
    } else {
      EXPECT_EQ(Hub()->curDiamonds, c.diamonds);
      EXPECT_EQ(M(c.id).level, c.level);
      EXPECT_EQ(Hub()->curCoin, c.coins) << "no coins granted";
      EXPECT_EQ(M(c.id).exp, c.cards) << "no cards granted";
      // A spend refused by the hub gives the same toast as a short balance, even with 1000000
      // diamonds held.
      EXPECT_EQ(ToastText(), "Not enough diamond :(");
      EXPECT_TRUE(Managers().TipsBg()->gameObject()->activeSelf()) << "the prompt stays open";
    }
    row = saved;
  }
}

TEST_F(DirectorPanelTest, ThePromptShowsOnlyTheRowsThatAreShort) {
  Lock(0);
  // Three of the five cards are held and a hire asks no coins, so only the card row shows, at 2 ×
  // 15 = 30 diamonds.
  Set(1, 0, 3);
  Managers().ShowDiamondBuyCardAndCoin(M(1));
  engine::Transform* tips = Managers().TipsBg();
  EXPECT_TRUE(tips->Find("NeedBg/NeedBlackImage/CareImage")->gameObject()->activeSelf());
  EXPECT_FALSE(tips->Find("NeedBg/NeedBlackImage/CoinImage")->gameObject()->activeSelf());
  EXPECT_EQ(tips->Find("ClickButton/Text")->gameObject()->GetComponent<engine::Text>()->text(), "30");
}

TEST_F(DirectorPanelTest, TheRedDotLightsForAHireOrAPayableLevelUpOnly) {
  struct Case {
    const char* what;
    int level, cards, coins;
    bool lit;
  };
  const Case cases[] = {
      {"locked", 0, 0, 10000, false},
      {"hireable with 5 of 5 cards", 0, 5, 0, true},
      {"held with 4 of 5 cards", 0, 4, 0, false},
      {"hired, the cards and coins of the next level held", 1, 5, 20, true},
      {"hired, a coin short", 1, 5, 19, false},
      {"top level with plenty", 5, 500, 100000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One dot serves all managers, so the others are locked to keep them from lighting it.
    Lock(1);
    Set(1, c.level, c.cards);
    Hub()->curCoin = c.coins;
    // Neither Set() nor the write to curCoin refreshes the dot, so it's worked out again here.
    // Level 2 asks 5 cards and 20 coins, which is why 19 coins leave it dark.
    Managers().ShowRedNode();
    EXPECT_EQ(DotLit(), c.lit);
  }
}

TEST_F(DirectorPanelTest, GroupsGrowByRowsAndLendTheirCardsToTheUpgradePanel) {
  Managers().Init();
  // One card: one row.
  ManagerModule* reception = Managers().receptionManager.get();
  ASSERT_NE(reception, nullptr);
  EXPECT_EQ(reception->Cards().size(), 1u);
  EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform*>(reception->transform())->sizeDelta().y, 526.5f);
  EXPECT_EQ(reception->gameObject()->name(), Data().directorTextData.hallCardName);
  // Four cards: two rows.
  Director* extra[3] = {&M(2), &M(3), &M(5)};
  for (Director* d : extra) reception->AddManagerCare(d);
  // A second row adds 960.5 - 526.5 = 434 to the group's height.
  EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform*>(reception->transform())->sizeDelta().y, 960.5f);
  EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform*>(reception->transform()->Find("Product"))->sizeDelta().y, 888.0f);

  const std::vector<engine::Transform*> cards = Directors().GetDirectorsUI(11);
  ASSERT_FALSE(cards.empty());
  // An id without cards yields an empty list, so callers must check before taking the first
  // element.
  EXPECT_TRUE(Directors().GetDirectorsUI(99).empty());
  UpgradePanel* upgrades = engine::GameObject::FindObjectOfType<UpgradePanel>(true);
  ASSERT_NE(upgrades, nullptr);
  // Hire Grace so her bonus shows on the tab.
  Lock(0);
  Set(1, 1, 0);
  Managers().UpdataDirectorUI(M(1));
  // The buffer tells the upgrade panel which building it shows, so it's filled before the switch
  // to the manager tab; 11 is the id the cards were fetched with.
  upgrades->buildingViewBuffer = std::make_shared<BuildingViewModle>(11, "Reception", "1", 0.0f, false, 0, 0);
  upgrades->UpdatePanelType(UpgradePanel::PanelType::Manager);
  ASSERT_EQ(upgrades->managerCards.size(), cards.size());
  // The card itself is moved to the upgrade panel, not copied: the same transform now has another
  // parent.
  EXPECT_EQ(cards[0]->parent(), upgrades->managerCardRoot.get());
  ASSERT_FALSE(upgrades->buffItemsList.empty());
  BuffItem* row = upgrades->buffItemsList[0].get();
  EXPECT_TRUE(row->gameObject()->activeSelf());
  EXPECT_EQ(row->valueText->text(), "+10.0%");

  // Stands for a scale left over from the card's stay elsewhere. Opening the manager panel has to
  // bring the card home, first in its group and at full size.
  cards[0]->SetLocalScale({0.5f, 0.5f, 1});
  Managers().ShowPanel(0);
  EXPECT_EQ(cards[0]->parent(), reception->transform()->Find("Product"));
  EXPECT_EQ(cards[0]->GetSiblingIndex(), 0);
  EXPECT_FLOAT_EQ(cards[0]->localScale().x, 1.0f);
}

TEST_F(DirectorPanelTest, TheShopButtonClosesThePanelBeforeTheShopOpens) {
  Managers().ShowPanel(0);
  ASSERT_TRUE(PanelStatus::IsPopUpShow());
  // The pop-up flag is a single shared value that closing a panel lowers. If the shop opened
  // first, the manager panel's closing would clear the flag under the open shop.
  TapOn(Managers().transform(), "Panel/BG/ManagerBg/Bottom/ShopButton");
  EXPECT_FALSE(Managers().panel->activeSelf());
  EXPECT_TRUE(Shop().IsOpen());
  EXPECT_TRUE(PanelStatus::IsPopUpShow()) << "the shop is open, so scene taps stay blocked";
}

TEST_F(DirectorPanelTest, APlayerOpensThePanelFromTheHudAndHires) {
  Lock(0);
  // Completing this mission makes the manager button appear on the HUD; the tap further down needs
  // it visible.
  Hud().MissionCompletUpdataUI(Data().missionUnlockSetting.directorMissonId);
  // Five cards are what Grace's hire asks, and adding them through DirectorManager lights the dot
  // without a call to ShowRedNode().
  Directors().AddDirectorCards(1, 5, "test");
  EXPECT_TRUE(DotLit());
  ASSERT_TRUE(Hud().managerButton->gameObject()->activeInHierarchy());
  TapOn(Hud().managerButton.get());
  ASSERT_TRUE(Managers().panel->activeSelf());
  EXPECT_TRUE(PanelStatus::IsPopUpShow());

  ManagerModule* reception = Managers().managerModulesDict.at(1).get();
  engine::Transform* card = reception->CardOf(1);
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->Find("State/UnlockButton")->gameObject()->activeSelf());
  EXPECT_TRUE(card->Find("RedNode")->gameObject()->activeSelf());
  // The list scrolls; bring the card's group into view as a player's drag would.
  Managers().ShowPanel(1);
  TapOn(card);
  ASSERT_TRUE(Managers().CareState()->gameObject()->activeInHierarchy());
  EXPECT_EQ(Managers().careDirectorId(), 1);
  // The same button hires a locked manager and levels up a hired one; the manager's state decides
  // which.
  TapOn(Managers().CareState(), "UpgradeState/ClickButton");
  EXPECT_EQ(M(1).state, DirectorState::Unlock);
  EXPECT_EQ(M(1).level, 1);
  // Grace gives 10% at level 1, so the charge ratio becomes 1 + 0.10 = 1.1.
  EXPECT_FLOAT_EQ(Directors().receptionChargeRatio, 1.1f);
  EXPECT_TRUE(card->Find("LevelImage")->gameObject()->activeSelf());
  EXPECT_TRUE(card->Find("GainBgImage")->gameObject()->activeSelf());

  // The detail view lies over the panel, so it's closed first; closing the panel then lowers the
  // pop-up flag.
  TapOn(Managers().transform(), "CareBlackBg/CareStateBg/CloseButton");
  TapOn(Managers().transform(), "Panel/BG/ManagerBg/CloseButton");
  EXPECT_FALSE(Managers().panel->activeSelf());
  EXPECT_FALSE(PanelStatus::IsPopUpShow());
  EXPECT_FALSE(DotLit());
}

TEST_F(DirectorPanelTest, DetailTextsInTheirShortestForm) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : {Case{10, "+10%"}, Case{12.4, "+12.4%"}, Case{0, "+0%"}, Case{5.0000001, "+5%"}})
    EXPECT_EQ(DirectorPanel::Percent(c.value), c.text);
  // Grace: 10% at level 1, 15% at level 2.
  Set(1, 1, 0);
  // The gain is the difference between the two levels, 15 - 10 = 5, not the next level's total.
  EXPECT_DOUBLE_EQ(DirectorPanel::NextGain(M(1)), 5.0);
}

TEST_F(DirectorPanelTest, TheDeveloperKeysOpenThePanelsOnlyWithTheDeveloperSwitch) {
  struct Case {
    bool developer;
    bool open;
  };
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.developer ? "developer" : "player");
    // The switch is static and outlives the fixture, so it's set back to false after the loop;
    // otherwise later tests in the same process would run as developer.
    GM::developer = c.developer;
    Managers().HidePanel();
    Shop().HideShopPanel();
    // Press and release go in as separate inputs, so the key is up again before the next case
    // presses it.
    Feed([](engine::InputState& in) { in.Key(engine::KeyCode::M, true); });
    Feed([](engine::InputState& in) { in.Key(engine::KeyCode::M, false); });
    EXPECT_EQ(Managers().panel->activeSelf(), c.open);
    Managers().HidePanel();
    Feed([](engine::InputState& in) { in.Key(engine::KeyCode::P, true); });
    Feed([](engine::InputState& in) { in.Key(engine::KeyCode::P, false); });
    EXPECT_EQ(Shop().IsOpen(), c.open);
  }
  GM::developer = false;
}

// A card is drawn again whenever its manager changes, also while it is lent to the upgrade panel
// and the manager panel stays closed.
TEST_F(DirectorPanelTest, ACardIsDrawnAgainWhenItsManagerChangesWithThePanelClosed) {
  Managers().Init();
  Lock(0);
  engine::PlayerPrefs::SetInt("Scene_Star1", 0);
  // Draws every card once by hand as the starting picture, since Lock() and the star written above
  // don't redraw. From here on each step must bring about its own redraw.
  for (const auto& d : Directors().directors()) Managers().UpdataDirectorUI(*d);
  // Looks the card up afresh at each call and gives null for a building without one, which the
  // helpers below accept.
  auto card = [this](int buildingId) {
    const std::vector<engine::Transform*> cards = Directors().GetDirectorsUI(buildingId);
    return cards.empty() ? nullptr : cards[0];
  };
  auto shown = [](engine::Transform* c, const char* path) {
    engine::Transform* t = c ? c->Find(path) : nullptr;
    return t && t->gameObject()->activeSelf();
  };
  auto text = [](engine::Transform* c, const char* path) {
    engine::Transform* t = c ? c->Find(path) : nullptr;
    auto* label = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return label ? label->text() : std::string();
  };
  ASSERT_TRUE(card(10) && card(14));
  ASSERT_EQ(text(card(10), "State/UnlockTipText"), "Unlock need\nParking lv.2");
  // Otto (2) keeps the parking lot, Abel (5) the cemetery from star 2 on.
  struct Step {
    const char* what;
    std::function<void()> act;
    int building;
    const char* part;
    std::string label;  // empty: the part is only shown
  };
  // The steps build on each other and can't be reordered: the cards allow the hire, and the hire
  // allows the level-up to 2.
  const Step steps[] = {
      {"five cards arrive", [this] { Directors().AddDirectorCards(2, 5, "GM"); }, 10, "State/UnlockButton", ""},
      {"the hire", [this] { ASSERT_TRUE(M(2).Unlock()); }, 10, "LevelImage/Text", "Lv.1"},
      {"a level-up",
       [this] {
         M(2).exp = M(2).GetCurLevelNeedCardCount();
         Hub()->curCoin = 1000000;
         ASSERT_TRUE(Directors().DirectorUpgrade(2));
       },
       10, "LevelImage/Text", "Lv.2"},
      {"a star makes the next manager hireable",
       [this] {
         // Writing the preference alone tells no one; the managers' states are worked out again by
         // the call that follows.
         engine::PlayerPrefs::SetInt("Scene_Star1", 2);
         Directors().UpdataAllDirectorState();
       },
       14, "State/UnlockButton", ""},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_TRUE(shown(card(s.building), s.part));
    if (!s.label.empty()) {
      EXPECT_EQ(text(card(s.building), s.part), s.label);
    }
    EXPECT_FALSE(shown(card(s.building), "State/UnlockTipText"));
  }
  EXPECT_FALSE(Managers().panel->activeSelf()) << "the panel was never opened";
}

namespace {
// Holds the directory in a base class because bases are built in the order they're listed: the
// path exists before PanelFixture receives it, and the directory is removed only after the fixture
// is gone.
struct ManagerDataDir {
  TempDir dir;
};
class ManagerCoinsTest : public ManagerDataDir, public PanelFixture {
 protected:
  ManagerCoinsTest() : PanelFixture(dir.path()) {}
};
}  // namespace

// A level-up short of coins, bought with diamonds by taps: the coins it grants name the manager
// panel's channel in the analytics and in the log.
TEST_F(ManagerCoinsTest, CoinsBoughtWithDiamondsNameTheirChannel) {
  Hud().MissionCompletUpdataUI(Data().missionUnlockSetting.directorMissonId);
  Director& grace = *Directors().Find(1);
  grace.level = 1;
  grace.state = DirectorState::Unlock;
  // Enough cards are held for the next level, so coins are the only thing short and the only thing
  // the purchase grants.
  grace.exp = grace.GetCurLevelNeedCardCount();
  const int shortCoins = grace.GetCurLevelNeedCoin();
  ASSERT_GT(shortCoins, 0);
  // With no coins at all the shortage equals the level's full coin need, which is the amount
  // expected in the journal.
  Hub()->curCoin = 0;
  Hub()->curDiamonds = 10000;
  TapOn(Hud().managerButton.get());
  Managers().ShowPanel(1);  // the card's group in view, as a player's drag would bring it
  TapOn(Managers().managerModulesDict.at(1)->CardOf(1));
  ASSERT_TRUE(Managers().CareState()->gameObject()->activeInHierarchy());
  TapOn(Managers().CareState(), "UpgradeState/ClickButton");
  ASSERT_TRUE(Managers().TipsBg()->gameObject()->activeSelf()) << "no offer to buy the coins";
  // Counted just before the purchase, so grants from the start of the scene don't matter and
  // exactly one new entry is expected.
  const size_t reported = GrantsIn(dir.path()).size();
  // The capture starts before the tap, because the log line is written while the purchase runs.
  engine::LogCapture log;
  TapOn(Managers().TipsBg(), "ClickButton");
  EXPECT_EQ(grace.level, 2);
  const auto grants = GrantsIn(dir.path());
  ASSERT_EQ(grants.size(), reported + 1);
  // The channel is compared to the letter, spelling and trailing colon included, so a change to
  // the string in the panel has to be made here and in the log check too.
  EXPECT_EQ(grants.back(), (GrantEvent{"Coin", "direcotr_upgrade_cost_diamonds:", static_cast<double>(shortCoins)}));
  EXPECT_TRUE(log.Contains("+" + std::to_string(shortCoins) + " (direcotr_upgrade_cost_diamonds:)"));
}
