// Chests: the roll over many seeded draws, the share-out of the card budget, the single grant,
// the first free chest's card, money worked in 64 bits, and a chain shown in order.
#include <gtest/gtest.h>

#include <any>
#include <climits>
#include <map>

#include "core/GameEventKey.h"
#include "core/IEventListener.h"
#include "core/LogicNodeMgr.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "managers/ManagerTestSupport.h"

using namespace managers_test;

namespace {
// Stands in for the chest panels. It keeps each shown chest with its end callback but never runs
// the callback, so a test plays the closing of a panel by calling ends[i] itself.
class Shown : public IEventListener {
 public:
  std::vector<std::shared_ptr<ChestViewModle>> chests;
  std::vector<CallBack> ends;
  bool HandleEvent(uint32_t, const ParamList* params) override {
    // The view model travels first and the callback last. any_cast needs the exact stored type and
    // throws on another, so a changed event signature fails here.
    chests.push_back(std::any_cast<std::shared_ptr<ChestViewModle>>(params->at(0)));
    ends.push_back(std::any_cast<CallBack>(params->back()));
    return true;
  }
  int GetListenerPriority(uint32_t) override { return 0; }
};

// For money and coins max is exclusive: 5 and 31 roll 5 to 30. For cards max is the cap one item
// fills to before any leftover is dealt out, so 2 means two cards. specified is the manager id a
// SpecifiedCard item gives.
ChestItem Item(int id, ChestItemType type, int min, int max, int specified = 0) {
  ChestItem i;
  i.id = id;
  i.itemType = type;
  i.name = "item" + std::to_string(id);
  i.minCount = min;
  i.maxCount = max;
  i.specifiedCardId = specified;
  return i;
}

// rare and epic are budgets for the whole chest, shared among its card items, not counts per item.
TreasureChestData ChestRow(ChestType type, int rare, int epic, std::vector<int> items) {
  TreasureChestData c;
  c.chestType = type;
  c.id = static_cast<int>(type);
  c.chestTypeStr = std::string(ChestTypeName(type));
  c.rareCardCount = rare;
  c.epicCardCount = epic;
  c.itemIdList = std::move(items);
  return c;
}

class ChestTest : public ManagerTest {
 protected:
  void SetUp() override {
    // The base set-up clears oneVisitorCharge, so it has to run before the hook is set below.
    ManagerTest::SetUp();
    // Managers 1 to 3 are rare and 4 is epic. Condition 1 makes them hireable from the start,
    // which puts them in the card pool; a locked manager would not be drawn.
    for (int id = 1; id <= 4; ++id)
      managers.push_back(Manager(id, id <= 3 ? DirectorQuality::Rare : DirectorQuality::Epic, "Hall", "level", 1, 5,
                                 {Row({"church_income"}, {1000}, 20, 5), Row({"church_income"}, {2000}, 0, 0)}));
    // Item 7 can only roll 10 visitors, as its range is 10 up to but not including 11; this gives
    // a money amount known in advance.
    chestItems = {Item(1, ChestItemType::Money, 2, 5), Item(2, ChestItemType::Coin, 5, 31),
                  Item(3, ChestItemType::RareCard, 1, 1), Item(4, ChestItemType::RareCard, 1, 2),
                  Item(5, ChestItemType::EpicCard, 1, 3), Item(6, ChestItemType::SpecifiedCard, 1, 9, 4),
                  Item(7, ChestItemType::Money, 10, 11)};
    // Reads charge through this at each call, so a test may change the charge after Build.
    ChestCtrl::oneVisitorCharge = [this](bool) { return charge; };
    engine::Random::Global().Seed(20261228);
  }
  // One recorder takes both events, so chests opened directly and chests behind a prompt land in
  // the same list in the order shown. Tests that only construct chests do not need it.
  void Listen() {
    LogicNodeMgr::Instance()->AttachListener(GameEventKey::ShowChestPanel, &shown);
    LogicNodeMgr::Instance()->AttachListener(GameEventKey::ShowChestTipPanel, &shown);
  }
  int charge = 7;
  Shown shown;
};

// Adds up counts, not items, since one item can hold several cards. A specified card is counted
// under the quality of its manager: item 6 names manager 4 and shows up as EpicCard.
int CardsOf(const ChestViewModle& v, ChestItemType type) {
  int n = 0;
  for (const auto& i : v.itemVeiwModles)
    if (i->itemType == type) n += static_cast<int>(i->count);
  return n;
}
}  // namespace

TEST_F(ChestTest, TenThousandRollsStayInsideTheRangesAndSpreadEvenly) {
  chests = {ChestRow(ChestType::Rare, 1, 0, {1, 2, 3})};
  Build();
  constexpr int kRolls = 10000;
  std::map<int64_t, int> money, coins, cards;
  for (int i = 0; i < kRolls; ++i) {
    // The roll happens in the constructor. Nothing is granted, so the managers' states, and with
    // them the card pool, stay the same over all the rolls.
    Chest chest(ChestType::Rare);
    ASSERT_EQ(chest.chestViewModle->itemVeiwModles.size(), 3u);
    for (const auto& item : chest.chestViewModle->itemVeiwModles) {
      // Money is visitors times the charge of 7, so 2, 3 or 4 visitors give 14, 21 or 28.
      if (item->itemType == ChestItemType::Money) ++money[item->count];
      if (item->itemType == ChestItemType::Coin) ++coins[item->count];
      // Keyed by the manager drawn, not by the count, which is 1 here on every roll.
      if (item->itemType == ChestItemType::RareCard) ++cards[item->itemId];
    }
  }
  struct Spread {
    const char* what;
    std::map<int64_t, int>* seen;
    std::vector<int64_t> values;
  };
  std::vector<int64_t> coinValues;
  for (int c = 5; c < 31; ++c) coinValues.push_back(c);
  const std::vector<Spread> spreads = {{"money: 2 to 4 visitors' charge", &money, {14, 21, 28}},
                                       {"coins: 5 to 30", &coins, coinValues},
                                       {"rare card: the three hireable rare managers", &cards, {1, 2, 3}}};
  for (const Spread& s : spreads) {
    SCOPED_TRACE(s.what);
    // The size catches a value outside the range; the loop below catches a missing one.
    EXPECT_EQ(s.seen->size(), s.values.size());
    const double expected = static_cast<double>(kRolls) / static_cast<double>(s.values.size());
    for (int64_t v : s.values) {
      ASSERT_TRUE(s.seen->count(v)) << v;
      // For money 10000 / 3 is about 3333, give or take 400. For coins 10000 / 26 is about 385,
      // give or take 46, which is under two and a half standard deviations. The coin check
      // therefore leans on the fixed seed, and another seed or an extra random draw can push a
      // value out.
      EXPECT_NEAR((*s.seen)[v], expected, expected * 0.12) << v;
    }
  }
  std::printf("chest rolls: money %d/%d/%d, cards %d/%d/%d\n", money[14], money[21], money[28], cards[1], cards[2], cards[3]);
}

TEST_F(ChestTest, TheCardBudgetIsSharedOutInFull) {
  struct Case {
    const char* what;
    int rare, epic;
    std::vector<int> items;
    int wantRare, wantEpic;
    // Left empty where chance decides the split; then only the totals are checked.
    std::vector<int> exactCounts;  // when the share-out is fixed
  };
  // With two items capped at 1 and a budget of 4, two cards are placed by the caps and the other
  // two fall at random, yet the total stays 4.
  const std::vector<Case> cases = {
      {"one capped card takes the whole budget", 3, 0, {3}, 3, 0, {3}},
      {"two cards fill to their cap of 2", 4, 0, {4, 4}, 4, 0, {2, 2}},
      {"caps of 1 leave the rest to coin flips", 4, 0, {3, 3}, 4, 0, {}},
      {"epic cards beside rare ones", 2, 5, {3, 5, 5}, 2, 5, {}},
      {"a specified epic card takes the epic budget", 0, 4, {6}, 0, 4, {4}},
      {"no card item: the budget is lost", 6, 6, {1, 2}, 0, 0, {}},
  };
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One Rare row per case, swapped into the loaded tables.
    G::dc.gd->chests = {ChestRow(ChestType::Rare, c.rare, c.epic, c.items)};
    // The dictionary points into the chests vector, which was just replaced, so its old pointers
    // must go before the next lookup.
    G::dc.gd->chestDic.clear();
    G::dc.gd->chestDic[2] = &G::dc.gd->chests[0];
    // Repeated because the leftover cards fall differently from roll to roll, while the totals
    // must hold on each.
    for (int roll = 0; roll < 200; ++roll) {
      Chest chest(ChestType::Rare);
      const ChestViewModle& v = *chest.chestViewModle;
      EXPECT_EQ(CardsOf(v, ChestItemType::RareCard), c.wantRare);
      EXPECT_EQ(CardsOf(v, ChestItemType::EpicCard), c.wantEpic);
      if (!c.exactCounts.empty()) {
        std::vector<int> counts;
        for (const auto& item : v.itemVeiwModles) counts.push_back(static_cast<int>(item->count));
        EXPECT_EQ(counts, c.exactCounts);
      }
    }
  }
}

// The coins of a chest are granted on the channel "chest".
TEST_F(ChestTest, AChestsCoinsNameTheirChannel) {
  chests = {ChestRow(ChestType::Free, 2, 0, {3, 2})};
  Build();
  Listen();
  ASSERT_TRUE(ChestCtrl::Instance().OpenChest(ChestType::Free, nullptr));
  ASSERT_GT(hub_.balance[ResourcesType::Coin], 0);
  // Without this an empty list would let the loop pass unchecked.
  ASSERT_FALSE(hub_.grants.empty());
  for (const auto& [type, channel] : hub_.grants) {
    EXPECT_EQ(type, ResourcesType::Coin);
    EXPECT_EQ(channel, "chest");
  }
}

TEST_F(ChestTest, AGrantHappensOnceAndTheFirstFreeChestGivesItsCard) {
  chests = {ChestRow(ChestType::Free, 2, 0, {3, 2}), ChestRow(ChestType::Rare, 1, 0, {7})};
  // Names manager 2, so the card is fixed where an ordinary roll could draw any of the three rare
  // managers.
  firstFreeCard = 2;
  DirectorManager* m = Build();
  Listen();
  auto first = ChestCtrl::Instance().OpenChest(ChestType::Free, nullptr);
  ASSERT_TRUE(first);
  ASSERT_EQ(shown.chests.size(), 1u);
  EXPECT_EQ(first->chestViewModle->itemVeiwModles[0]->itemId, 2);
  // The rare budget of 2 goes to the only card item, so both cards reach manager 2.
  EXPECT_EQ(m->Find(2)->exp, 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("1_Card_2", 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("first_chest_open", 0), 1);
  const int coins = hub_.balance[ResourcesType::Coin];
  EXPECT_GE(coins, 5);
  first->OpenChest();
  EXPECT_EQ(m->Find(2)->exp, 2) << "a second grant gives nothing";
  EXPECT_EQ(hub_.balance[ResourcesType::Coin], coins);

  // A prompt that is dismissed grants nothing; its open callback grants once.
  charge = 1 << 30;  // ten visitors' charge passes 32 bits
  // The new charge is already in force, because the chest is rolled in this call.
  auto prompted = ChestCtrl::Instance().OpenChestHasTip(ChestType::Rare, ResourcesUsed{}, nullptr);
  ASSERT_EQ(shown.chests.size(), 2u);
  EXPECT_EQ(hub_.moneyAdded, 0);
  // Ten visitors at 2^30 each make 10737418240, which the view model must carry whole.
  EXPECT_EQ(prompted->chestViewModle->itemVeiwModles[0]->count, int64_t{10} << 30);
  prompted->OpenChest();
  EXPECT_EQ(hub_.moneyAdded, INT_MAX) << "clamped when credited";
  // A chain of no chests and a chest of type None both come back as a null pointer.
  EXPECT_FALSE(ChestCtrl::Instance().OpenChests(ChestType::Rare, 0));
  EXPECT_FALSE(ChestCtrl::Instance().OpenChest(ChestType::None, nullptr));
}

TEST_F(ChestTest, AChainGrantsEveryChestFirstThenShowsThemInOrder) {
  chests = {ChestRow(ChestType::Rare, 3, 0, {3, 2})};
  DirectorManager* m = Build();
  Listen();
  bool finished = false;
  auto first = ChestCtrl::Instance().OpenChests(ChestType::Rare, 3, [&] { finished = true; });
  ASSERT_TRUE(first);
  // All three granted, one shown.
  int cards = 0;
  for (int id = 1; id <= 3; ++id) cards += m->Find(id)->exp;
  // Three chests with a budget of 3 each. The sum is taken over the managers because the draw
  // decides who gets which cards.
  EXPECT_EQ(cards, 9);
  ASSERT_EQ(shown.chests.size(), 1u);
  // Compares pointers: the panel must be given the very roll that was granted, not a new one.
  EXPECT_EQ(shown.chests[0], first->chestViewModle);
  // Closing each reveal shows the next, in chain order; the last one ends the chain.
  shown.ends[0]();
  ASSERT_EQ(shown.chests.size(), 2u);
  EXPECT_EQ(shown.chests[1], first->nextChest()->chestViewModle);
  EXPECT_FALSE(finished);
  shown.ends[1]();
  ASSERT_EQ(shown.chests.size(), 3u);
  EXPECT_EQ(shown.chests[2], first->nextChest()->nextChest()->chestViewModle);
  shown.ends[2]();
  // Closing the last chest shows nothing more and only runs the callback given to OpenChests.
  EXPECT_EQ(shown.chests.size(), 3u);
  EXPECT_TRUE(finished);
}
