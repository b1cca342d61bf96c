// The upgrade tips in the scene: the next-upgrade pointer of the open panel (where it stands,
// where it goes after a purchase, when it hides), the pooled upgrade effect, the lock signs by
// building level (in the tutorial, after it, at a level-up and after a reload) and the
// developer's fast upgrade on the hold button.
#include <iostream>
#include <string>
#include <vector>

#include "UpgradeTestSupport.h"
#include "config/BuildingLevelData.h"
#include "upgrades/CostStatus.h"
#include "core/GameEventKey.h"
#include "core/ObjectInfo.h"
#include "core/ObjectPoolManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "facilities/arrivals/Church.h"
#include "facilities/arrivals/Reception.h"
#include "hub/GameSceneManager.h"
#include "hub/HubFixture.h"
#include "ui/PanelStatus.h"
#include "upgrades/ListenerBuildingStatus.h"
#include "upgrades/LockUI.h"
#include "upgrades/HallBuilding.h"
#include "upgrades/UpgradeCtrl.h"
#include "upgrades/UpgradePanel.h"
#include "upgrades/UpgradeTips.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector3;

namespace {

class UpgradeTipsWorld : public HubFixture {
 protected:
  void SetUp() override {
    upgrades_test::ResetProcessState();
    PanelStatus::IsUpgradePanelShow = false;
    PlayerPrefs::SetInt("Money1", 1000000);
  }
  void TearDown() override { upgrades_test::ResetProcessState(); }

  void Open(int building, int dataId) {
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::SelectBuilding, ParamList{building, dataId});
    Step(30);
  }
  void Buy(int dataId, CostStatus status) {
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::UnitUpgrade, ParamList{dataId, status});
    Step(3);  // the refresh, then the pointer one frame later
  }
  static GameObject* Node(const std::string& path) { return GameObject::Find(path); }
  static bool Shown(const std::string& path) {
    GameObject* go = Node(path);
    return go && go->activeInHierarchy();
  }
  static Vector3 At(const std::string& path) {
    GameObject* go = Node(path);
    return go ? go->transform()->position() : Vector3(-999);
  }
  UpgradePanel* Panel() { return GameObject::FindObjectOfType<UpgradePanel>(); }
  GameSceneManager* Scene() { return Hub() ? Hub()->gameSceneManager.get() : nullptr; }
};

// Close enough to be the same spot in the scene.
void ExpectAt(const Vector3& got, const Vector3& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

}  // namespace

// The church points at the pew its next purchase opens and moves on with each pew bought; the
// reception points at the desk the selected tab buys and lets go once it stands; a tab whose
// unit adds nothing to point at, and the close, hide the building's pointers.
TEST_F(UpgradeTipsWorld, APointerShowsAtTheNextPurchaseAndMovesAfterIt) {
  Start();
  Step(3);
  ASSERT_NE(Panel(), nullptr);
  Church* church = Scene() ? Scene()->church.get() : nullptr;
  ASSERT_NE(church, nullptr);
  const std::string pew = "Site/Church/UpgradeAnchors/Pointer_1201";

  Open(12, 12011);
  ASSERT_EQ(Panel()->buildingViewBuffer->bID, 12);
  Vector3 next;
  ASSERT_TRUE(church->GetNextUpgradeTipPostion(next));
  ASSERT_TRUE(Shown(pew)) << "no pointer at the church's next pew";
  ExpectAt(At(pew), next, "before the purchase");

  const int pews = church->curSeatCount;
  Buy(12011, BuildingLevelData::GetLevelByDataID(12011) > 0 ? CostStatus::Upgrade : CostStatus::Buy);
  ASSERT_EQ(church->curSeatCount, pews + 1) << "the purchase opened no pew";
  Vector3 after;
  ASSERT_TRUE(church->GetNextUpgradeTipPostion(after));
  EXPECT_GT(glm::length(after - next), 0.5f);
  ASSERT_TRUE(Shown(pew));
  ExpectAt(At(pew), after, "after the purchase");
  std::cout << "church pointer: pew " << pews << " at (" << next.x << ", " << next.z << "), after the purchase pew "
            << church->curSeatCount << " at (" << after.x << ", " << after.z << ")\n";

  // The charge tab adds nothing to point at: the church's pointer goes.
  const int chargeTab = Panel()->GetIndex(12021);
  LogicNodeMgr::Instance()->SendEventNow(GameEventKey::UpdateUnitUI, ParamList{chargeTab});
  Step(2);
  EXPECT_FALSE(Shown(pew));

  // The reception's second desk: the pointer stands where the desk appears, and goes once bought.
  const std::string desk = "Site/Reception/UpgradeAnchors/Pointer_1101";
  Open(11, 11012);
  ASSERT_EQ(Panel()->buildingViewBuffer->bID, 11);
  ASSERT_EQ(Panel()->upgradeItems[Panel()->m_iItemIndexID]->UpgradeID(), 11012);
  ASSERT_TRUE(Shown(desk));
  Reception* hall = Scene()->reception.get();
  ASSERT_TRUE(hall && hall->builds.size() > 1 && hall->builds[1].unitId == 11012 && hall->builds[1].build);
  ExpectAt(At(desk), hall->builds[1].build->position(), "the second desk");
  Buy(11012, CostStatus::Buy);
  EXPECT_TRUE(Shown("Site/Reception/Desks/Desk_1"));
  EXPECT_FALSE(Shown(desk));
  // The new desk plays the upgrade effect from the pool where it stands.
  bool played = false;
  for (ObjectInfo* info : GameObject::FindObjectsOfType<ObjectInfo>(false))
    if (info->poolName == UpgradeTips::FX_POOL_NAME) {
      played = true;
      ExpectAt(info->transform()->position(), hall->builds[1].build->position(), "the effect");
    }
  EXPECT_TRUE(played) << "no upgrade effect at the new desk";

  // A close hides every pointer at once, also one whose step was still due from a purchase
  // in the same frame.
  Open(12, 12011);
  ASSERT_TRUE(Shown(pew));
  LogicNodeMgr::Instance()->SendEventNow(GameEventKey::UnitUpgrade, ParamList{12011, CostStatus::Upgrade});
  LogicNodeMgr::Instance()->SendEventNow(GameEventKey::HideUpgradePanel, ParamList{true});
  EXPECT_FALSE(Shown(pew)) << "the close keeps the pointer";
  Step(3);
  EXPECT_FALSE(Shown(pew)) << "the purchase's late step brought the pointer back over a closed panel";
}

// Each purchase that plays the effect takes an object from the pool "upgradeFxPool", placed at
// the facility's spot with its unit's turn and size; after 1.2 s it is back in the pool, hidden,
// and the next effect reuses it. A unit without an anchor plays nothing.
TEST(UpgradeTipsFx, TheEffectComesFromThePoolAndReturnsToIt) {
  engine::Engine engine;
  ObjectPoolManager::instance().Destroy();
  GameObject* holder = GameObject::Create("UpgradeTips");
  holder->SetActive(false);
  auto* tips = holder->AddComponent<UpgradeTips>();
  struct Anchor {
    BuildingType building;
    int unit;
    Vector3 turn, scale;
  };
  const std::vector<Anchor> anchors = {{BuildingType::Hall, 1101, {0, 90, 0}, {1, 1, 1}},
                                       {BuildingType::Hall, 1103, {0, 0, 0}, {2, 2, 2}},
                                       {BuildingType::Vault, 1601, {0, 45, 0}, {0.5f, 0.5f, 0.5f}}};
  for (const Anchor& a : anchors) {
    GameObject* go = GameObject::Create("Fx", holder->transform());
    auto* item = go->AddComponent<UpgradeTipItem>();
    item->buildingType = a.building;
    item->focusOnUnitId = a.unit;
    go->transform()->SetEulerAngles(a.turn);
    go->transform()->SetLocalScale(a.scale);
    tips->upgradeFxItems.emplace_back(item);
  }
  GameObject* pointer = GameObject::Create("Pointer", holder->transform());
  tips->upgradeTipItems.emplace_back(pointer->AddComponent<UpgradeTipItem>());
  holder->SetActive(true);
  engine.Frame(0.02);  // starts
  for (const auto& ref : tips->upgradeFxItems) EXPECT_FALSE(ref->gameObject()->activeSelf()) << "anchors hide";
  ASSERT_TRUE(ObjectPoolManager::instance().IsContainsPool(UpgradeTips::FX_POOL_NAME));

  struct Case {
    const char* name;
    BuildingType building;
    int unit;
    bool plays;
    Vector3 turn, scale;
  };
  GameObject* first = nullptr;
  for (const Case& c : {Case{"a counter", BuildingType::Hall, 1101, true, {0, 90, 0}, {1, 1, 1}},
                        Case{"the billboard", BuildingType::Hall, 1103, true, {0, 0, 0}, {2, 2, 2}},
                        Case{"the vault", BuildingType::Vault, 1601, true, {0, 45, 0}, {0.5f, 0.5f, 0.5f}},
                        Case{"a unit without an anchor", BuildingType::Hall, 1102, false, {}, {}},
                        Case{"a building without anchors", BuildingType::Farewell, 1201, false, {}, {}}}) {
    SCOPED_TRACE(c.name);
    const Vector3 where(3, 0, -4);
    auto shownNow = [] {
      std::vector<ObjectInfo*> out;
      for (ObjectInfo* info : GameObject::FindObjectsOfType<ObjectInfo>(false))
        if (info->poolName == UpgradeTips::FX_POOL_NAME) out.push_back(info);
      return out;
    };
    tips->ShowUpgradeFx(c.building, c.unit, where);
    const std::vector<ObjectInfo*> shown = shownNow();
    if (!c.plays) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    ASSERT_EQ(shown.size(), 1u);
    GameObject* fx = shown[0]->gameObject();
    if (!first) first = fx;
    EXPECT_EQ(fx, first) << "the pool made a second object instead of reusing the first";
    EXPECT_FLOAT_EQ(shown[0]->lifetime, 1.2f);
    ExpectAt(fx->transform()->position(), where, "placed at the facility's spot");
    ExpectAt(fx->transform()->eulerAngles(), c.turn, "turned as the anchor");
    ExpectAt(fx->transform()->localScale(), c.scale, "sized as the anchor");
    for (int i = 0; i < 55; ++i) engine.Frame(0.02);  // 1.1 s
    EXPECT_TRUE(fx->activeSelf()) << "back before its time";
    for (int i = 0; i < 10; ++i) engine.Frame(0.02);  // 1.3 s
    EXPECT_FALSE(fx->activeSelf()) << "not back in the pool";
    EXPECT_TRUE(shownNow().empty());
  }
  ObjectPoolManager::instance().Destroy();
}

// The signs of the reception stand for levels 2, 3 and 4 (the levels at which its table adds
// units); only the next level's board shows. A level-up to 2 takes the level-2 sign and shows what
// it held back and the level-3 board; after a reload the sign is still gone, the others stand in
// level mode with their text and their spots hidden, the level-3 board the only one shown.
TEST_F(UpgradeTipsWorld, SignsGoAtTheLevelTheDataNamesAndStayGoneAcrossAReload) {
  const std::string anchors = "Site/Reception/UpgradeAnchors/";
  Start();
  Step(3);
  for (int level : {2, 3, 4}) {
    SCOPED_TRACE(level);
    const std::string sign = anchors + "Sign_L" + std::to_string(level);
    ASSERT_TRUE(Shown(sign));
    EXPECT_EQ(Shown(sign + "/LevelTip"), level == 2) << "the boards of one building stand over each other";
    EXPECT_FALSE(Shown(sign + "/LockTip"));
    EXPECT_FALSE(Shown(anchors + "Spot_L" + std::to_string(level))) << "held back two frames after start";
    auto* text = Node(sign)->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text->text()), LockUI::SignText(BuildingType::Hall, level));
  }
  EXPECT_EQ(LockUI::SignText(BuildingType::Hall, 3).substr(0, 5), "Need\n");
  EXPECT_EQ(LockUI::SignText(BuildingType::Hall, 3), "Need\nReception\nlevel 3");
  EXPECT_EQ(LockUI::SignText(BuildingType::Parking, 2).substr(0, 5), "Need ");
  EXPECT_EQ(LockUI::buildingLockDic[BuildingType::Hall].size(), 3u);

  Open(11, 0);
  LogicNodeMgr::Instance()->SendEventNow(GameEventKey::BuildingUpgrade, ParamList{11, true});
  ASSERT_EQ(BuildingLevelData::GetLevelByID(11, 1), 2) << "no level-up";
  Step(2);
  EXPECT_EQ(Node(anchors + "Sign_L2"), nullptr) << "the level-2 sign stands at level 2";
  EXPECT_TRUE(Shown(anchors + "Spot_L2"));
  EXPECT_TRUE(Shown(anchors + "Sign_L3"));
  EXPECT_TRUE(Shown(anchors + "Sign_L3/LevelTip")) << "the next sign did not come up";
  EXPECT_FALSE(Shown(anchors + "Sign_L4/LevelTip"));
  EXPECT_FALSE(Shown(anchors + "Spot_L3"));
  EXPECT_EQ(LockUI::buildingLockDic[BuildingType::Hall].size(), 2u);

  Start();  // the scene again, from the saved levels
  Step(3);
  EXPECT_EQ(Node(anchors + "Sign_L2"), nullptr) << "the sign came back after the reload";
  EXPECT_TRUE(Shown(anchors + "Spot_L2"));
  EXPECT_TRUE(Shown(anchors + "Sign_L3"));
  EXPECT_TRUE(Shown(anchors + "Sign_L3/LevelTip")) << "the next sign did not come up";
  EXPECT_FALSE(Shown(anchors + "Sign_L4/LevelTip"));
  EXPECT_FALSE(Shown(anchors + "Spot_L3"));
  EXPECT_EQ(LockUI::buildingLockDic[BuildingType::Hall].size(), 2u);
}

// A sign and the upgrade panel name a building by the player's word, never by its table's.
TEST_F(UpgradeTipsWorld, SignsNameTheBuildingAsThePlayerKnowsIt) {
  Start();
  const std::pair<BuildingType, const char*> cases[] = {
      {BuildingType::BoneAsh, "Need\nColumbarium\nlevel 2"}, {BuildingType::WhiteCar, "Need Buggies\nlevel 1"},
      {BuildingType::CremationIdle, "Need\nWaiting room\nlevel 3"}, {BuildingType::Hall, "Need\nReception\nlevel 2"}};
  for (const auto& [building, text] : cases) {
    const int level = std::string(text).back() - '0';
    EXPECT_EQ(LockUI::SignText(building, level), text);
  }
  // The upgrade panel's heading takes the same word as the signs.
  EXPECT_EQ(BuildingWord(BuildingType::BoneAsh), "Columbarium");
  ASSERT_TRUE(Hub()->m_upgradeCtrl && Hub()->m_upgradeCtrl->hallBuilding);
  const auto& model = Hub()->m_upgradeCtrl->hallBuilding->buildingViewModle;
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->bName, BuildingWord(BuildingType::Hall));
}

// While the tutorial runs every sign is a plain lock and ignores level-ups; at its end signs for
// level 1 keep the lock, signs for higher levels show their text and their spots hide. Only the
// building's next sign shows at any time.
TEST(LockSigns, TheTutorialShowsPlainLocksUntilItEnds) {
  engine::Engine engine;
  PlayerPrefs::SetInt("NewbieGuide1", 0);
  struct Sign {
    LockUI* ui;
    GameObject *level, *lock, *spot;
    engine::Ref<GameObject> self;  // reads as gone once the sign is destroyed
  };
  auto make = [](int level) {
    GameObject* go = GameObject::Create("Sign");
    go->SetActive(false);
    auto* ui = go->AddComponent<LockUI>();
    Sign s{ui, GameObject::Create("LevelTip", go->transform()), GameObject::Create("LockTip", go->transform()),
           GameObject::Create("Spot"), go};
    ui->levelTip = s.level;
    ui->lockTip = s.lock;
    ui->hideShowObjs.emplace_back(s.spot);
    ui->buildingType = BuildingType::Embalming;
    ui->focusOnBuildingLevel = level;
    go->SetActive(true);
    return s;
  };
  const Sign one = make(1), three = make(3);
  engine.Frame(0.02);
  for (const Sign& s : {one, three}) {
    EXPECT_TRUE(s.ui->IsNewbie);
    EXPECT_FALSE(s.level->activeSelf());
    EXPECT_EQ(s.lock->activeSelf(), s.ui == one.ui) << "only the next sign shows";
    EXPECT_TRUE(s.spot->activeSelf()) << "the tutorial holds nothing back";
  }
  LockUI::UpdateStatus(13, 5);
  engine.Frame(0.02);
  ASSERT_TRUE(one.self);
  ASSERT_TRUE(three.self) << "a level-up took a sign during the tutorial";

  LockUI::NewbieGuideAfter();
  EXPECT_FALSE(one.level->activeSelf());
  EXPECT_TRUE(one.lock->activeSelf());
  EXPECT_FALSE(three.level->activeSelf()) << "the level-1 sign still stands before it";
  EXPECT_FALSE(three.lock->activeSelf());
  for (const Sign& s : {one, three}) {
    EXPECT_FALSE(s.ui->IsNewbie);
    EXPECT_FALSE(s.spot->activeSelf());
  }
  // Now a level-up takes what it reaches and leaves the rest.
  LockUI::UpdateStatus(13, 2);
  engine.Frame(0.02);
  EXPECT_FALSE(one.self);
  EXPECT_TRUE(one.spot->activeSelf());
  EXPECT_TRUE(three.self);
  EXPECT_TRUE(three.level->activeSelf()) << "the next sign did not come up";
  EXPECT_FALSE(three.lock->activeSelf());
  EXPECT_FALSE(three.spot->activeSelf());
  EXPECT_EQ(LockUI::buildingLockDic[BuildingType::Embalming].size(), 1u);
}

// The developer's fast upgrade adds ten taps to each repeat of a held upgrade button.
TEST(FastUpgrade, AHeldButtonFiresTenMoreTapsPerRepeat) {
  engine::Engine engine;
  for (bool fast : {false, true}) {
    GM::companyUpLevel = fast;
    GameObject* go = GameObject::Create("Btn");
    auto* button = go->AddComponent<engine::Button>();
    int taps = 0;
    button->onClick.AddListener([&taps] { ++taps; });
    auto* hold = go->AddComponent<UpgradeBtn>();
    engine.Frame(0.02);
    hold->button = button;
    UpgradeBtn::mouseDown = true;
    hold->downTimer = 0;
    int fired = 0;
    for (int i = 0; i < 26; ++i) fired += hold->Step(0.02f);  // just past the 0.5 s hold
    EXPECT_EQ(fired, fast ? 11 : 1);
    EXPECT_EQ(taps, fired);
    UpgradeBtn::mouseDown = false;
  }
  GM::companyUpLevel = false;
}
