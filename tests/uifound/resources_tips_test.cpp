/*
 * Tests the dialog that offers to cover missing coins with diamonds, and the records and icons for
 * the kinds of resource. Opening it compares a cost with the hub's balances and shows the
 * shortfall and its price; confirming works both out again, spends through the hub and only then
 * runs the caller's callback. A confirm that can't go through has to leave both balances as they
 * were. The fixture fixes the price in the global game data and counts the callbacks.
 */
#include "UiFoundSupport.h"
#include "config/G.h"
#include "engine/data/Record.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/Icons.h"
#include "ui/ResourcesTips.h"
#include "ui/Toast.h"
#include "ui/ToastManager.h"

namespace uifound {
namespace {

// The dialog hangs under a HUD canvas that also carries the toast, so a refusal can be read as the
// player would see it.
class ResourcesTipsTest : public UiTest {
 protected:
  ResourcesTips* tips = nullptr;
  engine::GameObject* toast = nullptr;
  int levelUps = 0;

  void SetUp() override {
    G::dc.gd = std::make_unique<GameData>();
    // Two diamonds for each missing coin; all the prices in these tests follow from this.
    G::dc.gd->diamondsValue.coin = 2;
    engine::GameObject* hud = MakeHudWithToast(&toast);
    tips = LoadWith<ResourcesTips>("UI/ResourcesTips", hud->transform());
    Step();  // it starts: hidden, buttons wired, reachable
  }
  // Runs even after a failed assertion, so the global game data doesn't leak into the next test.
  void TearDown() override { G::dc.gd.reset(); }

  // Asks for a cost in coins, payable in diamonds. The callback stands for the purchase itself, so
  // levelUps tells whether it went ahead.
  void Open(int coinCost) {
    tips->ShowTips([this] { ++levelUps; }, ResourcesType::Diamond, "Buy the missing coins?",
                   {ResourcesUsed(ResourcesType::Coin, coinCost)});
  }
  std::string SlotText(const char* name) const {
    return tips->tipsObj->transform()->Find(std::string("Need/") + name + "/Text")->gameObject()
        ->GetComponent<engine::Text>()->text();
  }
  int Diamonds() { return hub.balance[ResourcesType::Diamond]; }
  int Coins() { return hub.balance[ResourcesType::Coin]; }
};

TEST_F(ResourcesTipsTest, ConvertsTheCoinShortfallAtTheConfiguredDiamondPrice) {
  EXPECT_EQ(ResourcesTips::tips.get(), tips);
  EXPECT_FALSE(tips->tipsObj->activeSelf());
  hub.balance[ResourcesType::Coin] = 320;
  hub.balance[ResourcesType::Diamond] = 400;
  Open(500);
  EXPECT_TRUE(tips->tipsObj->activeSelf());
  EXPECT_TRUE(tips->maskObj->activeSelf());
  // 500 needed less 320 held leaves 180 missing, and 180 x 2 = 360 diamonds.
  EXPECT_EQ(SlotText("Coin"), "180");
  EXPECT_EQ(tips->countText->text(), "360");
  EXPECT_TRUE(tips->tipsObj->transform()->Find("Need/Coin")->gameObject()->activeSelf());
  EXPECT_FALSE(tips->tipsObj->transform()->Find("Need/Money")->gameObject()->activeSelf());
  EXPECT_TRUE(tips->tipsObj->transform()->Find("UsedBtn/Icon_Diamond")->gameObject()->activeSelf());
  EXPECT_FALSE(tips->tipsObj->transform()->Find("UsedBtn/Icon_Coin")->gameObject()->activeSelf());

  tips->usedBtn->onClick.Invoke();
  // 400 - 360 = 40. The coins end at 0 because the 320 held are spent along with the 180 bought.
  EXPECT_EQ(Diamonds(), 40);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(levelUps, 1);
  EXPECT_FALSE(tips->isOpen());
  EXPECT_FALSE(tips->tipsObj->activeSelf());
}

TEST_F(ResourcesTipsTest, ConfirmThatCannotPayChangesNothingAndStaysOpen) {
  hub.balance[ResourcesType::Coin] = 320;
  // 100 diamonds are too few for the price of 360.
  hub.balance[ResourcesType::Diamond] = 100;
  Open(500);
  tips->UsedBtnOnClick();
  EXPECT_EQ(toast->GetComponent<Toast>()->toastText->text(), "Not enough resources :(");
  EXPECT_EQ(Diamonds(), 100);
  EXPECT_EQ(Coins(), 320);
  EXPECT_EQ(levelUps, 0);
  EXPECT_TRUE(tips->isOpen());

  // The dialog stayed open, so the same offer can be confirmed again: 500 - 360 = 140.
  hub.balance[ResourcesType::Diamond] = 500;  // earned meanwhile
  tips->UsedBtnOnClick();
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(Diamonds(), 140);
}

TEST_F(ResourcesTipsTest, ShortfallIsWorkedOutAgainAtConfirm) {
  hub.balance[ResourcesType::Coin] = 320;
  hub.balance[ResourcesType::Diamond] = 1000;
  Open(500);
  hub.balance[ResourcesType::Coin] = 100;  // spent elsewhere before the confirm
  tips->UsedBtnOnClick();
  // Dearer than agreed: the new price is shown and nothing is taken yet.
  EXPECT_EQ(levelUps, 0);
  EXPECT_EQ(Diamonds(), 1000);
  // Now 400 coins are missing, which cost 800 instead of the 360 first shown.
  EXPECT_EQ(tips->countText->text(), "800");
  EXPECT_EQ(SlotText("Coin"), "400");
  // The second confirm accepts the price now on show: 1000 - 800 = 200.
  tips->UsedBtnOnClick();
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(Diamonds(), 200);
  EXPECT_EQ(Coins(), 0);

  hub.balance[ResourcesType::Coin] = 320;
  Open(500);
  hub.balance[ResourcesType::Coin] = 450;  // cheaper now: taken at the lower price
  tips->UsedBtnOnClick();
  EXPECT_EQ(levelUps, 2);
  // 50 coins are missing at the confirm, so 100 of the 200 diamonds go. The 360 shown on opening
  // would have been out of reach.
  EXPECT_EQ(Diamonds(), 100);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(ResourcesTipsTest, FailedSpendGrantsNothingAndLosesNothing) {
  hub.balance[ResourcesType::Coin] = 320;
  hub.balance[ResourcesType::Diamond] = 1000;
  Open(500);
  // Only the coin spend fails, so diamonds already taken for it have to come back.
  hub.refuse[ResourcesType::Coin] = true;
  tips->UsedBtnOnClick();
  EXPECT_EQ(levelUps, 0);
  EXPECT_EQ(Diamonds(), 1000);  // given back
  EXPECT_EQ(Coins(), 320);

  hub.refuse[ResourcesType::Coin] = false;
  // The price of 360 is above this limit, although the balance would cover it.
  hub.diamondSpendLimit = 100;  // the hub refuses the diamond spend
  tips->UsedBtnOnClick();
  EXPECT_EQ(levelUps, 0);
  EXPECT_EQ(Diamonds(), 1000);
  EXPECT_EQ(Coins(), 320);
  EXPECT_TRUE(tips->isOpen());
}

TEST_F(ResourcesTipsTest, CloseSpendsNothingAndDropsTheLevelUp) {
  hub.balance[ResourcesType::Coin] = 10;
  hub.balance[ResourcesType::Diamond] = 1000;
  Open(500);
  tips->closeBtn->onClick.Invoke();
  EXPECT_FALSE(tips->isOpen());
  EXPECT_FALSE(tips->maskObj->activeSelf());
  // The 1000 diamonds would cover the 490 missing coins at 980, so only the closed state stops
  // this confirm.
  tips->UsedBtnOnClick();
  EXPECT_EQ(levelUps, 0);
  EXPECT_EQ(Diamonds(), 1000);
  EXPECT_EQ(Coins(), 10);
}

TEST_F(ResourcesTipsTest, ImpossibleBalanceKeepsTheDialogShut) {
  // A negative balance can't be turned into a sensible shortfall; the dialog logs an error and
  // doesn't open.
  hub.balance[ResourcesType::Coin] = -5;
  engine::LogCapture log;
  Open(500);
  EXPECT_TRUE(log.Contains("数据出错，请检查！"));
  EXPECT_FALSE(tips->isOpen());
  EXPECT_FALSE(tips->tipsObj->activeSelf());
}

TEST(ResourcesRecords, KindByNameWinsOverTheNumber) {
  // A name that isn't empty decides; an empty or absent one leaves the choice to the number.
  // Digits in the name count as a number themselves, so "13" gives Star in spite of the 1 beside
  // it.
  const std::pair<const char*, ResourcesType> cases[] = {
      {R"({"resourceType": 3, "resourceTypeStr": "Diamond", "useValue": 5})", ResourcesType::Diamond},
      {R"({"resourceType": 3, "resourceTypeStr": "", "useValue": 5})", ResourcesType::Coin},
      {R"({"resourceType": 3, "useValue": 5})", ResourcesType::Coin},
      {R"({"resourceType": 1, "resourceTypeStr": "13", "useValue": 5})", ResourcesType::Star},
  };
  for (auto [json, kind] : cases) {
    std::string err;
    auto used = engine::ParseRecord<ResourcesUsed>(json, "test", err);
    ASSERT_TRUE(used) << err;
    EXPECT_EQ(used->resourceType, kind) << json;
    EXPECT_EQ(used->useValue, 5);
  }
  // The constructor that takes a name resolves it to a kind in the same way.
  EXPECT_EQ(ResourcesUsed("Ticket").resourceType, ResourcesType::Ticket);
}

TEST_F(ResourcesTipsTest, IconsShowOnlyTheirKind) {
  auto* a = engine::GameObject::Create("a");
  auto* b = engine::GameObject::Create("b");
  auto* icons = engine::GameObject::Create("icons")->AddComponent<Icons>();
  icons->resourcesIcons = {{ResourcesType::Coin, a}, {ResourcesType::Diamond, b}};
  icons->ShowIcon(ResourcesType::Diamond);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
  // No icon is listed for this kind, so both are hidden and the earlier choice doesn't linger.
  icons->ShowIcon(ResourcesType::Star);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
}

}  // namespace
}  // namespace uifound
