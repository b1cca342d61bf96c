// The shop on the first world, driven by taps and a manual wall clock: the free offers' daily
// counts, cooldowns restored from the saved moment on the UTC clock (a clock set back or a
// changed time zone gives no extra use), the last use of the day waiting for midnight, one
// refresh per new day, the exchanges paid with diamonds first, and where the list scrolls.
#include <cmath>

#include "core/TimeManager.h"
#include "managers/ChestCtrl.h"
#include "panels/PanelFixture.h"

namespace {
constexpr int64_t kDayMs = 86400000;

class ShopPanelTest : public PanelFixture {
 protected:
  ShopAdButton& Diamonds() { return Shop().adDiamondsButton; }
  ShopAdButton& FreeChest() { return Shop().adChestButton; }
  std::string CountOf(ShopAdButton& b) { return b.countText->text(); }
  void Open(ShopProductType type = ShopProductType::Diamonds) { Shop().ShowShopPanel(type, true); }
  void Press(ShopAdButton& b) { TapOn(b.button.get()); }
  // What a restart would restore from the saved moment of the last use.
  float Restored(ShopAdButton& b, const char* key) {
    b.adCd = 0;
    Shop().UpdateAdButtonTime(b, key);
    return b.adCd;
  }
  // Several of the hub's once-a-second ticks: the day check, the hub's refresh, the shop's.
  void Ticks() { Step(51 * 4); }
};
}  // namespace

TEST_F(ShopPanelTest, TheFreeDiamondOfferCountsCoolsDownAndWaitsForMidnight) {
  const ShopAdRewardData& record = Data().shopData.adDiamondsReward;
  ASSERT_EQ(record.adCount, 5);
  Open();
  EXPECT_EQ(CountOf(Diamonds()), "5/5");
  const int diamonds = Hub()->curDiamonds;

  Press(Diamonds());
  EXPECT_EQ(CountOf(Diamonds()), "4/5");
  EXPECT_NEAR(Diamonds().adCd, record.adCD, 0.1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(ShopPanel::PRODUCT_AD_DIAMONDS_COUNT), 4);
  Seconds(3);
  EXPECT_EQ(Hub()->curDiamonds, diamonds + record.adReward) << "credited when the icons land";
  EXPECT_TRUE(Diamonds().timeText->gameObject()->activeSelf());
  EXPECT_EQ(Diamonds().timeText->text().substr(0, 5), "00:04");
  Press(Diamonds());
  EXPECT_EQ(CountOf(Diamonds()), "4/5") << "a press while cooling down does nothing";

  // A restart 100 s later resumes the cooldown; a clock set back lengthens it; a new time zone
  // leaves it, since it is measured on the UTC clock.
  const char* key = ShopPanel::PRODUCT_AD_DIAMONDS_BUY_TIME;
  clock_->AdvanceSeconds(100);
  EXPECT_NEAR(Restored(Diamonds(), key), 200, 1);
  clock_->SetOffsetSeconds(3600);
  EXPECT_NEAR(Restored(Diamonds(), key), 200, 1);
  clock_->SetOffsetSeconds(0);
  clock_->AdvanceSeconds(-400);
  EXPECT_NEAR(Restored(Diamonds(), key), 600, 1);
  clock_->AdvanceSeconds(300);

  // The rest of today's uses; the last one runs the clock to midnight.
  for (int left = 3; left >= 0; --left) {
    Diamonds().adCd = 0;
    Press(Diamonds());
    EXPECT_EQ(CountOf(Diamonds()), std::to_string(left) + "/5");
  }
  const float toMidnight = static_cast<float>(TimeManager::Instance()->GetToNextDayDistanceTime());
  EXPECT_NEAR(Diamonds().adCd, toMidnight, 1);
  EXPECT_NEAR(Restored(Diamonds(), key), toMidnight, 1) << "an exhausted offer waits for midnight after a restart";
  Diamonds().adCd = 0;
  Press(Diamonds());
  EXPECT_EQ(CountOf(Diamonds()), "0/5") << "no use is left";

  // Midnight: one refresh gives the day's uses back without ending a running cooldown.
  Diamonds().adCd = 50;
  clock_->AdvanceSeconds(toMidnight + 10);
  Ticks();
  EXPECT_EQ(CountOf(Diamonds()), "5/5");
  EXPECT_EQ(CountOf(FreeChest()), "2/2");
  EXPECT_GT(Diamonds().adCd, 40);

  // Back a day and forward again: that day was refreshed already.
  Diamonds().adCd = 0;
  Press(Diamonds());
  EXPECT_EQ(CountOf(Diamonds()), "4/5");
  clock_->AdvanceMs(-kDayMs);
  Ticks();
  clock_->AdvanceMs(kDayMs);
  Ticks();
  EXPECT_EQ(CountOf(Diamonds()), "4/5") << "a clock set back and forward gives no extra uses";
  // Two days ahead at once: one refresh, as for one new day.
  clock_->AdvanceMs(2 * kDayMs);
  Ticks();
  EXPECT_EQ(CountOf(Diamonds()), "5/5");
}

TEST_F(ShopPanelTest, TheFirstFreeChestCountsNothingAndTheNextStartsTheCooldown) {
  const ShopAdRewardData& record = Data().shopData.adChestReward;
  Open(ShopProductType::Chest);
  EXPECT_TRUE(FreeChest().button->transform()->Find("FreeText")->gameObject()->activeSelf());
  EXPECT_FALSE(FreeChest().countText->gameObject()->activeSelf());
  Press(FreeChest());
  EXPECT_TRUE(Chests().panelUI->activeSelf()) << "a free chest opens without a prompt";
  EXPECT_EQ(CountOf(FreeChest()), "2/2");
  EXPECT_LE(FreeChest().adCd, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(ShopPanel::FIRST_OPEN_SHOP_CHEST), 1);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(ShopPanel::PRODUCT_AD_CHEST_BUY_TIME));
  Chests().CloseBtnOnClick();
  Shop().ShowShopPanel(ShopProductType::Chest, true);
  Press(FreeChest());
  EXPECT_EQ(CountOf(FreeChest()), "1/2");
  EXPECT_NEAR(FreeChest().adCd, record.adCD, 0.1);
}

TEST_F(ShopPanelTest, APlayerOpensTheShopFromTheHudAndBuysTheExchanges) {
  Hud().MissionCompletUpdataUI(Data().missionUnlockSetting.shopMissonId);
  ASSERT_TRUE(Hud().moneyShopBtn->gameObject()->activeInHierarchy());
  TapOn(Hud().moneyShopBtn.get());
  ASSERT_TRUE(Shop().IsOpen());
  EXPECT_TRUE(PanelStatus::IsPopUpShow());
  ASSERT_FALSE(Shop().timeMachineButtons.empty());

  // The money exchange: the charge is fixed when the confirmation opens.
  const TimeMachineButton& first = Shop().timeMachineButtons[0];
  const int charge = Hub()->GetOneVisitorCharge(false) * first.timeMachineData.reward;
  const int cost = static_cast<int>(first.timeMachineData.cost);
  Hub()->curDiamonds = cost - 1;
  const int money = Hub()->curMoney;
  TapOn(first.button.get());
  engine::Transform* plane = Shop().transform()->Find("TimeMachinePlane");
  ASSERT_TRUE(plane->gameObject()->activeSelf());
  ClearToast();
  TapOn(plane, "BGImage/BuyButton");
  EXPECT_EQ(ToastText(), "Not enough diamond :(");
  EXPECT_EQ(Hub()->curMoney, money);
  EXPECT_EQ(Hub()->curDiamonds, cost - 1);
  Hub()->curDiamonds = cost + 5;
  TapOn(plane, "BGImage/BuyButton");
  EXPECT_FALSE(plane->gameObject()->activeSelf());
  EXPECT_EQ(Hub()->curDiamonds, 5);
  EXPECT_EQ(Hub()->curMoney, money + charge);

  // A coin pack: the diamonds go at once, the coins when their icons land.
  const CoinButton& pack = Shop().coinButtons[0];
  Hub()->curDiamonds = static_cast<int>(pack.productBaseData.cost);
  const int coins = Hub()->curCoin;
  Shop().ShowShopPanel(ShopProductType::Coin, true);
  TapOn(pack.button.get());
  TapOn(Shop().transform(), "CoinPlane/BGImage/BuyButton");
  EXPECT_EQ(Hub()->curDiamonds, 0);
  Seconds(4);
  EXPECT_EQ(Hub()->curCoin, coins + pack.productBaseData.reward);

  // A free offer taken from the same window.
  const int diamonds = Hub()->curDiamonds;
  Shop().ShowShopPanel(ShopProductType::Diamonds, true);
  Press(Diamonds());
  Seconds(3);
  EXPECT_EQ(Hub()->curDiamonds, diamonds + Data().shopData.adDiamondsReward.adReward);

  TapOn(Shop().panel->transform(), "CloseButton");
  EXPECT_FALSE(Shop().IsOpen());
  EXPECT_FALSE(PanelStatus::IsPopUpShow());
}

TEST_F(ShopPanelTest, AChestBoughtInTheShopLeavesTheShopsPopUpFlagWhenItsRevealCloses) {
  Hub()->curDiamonds = 1000;
  Open(ShopProductType::Chest);
  ASSERT_FALSE(Shop().chestButtons.empty());
  TapOn(Shop().chestButtons[0].button.get());
  ASSERT_TRUE(Chests().popupUI->activeSelf());
  TapOn(Chests().openBtn.get());
  EXPECT_EQ(Hub()->curDiamonds, 1000 - static_cast<int>(Shop().chestButtons[0].productBaseData.cost));
  Chests().CloseBtnOnClick();
  EXPECT_TRUE(Shop().IsOpen());
  EXPECT_TRUE(PanelStatus::IsPopUpShow()) << "the shop is still open";
  Shop().HideShopPanel();
  EXPECT_FALSE(PanelStatus::IsPopUpShow());
}

TEST_F(ShopPanelTest, TheListScrollsToItsSectionAndStaysShutUnderAnotherPopUp) {
  PanelStatus::IsPopUpShow(true);
  Shop().ShowShopPanel(ShopProductType::Coin, false);
  EXPECT_FALSE(Shop().IsOpen());
  PanelStatus::IsPopUpShow(false);

  auto* list = dynamic_cast<engine::RectTransform*>(Shop().panel->transform()->Find("ShopBg/ProductPanel"));
  ASSERT_NE(list, nullptr);
  Shop().ShowShopPanel(ShopProductType::Chest, false);
  EXPECT_EQ(list->anchoredPosition(), engine::Vector2(0, 0)) << "the first section leaves the list at its top";
  Shop().ShowShopPanel(ShopProductType::Tickets, false);
  EXPECT_EQ(list->anchoredPosition(), engine::Vector2(0, 0));
  Step();
  auto* coin = dynamic_cast<engine::RectTransform*>(list->Find("Coin"));
  Shop().ShowShopPanel(ShopProductType::Coin, true);
  EXPECT_FLOAT_EQ(list->anchoredPosition().y, -coin->anchoredPosition().y - 100);
  float height = 0;
  for (engine::Transform* child : list->children())
    height += dynamic_cast<engine::RectTransform*>(child)->sizeDelta().y + 80;
  EXPECT_FLOAT_EQ(list->sizeDelta().y, height);
}
