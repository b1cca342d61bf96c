// The world map on the real world scenes and the HUD prefab, driven by taps: its cards and their
// open rules, the star slots, the new-world tip at the first world's fourth star, a locked world
// refused from the tip and from the map, a second press sending no second switch, and a player
// going to the second world and back, each world keeping its own money and levels, and a VIP
// left on its way re-sent by the world it belongs to.
#include <any>
#include <iostream>
#include <string>
#include <vector>

#include "config/BuildingLevelData.h"
#include "core/GameEventKey.h"
#include "core/GameLinks.h"
#include "data/TempDir.h"
#include "engine/data/SqlitePrefsStore.h"
#include "facilities/arrivals/Actor.h"
#include "goals/StarRewardPanel.h"
#include "goals/WorldMapPanel.h"
#include "offers/AdsCtrl.h"
#include "offers/AdsSceneInteraction.h"
#include "panels/PanelFixture.h"
#include "upgrades/BuildingBase.h"
#include "upgrades/CostStatus.h"
#include "upgrades/UpgradeCtrl.h"

using engine::PlayerPrefs;

namespace {

class WorldMapTest : public PanelFixture {
 protected:
  // Each test starts its own world, with the stars it needs saved first.
  void SetUp() override {
    PanelStatus::IsPopUpShow(false);
    PlayerPrefs::SetString("first_login_time", BinaryDateTime::NowText());
    PlayerPrefs::SetInt("game_login_day", 0);
    PlayerPrefs::SetInt(DailyLogin::DAILYLOGIN_REWARD_GAINED_DAY, 0);
    PlayerPrefs::SetInt("NewbieGuide1", 1);
    PlayerPrefs::SetInt("NewbieGuide2", 1);
  }
  // The tables stay loaded across scenes; a test that changed a need must not pass it on.
  void TearDown() override {
    PanelFixture::TearDown();
    G::dc.gd.reset();
  }
  void Stars(int world1, int world2) {
    PlayerPrefs::SetInt("Scene_Star1", world1);
    PlayerPrefs::SetInt("Scene_Star2", world2);
    // Star rewards already collected, so their pop-up does not stand over the map.
    for (int star = 1; star <= 5; ++star)
      for (const char* w : {"1", "2"}) PlayerPrefs::SetInt(StarRewardPanel::kTakenKey + std::string(w) + std::to_string(star), 1);
  }
  void StartWorld(int world) {
    Start(world == 2 ? "PlayScene_2" : "PlayScene");
    Listen({GameEventKey::ChangeWorld, GameEventKey::HideUpgradePanel});
  }
  WorldMapPanel& Map() { return *engine::GameObject::FindObjectOfType<WorldMapPanel>(true); }
  WorldSelecteItem& Card(size_t i) { return *Map().worldSelecteItems.at(i).get(); }
  void OpenMap() { TapOn(Map().showBtn.get()); }
  void CloseMap() { TapOn(Map().closeBtn.get()); }
  size_t Switches() { return recorder_.Of(GameEventKey::ChangeWorld).size(); }
  static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
  static bool Shown(engine::GameObject* go) { return go && go->activeSelf(); }
  static int LitSlots(WorldSelecteItem& card) {
    int lit = 0;
    for (int i = 0; i < card.showStar->childCount(); ++i) lit += card.showStar->GetChild(i)->gameObject()->activeSelf();
    return lit;
  }
  // The fourth star's event, then the tip's half-second scale-in.
  void StarEarned() {
    LogicNodeMgr::Instance()->SendEvent(GameEventKey::SceneStarUpdate);
    Seconds(0.6);
  }
  void PressTwice(bool fromTip);
  WorldConfig& ConfigOf(int world) {
    for (WorldConfig& w : G::dc.gd->worldConfigs)
      if (w.id == world) return w;
    throw std::runtime_error("no world " + std::to_string(world));
  }
};

}  // namespace

TEST_F(WorldMapTest, TwoWorldsGiveTwoCardsThePlaceholderAndAHeaderOverTen) {
  Stars(3, 1);
  StartWorld(1);
  ASSERT_TRUE(Shown(Map().showBtn.get())) << "the map button shows once the tutorial is done";
  OpenMap();
  ASSERT_TRUE(Map().IsOpen());
  EXPECT_FALSE(Shown(Map().showBtn.get()));
  EXPECT_TRUE(PanelStatus::IsPopUpShow());
  EXPECT_TRUE(Hub()->m_bIsLockMouse);

  ASSERT_EQ(Map().worldSelecteItems.size(), 2u);
  engine::Transform* content = Card(0).transform()->parent();
  ASSERT_EQ(content->childCount(), 3);
  EXPECT_EQ(content->GetChild(1), Card(1).transform());
  EXPECT_EQ(content->GetChild(2)->gameObject(), Map().comingSoonCard.get()) << "the placeholder follows the cards";
  EXPECT_FALSE(Map().selecteItems->vertical()) << "two cards do not scroll";
  EXPECT_EQ(Map().allStarText->text(), "4/10");
  EXPECT_EQ(Map().WorldTitle->text(), Data().uitextmsg.WorldTitle);
  EXPECT_EQ(Map().NewWorldTitle->text(), Data().uitextmsg.NewWorldTitle);
  EXPECT_EQ(Map().NewWorldexplain->text(), Data().uitextmsg.NewWorldexplain);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const WorldConfig& w = Data().worldConfigs[i];
    EXPECT_EQ(Card(i).ID(), w.id);
    EXPECT_EQ(Card(i).nameText->text(), w.name);
    EXPECT_EQ(Card(i).descText->text(), w.desc);
    EXPECT_EQ(Card(i).icon->spritePath(), "UI/" + w.icon);
    EXPECT_EQ(Card(i).unlockText->text(), std::to_string(w.unlockStar));
    EXPECT_EQ(Shown(Card(i).hereTip.get()), w.id == 1);
  }

  CloseMap();
  EXPECT_FALSE(Map().IsOpen());
  EXPECT_TRUE(Shown(Map().showBtn.get()));
  EXPECT_FALSE(PanelStatus::IsPopUpShow());
  EXPECT_FALSE(Hub()->m_bIsLockMouse);
}

TEST_F(WorldMapTest, TheSecondWorldOpensOnTheStarsOfBothAndLightsItsOwnSlots) {
  struct Case {
    int world1, world2;
    bool secondOpen;
  };
  // In the order stars come: a card once open stays open.
  const Case cases[] = {{0, 0, false}, {3, 0, false}, {0, 3, false}, {3, 1, true}, {4, 0, true}, {2, 2, true},
                        {5, 5, true}};
  Stars(0, 0);
  StartWorld(1);
  ASSERT_EQ(ConfigOf(2).unlockStar, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.world1 << " + " << c.world2 << " stars");
    Stars(c.world1, c.world2);
    OpenMap();
    EXPECT_EQ(Map().allStarText->text(), std::to_string(c.world1 + c.world2) + "/10");
    EXPECT_TRUE(Shown(Card(0).starObjs.get())) << "the world being played is always open";
    EXPECT_FALSE(Shown(Card(0).lockObj.get()));
    EXPECT_FALSE(Shown(Card(0).selecteBtn.get())) << "nowhere to switch to in the world being played";
    EXPECT_EQ(LitSlots(Card(0)), c.world1);
    EXPECT_EQ(Shown(Card(1).lockObj.get()), !c.secondOpen);
    EXPECT_EQ(Shown(Card(1).starObjs.get()), c.secondOpen);
    EXPECT_EQ(Shown(Card(1).selecteBtn.get()), c.secondOpen);
    if (c.secondOpen) {
      EXPECT_EQ(LitSlots(Card(1)), c.world2);
    }
    CloseMap();
  }
}

TEST_F(WorldMapTest, InTheSecondWorldTheFirstOpensOnlyWhenTheTotalReachesItsNeed) {
  Stars(1, 1);
  StartWorld(2);
  ConfigOf(1).unlockStar = 3;  // the shipped need is 0: raised so that it can be missed
  OpenMap();
  EXPECT_TRUE(Shown(Card(1).hereTip.get()));
  EXPECT_FALSE(Shown(Card(1).selecteBtn.get()));
  EXPECT_TRUE(Shown(Card(0).lockObj.get())) << "2 stars in all, 3 needed";
  EXPECT_FALSE(Shown(Card(0).selecteBtn.get()));
  CloseMap();
  Stars(2, 1);
  OpenMap();
  EXPECT_FALSE(Shown(Card(0).lockObj.get()));
  EXPECT_TRUE(Shown(Card(0).selecteBtn.get()));
  EXPECT_EQ(LitSlots(Card(0)), 2);
}

TEST_F(WorldMapTest, TheNewWorldTipOpensOnlyAtTheFirstWorldsFourthStar) {
  Stars(3, 0);
  StartWorld(1);
  for (int stars : {3, 5, 4}) {
    SCOPED_TRACE(testing::Message() << stars << " stars");
    Stars(stars, 0);
    StarEarned();
    EXPECT_EQ(Map().IsTipOpen(), stars == 4);
    EXPECT_EQ(recorder_.Of(GameEventKey::HideUpgradePanel).empty(), stars != 4);
  }
  EXPECT_TRUE(PanelStatus::IsPopUpShow());
  EXPECT_TRUE(Hub()->m_bIsLockMouse);
  EXPECT_TRUE(Shown(Map().HandAni.get()));
  EXPECT_TRUE(Shown(Hub()->playUI->WordTip.get())) << "the HUD's world hint shows with it";
  EXPECT_TRUE(Map().tipGoBtn->interactable()) << "usable once scaled in";

  TapOn(Map().tipClose.get());
  EXPECT_FALSE(Map().IsTipOpen());
  EXPECT_FALSE(Shown(Map().HandAni.get()));
  EXPECT_FALSE(PanelStatus::IsPopUpShow());
  EXPECT_FALSE(Hub()->m_bIsLockMouse);
  EXPECT_EQ(Switches(), 0u);
}

TEST_F(WorldMapTest, TheNewWorldTipNeverOpensInTheSecondWorld) {
  Stars(4, 0);
  StartWorld(2);
  StarEarned();
  EXPECT_FALSE(Map().IsTipOpen());
  EXPECT_TRUE(recorder_.Of(GameEventKey::HideUpgradePanel).empty());
}

TEST_F(WorldMapTest, ALockedWorldIsRefusedFromTheTipAndFromTheMap) {
  Stars(4, 0);
  StartWorld(1);
  ConfigOf(2).unlockStar = 6;  // above the tip's four stars
  StarEarned();
  ASSERT_TRUE(Map().IsTipOpen());
  TapOn(Map().tipGoBtn.get());
  EXPECT_EQ(ToastText(), Data().startConfig.upgradeBuildingNotStarTips.message);
  Step(3);
  EXPECT_EQ(Switches(), 0u) << "the tip does not open a locked world";
  EXPECT_TRUE(Map().IsTipOpen()) << "the player can still close it";
  TapOn(Map().tipClose.get());

  OpenMap();
  ASSERT_TRUE(Shown(Card(1).lockObj.get()));
  EXPECT_FALSE(Shown(Card(1).selecteBtn.get()));
  TapOn(Card(1).selecteBtn.get());  // where its button would be: the lock takes the tap
  TapOn(Card(1).transform());
  Step(3);
  EXPECT_EQ(Switches(), 0u);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "PlayScene");
}

// Two presses before the switch screen covers the button: one switch, to the second world.
void WorldMapTest::PressTwice(bool fromTip) {
  Stars(4, 0);
  StartWorld(1);
  engine::Button* press = nullptr;
  if (fromTip) {
    StarEarned();
    press = Map().tipGoBtn.get();
  } else {
    OpenMap();
    press = Card(1).selecteBtn.get();
  }
  ASSERT_TRUE(press && press->gameObject()->activeInHierarchy());
  press->onClick.Invoke();
  press->onClick.Invoke();
  Step(2);
  ASSERT_EQ(Switches(), 1u);
  EXPECT_EQ(std::any_cast<int>(recorder_.Of(GameEventKey::ChangeWorld)[0].params.at(0)), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("World"), 2);
}

TEST_F(WorldMapTest, ASecondPressOnACardSendsNoSecondSwitch) { PressTwice(false); }

TEST_F(WorldMapTest, ASecondPressOnTheTipSendsNoSecondSwitch) {
  PressTwice(true);
  EXPECT_FALSE(Hub()->m_bIsLockMouse) << "the go button hands the scene back";
}

// ---- a player going to the second world and back ----------------------------------------------

namespace {

struct Standing {
  int world = 0;
  int money = 0;
  int level = 0;  // of the unit bought in it
};

std::ostream& operator<<(std::ostream& out, const Standing& s) {
  return out << "world " << s.world << ": money " << s.money << ", unit level " << s.level;
}

class WorldSwitchRun : public WorldMapTest {
 protected:
  TempDir dir_;

  void SetUp() override {
    // The game's own store on disk, as the app keeps it.
    engine_.SetPrefsStore(engine::SqlitePrefsStore::Open(dir_.path(), &engine_.clock()));
    WorldMapTest::SetUp();
  }
  // The world in play and where the player stands in it (no unit: level 0).
  Standing Now(int dataId) const {
    GameManager* hub = GameManager::Existing();
    return {hub ? hub->WorldID() : 0, hub ? hub->curMoney : 0,
            dataId ? BuildingLevelData::GetLevelByDataID(dataId) : 0};
  }
  static void Send(uint32_t key, ParamList params) { LogicNodeMgr::Instance()->SendEventNow(key, params); }
  // Buys the first unit the money covers, through the upgrade panel's own events, three times;
  // its data id (0: nothing to buy).
  int BuyAUnit() {
    UpgradeCtrl* upgrades = Hub()->m_upgradeCtrl.get();
    for (int building = 10; building <= 16; ++building) {
      BuildingBase* model = upgrades->ModelOf(building);
      if (!model) continue;
      Send(GameEventKey::SelectBuilding, ParamList{building});
      for (const auto& card : model->unitViewModles) {
        if (!card || !card->uIsUnlock || card->uIsMaxLevel || card->uUpgradeCost > Hub()->curMoney) continue;
        const int dataId = card->uID;
        for (int i = 0; i < 3; ++i) {
          const bool first = BuildingLevelData::GetLevelByDataID(dataId) == 0;
          Send(GameEventKey::UnitUpgrade, ParamList{dataId, first ? CostStatus::Buy : CostStatus::Upgrade});
        }
        Send(GameEventKey::HideUpgradePanel, ParamList{true});
        return dataId;
      }
    }
    Send(GameEventKey::HideUpgradePanel, ParamList{true});
    return 0;
  }
  // Taps the map button, then the card of `world`, and plays on until that world's scene is up;
  // where the player stood in the last frame before it.
  Standing TravelTo(int world, int leavingDataId) {
    const std::string target = world == 2 ? "PlayScene_2" : "PlayScene";
    OpenMap();
    WorldSelecteItem* card = nullptr;
    for (auto& c : Map().worldSelecteItems)
      if (c->ID() == world) card = c.get();
    EXPECT_NE(card, nullptr);
    if (!card) return {};
    TapOn(card->selecteBtn.get());
    Standing left = Now(leavingDataId);
    for (int frame = 0; frame < 1000 && engine::SceneManager::GetActiveScene()->name() != target; ++frame) {
      left = Now(leavingDataId);
      Step();
    }
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), target);
    Step();
    Listen({GameEventKey::ChangeWorld});
    return left;
  }
};

}  // namespace

TEST_F(WorldSwitchRun, TheMapTakesThePlayerToTheSecondWorldAndBackEachKeepingItsMoneyAndLevels) {
  Stars(4, 0);
  PlayerPrefs::SetInt("Money1", 5000);
  PlayerPrefs::SetInt("Money2", 900);
  StartWorld(1);
  const int unit1 = BuyAUnit();
  ASSERT_NE(unit1, 0);
  Seconds(5);  // customers pay meanwhile
  const Standing leftFirst = TravelTo(2, unit1);
  const Standing arrivedSecond = Now(0);
  const int unit2 = BuyAUnit();
  ASSERT_NE(unit2, 0);
  Seconds(5);
  const Standing leftSecond = TravelTo(1, unit2);
  const Standing backFirst = Now(unit1);
  const Standing againSecond = [&] {
    TravelTo(2, unit1);
    return Now(unit2);
  }();

  std::cout << "world switch run:\n  left    " << leftFirst << "\n  arrived world 2: money " << arrivedSecond.money
            << "\n  left    " << leftSecond << "\n  back in " << backFirst << "\n  again in " << againSecond << "\n";
  EXPECT_EQ(leftFirst.world, 1);
  EXPECT_GE(leftFirst.level, 3);
  EXPECT_EQ(arrivedSecond.world, 2);
  EXPECT_EQ(arrivedSecond.money, 900) << "the second world's own money";
  EXPECT_EQ(leftSecond.world, 2);
  EXPECT_GE(leftSecond.level, 3);
  EXPECT_EQ(backFirst.world, 1);
  EXPECT_EQ(backFirst.money, leftFirst.money);
  EXPECT_EQ(backFirst.level, leftFirst.level);
  EXPECT_EQ(againSecond.world, 2);
  EXPECT_EQ(againSecond.money, leftSecond.money);
  EXPECT_EQ(againSecond.level, leftSecond.level);
}

namespace {

// VIP customers on their way: the factory re-sends a VIP whose service was under way when the
// world was left, unless the world's VIP plots are all used.
int VipsOnTheWay() {
  int n = 0;
  for (Actor* a : Actor::FindAllLive()) n += a->actorType == ActorType::VipVisitor;
  return n;
}

void UseEveryVipPlotOfTheFirstWorld() {
  for (int row : {14091, 14092})
    for (int p = 0; p < 4; ++p) PlayerPrefs::SetInt("1_" + std::to_string(row) + "_" + std::to_string(p), 1);
}

}  // namespace

TEST_F(WorldSwitchRun, AStartWithEveryVipPlotUsedSendsNoVipAgain) {
  Stars(1, 0);
  UseEveryVipPlotOfTheFirstWorld();
  PlayerPrefs::SetInt("vip_goin1", 1);
  StartWorld(1);
  EXPECT_EQ(GameLinks::VipGraveCount(), 8) << "the cemetery's own count, from the first frame";
  Seconds(2);
  EXPECT_EQ(VipsOnTheWay(), 0);
}

TEST_F(WorldSwitchRun, APendingVipOfTheSecondWorldComesAfterASwitchAndItsOfferReturns) {
  Stars(4, 0);
  UseEveryVipPlotOfTheFirstWorld();
  PlayerPrefs::SetInt("vip_goin2", 1);
  StartWorld(1);
  ASSERT_EQ(GameLinks::VipGraveCount(), 8);
  TravelTo(2, 0);
  EXPECT_EQ(GameLinks::VipGraveCount(), 0) << "the second world's cemetery answers now";
  Seconds(2);
  EXPECT_EQ(VipsOnTheWay(), 1) << "the VIP whose service was under way is sent again";
  // Once the VIP is buried, the VIP offer counts down again.
  AdsSceneInteraction* offer = nullptr;
  for (auto& o : Hub()->playUI->adsCtrl->adsSceneInteractions)
    if (o && o->Ads_tag == ADSTag::Ads_VIP) offer = o.get();
  ASSERT_NE(offer, nullptr);
  EXPECT_FALSE(offer->IsEnable);
  for (int frame = 0; frame < static_cast<int>(600 / kStep) && PlayerPrefs::GetInt("vip_goin2", 1) == 1; ++frame) Step();
  EXPECT_EQ(PlayerPrefs::GetInt("vip_goin2", 1), 0) << "buried within ten minutes";
  Step(2);  // the burial's last step counts the plot
  EXPECT_EQ(GameLinks::VipGraveCount(), 1) << "in a VIP plot of the second world";
  for (int frame = 0; frame < static_cast<int>(120 / kStep) && !offer->IsEnable; ++frame) Step();
  EXPECT_TRUE(offer->IsEnable);
}
