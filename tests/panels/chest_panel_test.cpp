// The chest screen on the first world: a bought chest grants exactly what its roll gave and
// reveals every item before the merged summary; a cost the player can't pay grants nothing and
// names the currency that was short.
#include <map>
#include <utility>

#include "managers/ChestCtrl.h"
#include "panels/PanelFixture.h"

namespace {
// Opens chests through ChestCtrl::OpenChestHasTip and plays the screen with taps, checking the
// hub's balances, the manager cards and the panels at each stage. The call hands back a chest
// already rolled and puts up the prompt (popupUI). A tap on openBtn takes the cost, grants the
// whole roll and swaps the prompt for panelUI, where taps on openChestBtn show the items and
// closeShowBtn ends the visit. A refused cost leaves the prompt up. The layout test at the end
// needs no scene and calls two static functions.
class ChestPanelTest : public PanelFixture {
 protected:
  // Taps the chest for each item as it becomes tappable, until the close button shows.
  void RevealAll(int& taps) {
    taps = 0;
    // The bound of 3000 frames keeps a reveal that gets stuck from hanging the run; callers check
    // RevealDone() themselves afterwards.
    for (int frame = 0; frame < 3000 && !Chests().RevealDone(); ++frame) {
      if (Chests().openChestBtn->interactable()) {
        TapOn(Chests().openChestBtn.get());
        ++taps;
      } else {
        Step();
      }
    }
  }
};
}  // namespace

TEST_F(ChestPanelTest, ABoughtChestGrantsWhatItsRollGaveAndRevealsEveryItem) {
  Hub()->curDiamonds = 200;
  const int money = Hub()->curMoney, coins = Hub()->curCoin;
  bool finished = false;
  // The callback holds a reference to the local flag, so the screen has to be closed within this
  // test.
  auto chest = ChestCtrl::Instance().OpenChestHasTip(ChestType::Rare, ResourcesUsed(ResourcesType::Diamond, 120),
                                                     [&finished] { finished = true; });
  ASSERT_NE(chest, nullptr);
  ASSERT_TRUE(Chests().popupUI->activeSelf());
  EXPECT_EQ(Chests().titleText->text(), "Rare Chest");

  int64_t rolledMoney = 0, rolledCoins = 0;
  std::map<int, int64_t> rolledCards;
  std::map<std::pair<ChestItemType, int>, int64_t> merged;
  const auto& items = chest->chestViewModle->itemVeiwModles;
  // The roll is fixed before payment, so the expected totals are read from the chest itself and
  // the test holds for whatever was rolled.
  for (const auto& item : items) {
    if (item->itemType == ChestItemType::Money) rolledMoney += item->count;
    if (item->itemType == ChestItemType::Coin) rolledCoins += item->count;
    if (item->itemType == ChestItemType::RareCard || item->itemType == ChestItemType::EpicCard)
      rolledCards[item->itemId] += item->count;
    // Two items with the same kind and id add up under one key, as one slot of the summary does.
    merged[{item->itemType, item->itemId}] += item->count;
  }
  std::map<int, int> cardsBefore;
  // Card counts are read before the tap on openBtn, because the open grants the cards at once.
  for (const auto& [id, n] : rolledCards) cardsBefore[id] = Directors().GetDiretorCardCount(id);
  EXPECT_EQ(Hub()->curMoney, money) << "nothing is granted before the open";

  TapOn(Chests().openBtn.get());
  EXPECT_FALSE(Chests().popupUI->activeSelf());
  EXPECT_TRUE(Chests().panelUI->activeSelf());
  EXPECT_TRUE(PanelStatus::IsPopUpShow());
  // 200 held less the cost of 120 leaves 80. The whole roll is granted by this same tap, before a
  // single item has been revealed.
  EXPECT_EQ(Hub()->curDiamonds, 80);
  EXPECT_EQ(Hub()->curMoney, money + rolledMoney);
  EXPECT_EQ(Hub()->curCoin, coins + rolledCoins);
  for (const auto& [id, n] : rolledCards) EXPECT_EQ(Directors().GetDiretorCardCount(id), cardsBefore[id] + n) << id;

  // The first item pops in on the large card with its amount.
  Seconds(1.5);
  ChestItemShowUI& big = *Chests().showItem;
  ASSERT_TRUE(big.gameObject()->activeSelf());
  EXPECT_EQ(big.chestItemData, items.front());
  EXPECT_TRUE(big.showCountObj->activeSelf());
  EXPECT_EQ(big.addCount->text(), "+" + G::FormatNum(static_cast<int>(items.front()->count)));

  int taps = 0;
  RevealAll(taps);
  ASSERT_TRUE(Chests().RevealDone());
  // Taps are counted against the unmerged list: two money items need two taps, although they share
  // one slot in the summary.
  EXPECT_EQ(taps, static_cast<int>(items.size())) << "every item is revealed by itself";
  EXPECT_EQ(Chests().chestItemCount, 0);
  // The summary merges items of one kind and id.
  size_t shown = 0;
  for (const auto& slot : Chests().chestItemShowUIs) {
    if (!slot->gameObject()->activeSelf()) continue;
    ++shown;
    ASSERT_TRUE(slot->chestItemData);
    // The extra parentheses are needed: the preprocessor would otherwise take the comma inside the
    // braces as a separator of macro arguments.
    EXPECT_EQ(slot->curCountValue, (merged[{slot->chestItemData->itemType, slot->chestItemData->itemId}]));
    // The amount starts right of its kind icon, never under it.
    auto* amount = dynamic_cast<engine::RectTransform*>(slot->addCount->transform());
    for (const auto& kind : slot->showCountIcons) {
      if (!kind || !kind->activeSelf()) continue;
      auto* icon = dynamic_cast<engine::RectTransform*>(kind->transform());
      EXPECT_LE(icon->GetWorldCorners()[3].x, amount->GetWorldCorners()[0].x)
          << "the icon covers the amount " << slot->addCount->text();
    }
  }
  // The summary has a fixed number of slots, so kinds beyond SHOW_ITEM_COUNT aren't shown, though
  // they were granted.
  EXPECT_EQ(shown, std::min<size_t>(merged.size(), ChestPanel::SHOW_ITEM_COUNT));

  TapOn(Chests().closeShowBtn.get());
  EXPECT_FALSE(Chests().panelUI->activeSelf());
  EXPECT_FALSE(PanelStatus::IsPopUpShow());
  EXPECT_TRUE(finished);
}

TEST_F(ChestPanelTest, ACostThatCannotBePaidGrantsNothingAndNamesTheShortCurrency) {
  struct Case {
    ResourcesType type;
    const char* toast;
  };
  // Both balances are 50 against a cost of 100, so the currency of the cost alone decides which
  // toast appears.
  for (const Case& c : {Case{ResourcesType::Diamond, "Not enough diamond :("},
                        Case{ResourcesType::Money, "Not enough money :("}}) {
    SCOPED_TRACE(c.toast);
    Hub()->curDiamonds = 50;
    Hub()->curMoney = 50;
    const int coins = Hub()->curCoin;
    // Without this wait the toast of the previous case could still be up when the next one is due.
    ClearToast();
    auto chest = ChestCtrl::Instance().OpenChestHasTip(ChestType::Rare, ResourcesUsed(c.type, 100), nullptr);
    ASSERT_NE(chest, nullptr);
    TapOn(Chests().openBtn.get());
    EXPECT_EQ(ToastText(), c.toast);
    EXPECT_TRUE(Chests().popupUI->activeSelf()) << "the prompt stays";
    EXPECT_FALSE(Chests().panelUI->activeSelf());
    EXPECT_FALSE(chest->IsSave);
    EXPECT_EQ(Hub()->curDiamonds, 50);
    EXPECT_EQ(Hub()->curMoney, 50);
    EXPECT_EQ(Hub()->curCoin, coins);
    // The refused prompt stays open, so it's closed here before the next case opens its own.
    TapOn(Chests().clostBtn.get());
    EXPECT_FALSE(Chests().popupUI->activeSelf());
    EXPECT_FALSE(chest->IsSave) << "closing the prompt grants nothing";
  }
}

// With a balance of 0 and a cost of 0 the payment still passes, and the button shows its free
// state in place of a price.
TEST_F(ChestPanelTest, AFreeCostShowsTheFreeFaceAndOpensWithoutPaying) {
  Hub()->curDiamonds = 0;
  auto chest = ChestCtrl::Instance().OpenChestHasTip(ChestType::Rare, ResourcesUsed(ResourcesType::Diamond, 0), nullptr);
  ASSERT_NE(chest, nullptr);
  EXPECT_TRUE(Chests().btnShowUI->freeStatusObj->activeSelf());
  EXPECT_FALSE(Chests().btnShowUI->resourcesStatusObj->activeSelf());
  TapOn(Chests().openBtn.get());
  EXPECT_TRUE(chest->IsSave);
  EXPECT_TRUE(Chests().panelUI->activeSelf());
}

// The position changes with the number of digits: 9 sits at 68 and 10 at 73. The font holds at 52
// up to 999 and drops to 38 at 1000, the first count with four digits.
TEST(ChestCountLayout, TheCountMovesAndShrinksWithItsDigits) {
  struct Case {
    int64_t count;
    float x;
    int font;
  };
  for (const Case& c : {Case{9, 68, 52}, Case{10, 73, 52}, Case{999, 75, 52}, Case{1000, 78, 38}}) {
    EXPECT_FLOAT_EQ(ChestItemShowUI::CountX(c.count), c.x) << c.count;
    EXPECT_EQ(ChestItemShowUI::CountFont(c.count), c.font) << c.count;
  }
}
