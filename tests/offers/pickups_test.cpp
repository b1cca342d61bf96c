// The scene pick-ups: nothing spawns before the VIP offer's mission, the spawners' first and later
// waits, a full spawner and one short of spawn points, the money pile's amount, and a pick-up
// tapped, its pop-up closed (nothing granted) and taken (granted once, the spot freed).
#include "offers/OffersFixture.h"

#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "offers/AdsPickupUI.h"
#include "offers/ItemsBase.h"
#include "offers/SceneItemRandomManager.h"
#include "ui/PanelStatus.h"

namespace {

class PickupsTest : public OffersFixture {
 protected:
  SceneItemRandomManager& Spawners() { return *SceneItemRandomManager::Instance(); }
  RandomMsg& Spawner(size_t i) { return Spawners().randomMsgs[i]; }
  // Short waits for the test: `first` before the first spawn, `next` between later ones.
  void Waits(RandomMsg& m, float first, int next) {
    m.curDuration = first;
    m.message.noAdsResurrectionTime = next;
  }
  static int Shown(RandomMsg& m) {
    int n = 0;
    for (int i = 0; i < m.parent->transform()->childCount(); ++i) {
      engine::GameObject* go = m.parent->transform()->GetChild(i)->gameObject();
      if (go->activeSelf() && go->GetComponent<ItemsBase>() && go->name().find(m.pickupTemplate->name()) == 0) ++n;
    }
    return n;
  }
};

TEST_F(PickupsTest, SpawnersWaitForTheVipMissionThenTheirFirstAndLaterWaits) {
  Start();
  ASSERT_EQ(Spawners().randomMsgs.size(), 3u);
  RandomMsg& gems = Spawner(1);
  ASSERT_EQ(gems.maxCount, 1);
  Waits(gems, 1, 2);
  Run(3);
  EXPECT_EQ(gems.curCount, 0) << "no pick-up before the mission";
  OpenSceneOffers();
  Run(0.9);
  EXPECT_EQ(gems.curCount, 0);
  Run(0.2);
  EXPECT_EQ(gems.curCount, 1) << "the first after its first wait";
  Run(5);
  EXPECT_EQ(gems.curCount, 1) << "a full spawner waits";
  EXPECT_FLOAT_EQ(gems.timer, 0);
  // Taken: the next one comes a later wait after, not at once.
  engine::GameObject* bag = nullptr;
  for (int i = 0; i < gems.parent->transform()->childCount(); ++i)
    if (auto* item = gems.parent->transform()->GetChild(i)->gameObject()->GetComponent<BagOfGemstones>())
      if (item->gameObject()->activeSelf()) bag = item->gameObject();
  ASSERT_TRUE(bag);
  bag->GetComponent<ItemsBase>()->finishCallback();
  EXPECT_EQ(gems.curCount, 0);
  Run(1.5);
  EXPECT_EQ(gems.curCount, 0);
  Run(0.6);
  EXPECT_EQ(gems.curCount, 1);
}

TEST_F(PickupsTest, ASpawnerWithTwoFreePointsShowsAtMostTwo) {
  Start();
  RandomMsg& money = Spawner(2);
  ASSERT_EQ(money.pointListRoot->transform()->childCount(), 2);
  money.maxCount = 3;
  Waits(money, 0.1f, 1);
  OpenSceneOffers();
  Run(5);
  EXPECT_EQ(money.curCount, 2) << "the third spawn found no free point";
  EXPECT_EQ(money.pointListRoot->transform()->childCount(), 0);
  EXPECT_EQ(Shown(money), 2);
}

TEST_F(PickupsTest, TheMoneyPileGrowsWithTheUpgradeValueAndStarsUpToItsCap) {
  Start();
  ADSRatioMsg& r = G::dc.gd->Adsratiomsg;
  r.KMoney_A = 0.5f, r.KMoney_B = 100, r.KMoney_C = 50, r.KMoney_Max = 1000;
  engine::PlayerPrefs::SetInt("Scene_Star1", 2);
  struct Case {
    float upgradeValue;
    int amount;
  };
  for (const Case& c : {Case{300, 400}, Case{3000, 1000}}) {
    Hub()->SumOfAllUnits = c.upgradeValue;
    EXPECT_EQ(PileOfMoney::Amount(), c.amount) << c.upgradeValue;
  }
}

TEST_F(PickupsTest, APickupsPopupRaisesTheFlagClosingGrantsNothingAndTheTakeFreesTheSpot) {
  Start();
  RandomMsg& money = Spawner(2);
  Waits(money, 0.1f, 100);
  OpenSceneOffers();
  Run(0.3);
  ASSERT_EQ(money.curCount, 1);
  engine::Ref<PileOfMoney> pile(engine::GameObject::FindObjectOfType<PileOfMoney>());
  ASSERT_TRUE(pile);
  pile->transform()->SetPosition({-20, 0, -5});  // on the lawn in view of the starting camera
  EXPECT_EQ(pile->tag(), "SceneMoney");
  Ads_MoneyUI* popup = Hud().ads_MoneyUI.get();
  ASSERT_TRUE(popup);
  const int amount = PileOfMoney::Amount();
  const int before = Money();
  // The player taps the pile in the scene.
  Tap(ScreenOf(pile->transform()->position() + engine::Vector3(0, 0.6f, 0)));
  ASSERT_TRUE(popup->IsOpen()) << "the tap opened the money pop-up";
  EXPECT_TRUE(PanelStatus::IsPopUpShow()) << "the money pop-up raises the flag as the others do";
  EXPECT_EQ(popup->getCountText->GetComponent<engine::Text>()->text(), "+" + std::to_string(amount));
  pile->OnClick();  // a second pick-up while one is open waits
  Press(popup->closeBtn);
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(PanelStatus::IsPopUpShow());
  Run(2);
  EXPECT_EQ(Money(), before) << "closing grants nothing";
  EXPECT_TRUE(pile) << "and leaves the pile";
  pile->OnClick();
  Press(popup->getBtn);
  Press(popup->getBtn);  // the dialog is already gone: nothing more
  Run(3);
  EXPECT_EQ(Money(), before + amount);
  EXPECT_FALSE(pile) << "taken, the pile leaves the scene";
  EXPECT_EQ(money.curCount, 0);
  EXPECT_EQ(money.pointListRoot->transform()->childCount(), 2) << "its spot is free again";
}

}  // namespace
