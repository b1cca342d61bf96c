// The upgrade panel in the running world-1 scene, driven as a player drives it (a tap on the
// reception, a tap on the unit's button, a tap on the close), and through its events: the show,
// refresh and hide flags (a real close against the level-up's close), tab selection, the unit
// card's short-money offer and the hold-to-repeat button's timing.
#include <any>
#include <string>
#include <vector>

#include "UpgradeTestSupport.h"
#include "core/GameEventKey.h"
#include "core/UIServices.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "core/UpdateCanmeraMsg.h"
#include "hub/HubFixture.h"
#include "ui/PanelStatus.h"
#include "upgrades/UpgradeBtn.h"
#include "upgrades/UpgradeCards.h"
#include "upgrades/UpgradePanel.h"

using engine::PlayerPrefs;
using engine::Vector2;
using engine::Vector3;

namespace {

class UpgradePanelTest : public HubFixture {
 protected:
  void SetUp() override {
    upgrades_test::ResetProcessState();
    PanelStatus::IsUpgradePanelShow = false;
    PlayerPrefs::SetInt("Money1", 100000);
    Start();  // the tutorial of world 1 was finished in an earlier run
    Step(3);
    panel = engine::GameObject::FindObjectOfType<UpgradePanel>();
    ASSERT_NE(panel, nullptr) << "no upgrade panel on the HUD";
    Listen({GameEventKey::UpdateCamera});
  }
  void TearDown() override { upgrades_test::ResetProcessState(); }

  static Vector2 Centre(engine::Component* c) {
    auto* rect = dynamic_cast<engine::RectTransform*>(c->transform());
    const auto k = rect->GetWorldCorners();
    return {(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2};
  }
  Vector3 TopOf(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find("Site/" + name);
    EXPECT_NE(go, nullptr) << name;
    auto* box = go ? go->GetComponent<engine::BoxCollider>() : nullptr;
    return go ? go->transform()->position() + Vector3(0, box ? box->size.y : 0, 0) : Vector3{};
  }
  void TapBuilding(const std::string& name) {
    Camera()->SetCameraPos(TopOf(name) + Vector3(-15.6f, 20.0f, 15.22f) - Vector3(0, TopOf(name).y, 0));
    Step();
    Tap(ScreenOf(TopOf(name)));
    Step(30);  // the slide-in and the close button's delay
  }
  // Opens the reception's panel through its model, as a tap does.
  void Select(int building) {
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::SelectBuilding, ParamList{building, 0});
    Step(30);
  }
  bool Open() const { return panel->upgageUI && panel->upgageUI->activeSelf(); }
  std::string Text(const engine::Ref<engine::Text>& t) const { return t ? std::string(t->text()) : "?"; }
  size_t Frames105() const { return recorder_.Of(GameEventKey::UpdateCamera).size(); }

  UpgradePanel* panel = nullptr;
};

}  // namespace

// As a player: a tap on the reception opens its panel, a tap on the unit's button buys a level
// and the money falls by its price, a tap off the panel (on the close) closes it.
TEST_F(UpgradePanelTest, APlayerOpensTheReceptionBuysAUnitAndClosesThePanel) {
  TapBuilding("Reception");
  ASSERT_TRUE(Open());
  EXPECT_TRUE(PanelStatus::IsUpgradePanelShow);
  EXPECT_TRUE(Hub()->m_bIsLockMouse);
  ASSERT_TRUE(panel->buildingViewBuffer);
  EXPECT_EQ(panel->buildingViewBuffer->bID, 11);
  EXPECT_EQ(Text(panel->buildingItem->nameText), panel->buildingViewBuffer->bName);
  EXPECT_EQ(Text(panel->buildingItem->nameText), "Reception") << "the panel names the building as the HUD does";
  ASSERT_FALSE(panel->unitViewBuffer.empty());
  const UnitViewModle& unit = *panel->unitViewBuffer[panel->m_iItemIndexID];
  UnitItem* card = panel->unitItem.get();
  EXPECT_EQ(card->m_iCurUpgradeID, unit.uID);
  EXPECT_EQ(Text(card->nameText), unit.uName);
  EXPECT_EQ(Text(card->curLevelText), unit.uLevel);
  const int price = unit.uUpgradeCost;
  ASSERT_GT(price, 0);
  const std::string level = unit.uLevel;

  engine::Button* buy = unit.uIsBuy ? card->upgradeBtn.get() : card->buildBtn.get();
  ASSERT_TRUE(buy && buy->gameObject()->activeInHierarchy());
  const int money = Hub()->curMoney;
  Tap(Centre(buy));
  Step(2);
  EXPECT_EQ(Hub()->curMoney, money - price);
  EXPECT_NE(Text(card->curLevelText), level);  // the model's refresh reached the card
  EXPECT_TRUE(Open());

  ASSERT_TRUE(panel->hideBtn->gameObject()->activeInHierarchy());
  Tap(Centre(panel->hideBtn.get()->transform()->Find("CloseIcon")->gameObject()->GetComponent<engine::Image>()));
  Step(20);
  EXPECT_FALSE(Open());
  EXPECT_FALSE(PanelStatus::IsUpgradePanelShow);
  EXPECT_FALSE(Hub()->m_bIsLockMouse);
}

// What a show, a refresh and each kind of close leave behind.
TEST_F(UpgradePanelTest, ShowRefreshAndHideFlags) {
  struct Case {
    const char* name;
    bool actual;
    bool panelFlag, sceneLocked;
    size_t framings;  // the building framed as a whole
  };
  for (const Case& c : {Case{"level-up close", false, true, true, 0}, Case{"real close", true, false, false, 1}}) {
    Select(11);
    ASSERT_TRUE(Open()) << c.name;
    EXPECT_TRUE(panel->m_bIsShow);
    recorder_.events.clear();
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::HideUpgradePanel, ParamList{c.actual});
    EXPECT_FALSE(panel->m_bIsShow) << c.name;  // at once, not after the slide
    Step(20);
    EXPECT_FALSE(Open()) << c.name;
    EXPECT_EQ(PanelStatus::IsUpgradePanelShow, c.panelFlag) << c.name;
    EXPECT_EQ(Hub()->m_bIsLockMouse, c.sceneLocked) << c.name;
    EXPECT_EQ(Frames105(), c.framings) << c.name;
    // A close while hidden does nothing at all.
    recorder_.events.clear();
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::HideUpgradePanel, ParamList{true});
    Step(2);
    EXPECT_EQ(Frames105(), 0u) << c.name;
    Hub()->m_bIsLockMouse = false;
    PanelStatus::IsUpgradePanelShow = false;
  }

  // A refresh while hidden is ignored; while shown, for the same building it keeps the tab.
  const int shownTabs = [&] {
    Select(11);
    return panel->GetShowCount();
  }();
  ASSERT_GE(shownTabs, 2);
  LogicNodeMgr::Instance()->SendEventNow(GameEventKey::UpdateUnitUI, ParamList{1});
  EXPECT_EQ(panel->m_iItemIndexID, 1);
  UpgradePanelMsg same{panel->buildingViewBuffer, panel->unitViewBuffer, nullptr, false};
  LogicNodeMgr::Instance()->SendEventNow(GameEventKey::UpdateUpgradePanel, same.UpdateParams());
  EXPECT_EQ(panel->m_iItemIndexID, 1);
  auto other = std::make_shared<BuildingViewModle>(*panel->buildingViewBuffer);
  other->bID = 12;
  LogicNodeMgr::Instance()->SendEventNow(GameEventKey::UpdateUpgradePanel, UpgradePanelMsg{other, panel->unitViewBuffer, nullptr, false}.UpdateParams());
  EXPECT_EQ(panel->m_iItemIndexID, 0);
  LogicNodeMgr::Instance()->SendEventNow(GameEventKey::HideUpgradePanel, ParamList{true});
  Step(20);
  LogicNodeMgr::Instance()->SendEventNow(GameEventKey::UpdateUpgradePanel, same.UpdateParams());
  EXPECT_FALSE(Open());
  EXPECT_EQ(panel->buildingViewBuffer->bID, 12);

  // A 201 without a building view model is not handled.
  EXPECT_FALSE(panel->HandleEvent(GameEventKey::ShowUpgradePanel, nullptr));
}

// The rating prompt follows a real close only when a level-up allowed it; "evaluate" 0 -> 1 -> 2.
TEST_F(UpgradePanelTest, TheRatingPromptComesAfterARealCloseOnly) {
  PlayerPrefs::SetInt("evaluate", 0);
  for (const auto& [actual, allowed, after] : std::vector<std::tuple<bool, bool, int>>{
           {false, true, 0}, {true, false, 0}, {true, true, 1}, {true, true, 2}, {true, true, 2}}) {
    Select(11);
    Hub()->canShowEvaluate = allowed;
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::HideUpgradePanel, ParamList{actual});
    Step(20);
    EXPECT_EQ(PlayerPrefs::GetInt("evaluate", -1), after) << actual << allowed;
    EXPECT_EQ(Hub()->canShowEvaluate, allowed && !actual);
    Hub()->canShowEvaluate = false;
    Hub()->m_bIsLockMouse = false;
    PanelStatus::IsUpgradePanelShow = false;
    PanelStatus::IsPopUpShow(false);  // the player answers the prompt; no panel opens over it
  }
}

// Tab selection: the wanted data id, or the last visible tab, or the first; a tab tap selects.
TEST_F(UpgradePanelTest, TabSelection) {
  Select(11);
  const int visible = panel->GetShowCount();
  ASSERT_GE(visible, 2);
  const int second = panel->upgradeItems[1]->UpgradeID();
  struct Case {
    int wanted, index;
  };
  for (const Case& c : {Case{0, 0}, Case{second, 1}, Case{987654, visible - 1}}) EXPECT_EQ(panel->GetIndex(c.wanted), c.index) << c.wanted;
  // Tapping the second tab shows its unit on the card and frames the camera on it.
  recorder_.events.clear();
  Tap(Centre(panel->upgradeItems[1].get()));
  Step(2);
  EXPECT_EQ(panel->m_iItemIndexID, 1);
  EXPECT_EQ(panel->unitItem->m_iCurUpgradeID, second);
  ASSERT_EQ(Frames105(), 1u);
  EXPECT_EQ(std::any_cast<UpdateCanmeraMsg>(recorder_.Of(GameEventKey::UpdateCamera)[0].params.at(0)).param2, second);
  // The tab's index has a label of its own; the level label keeps the level.
  UpgradeItem* tab = panel->upgradeItems[1].get();
  EXPECT_EQ(Text(tab->indexText), "1");
  EXPECT_EQ(Text(tab->levelText), panel->unitViewBuffer[1]->uLevel.substr(0, panel->unitViewBuffer[1]->uLevel.find('/')));
  // The "new" badge: shown at the first showing, remembered at once, hidden once selected.
  EXPECT_EQ(PlayerPrefs::GetInt(UpgradeItem::NewItemKey(second), 0), 1);
  EXPECT_FALSE(tab->newTip->activeSelf());
}

namespace {

// The vault's tips for the offer's test.
class VaultHub : public UIServices {
 public:
  float tips = 0;
  float VaultGratuity() const override { return tips; }
};

}  // namespace

// The unit card offers the short-money upgrade for free only when money is short, a press
// already went through, the feature is armed, the vault's tips would not cover the price and no
// cooldown runs.
TEST(UnitCardOffer, TheFreeFaceNeedsEveryCondition) {
  engine::Engine engine;
  VaultHub hub;
  UIServices::Install(&hub);
  struct Case {
    const char* name;
    bool enough, maxLevel, armed, clicked, cooled;
    float tips;
    bool free;
  };
  const Case cases[] = {
      {"all hold", false, false, true, true, true, 10, true},
      {"money suffices", true, false, true, true, true, 10, false},
      {"at maximum", false, true, true, true, true, 10, false},
      {"not armed", false, false, false, true, true, 10, false},
      {"no press yet", false, false, true, false, true, 10, false},
      {"cooldown", false, false, true, true, false, 10, false},
      {"the vault covers it", false, false, true, true, true, 500, false},
  };
  for (const Case& c : cases) {
    engine::GameObject* go = engine::GameObject::Create("UnitItem");
    auto* card = go->AddComponent<UnitItem>();
    UnitViewModle u;
    u.uID = 11011;
    u.uIsBuy = true;
    u.uIsUnlock = true;
    u.uUpgradeCost = 100;
    u.uLevel = "3/25";
    u.uIsEnough = c.enough;
    u.uIsMaxLevel = c.maxLevel;
    hub.tips = c.tips;
    card->UpdateView("", u);  // the first showing of the unit
    card->isShowUpgradeNoMoneyPlayAd = c.armed;
    card->m_bIsClickUpgrade = c.clicked;
    card->m_bIsAdsStatus = c.cooled;
    card->UpdateView("", u);
    EXPECT_EQ(card->costStatus == CostStatus::Free, c.free) << c.name;
    EXPECT_EQ(card->m_bIsEnough, c.enough || c.free) << c.name;
    engine::Destroy(go);
  }
  UIServices::Install(nullptr);
}

// The hold button: no repeat before half a second, the first with the first step beyond it, then
// every 0.15 s at a rate that grows by 0.1 a repeat up to twice as fast; a long step fires several.
TEST(HoldButton, RepeatTiming) {
  engine::Engine engine;
  engine::GameObject* go = engine::GameObject::Create("Btn");
  auto* button = go->AddComponent<engine::Button>();
  auto* hold = go->AddComponent<UpgradeBtn>();
  hold->button = button;
  int taps = 0;
  button->onClick.AddListener([&] { ++taps; });
  engine::PointerEventData pointer;
  auto press = [&] { hold->OnPointerDown(pointer); };

  // Released before half a second: nothing.
  press();
  for (int i = 0; i < 24; ++i) hold->Step(0.02f);
  hold->OnPointerUp(pointer);
  for (int i = 0; i < 20; ++i) hold->Step(0.02f);
  EXPECT_EQ(taps, 0);

  // Held for 3 s in 0.02 s steps; sliding off keeps the hold.
  press();
  hold->OnPointerExit(pointer);
  std::vector<int> at;
  for (int step = 1; step <= 150; ++step)
    if (hold->Step(0.02f) > 0) at.push_back(step);
  ASSERT_GE(at.size(), 12u);
  EXPECT_EQ(at[0], 25);       // 25 steps of 0.02f add up to just above 0.5 s
  EXPECT_EQ(at[1] - at[0], 7);  // 0.14 s at rate 1.1
  EXPECT_EQ(at.back() - at[at.size() - 2], 4);  // 0.08 s at rate 2
  EXPECT_EQ(static_cast<int>(at.size()), taps);
  EXPECT_EQ(taps, 28);
  hold->OnPointerUp(pointer);

  // A long step covers several intervals: round(0.4 / 0.15) = 3 taps at once.
  taps = 0;
  press();
  hold->Step(0.4f);
  EXPECT_EQ(hold->Step(0.4f), 3);
  EXPECT_EQ(taps, 3);
  UpgradeBtn::mouseDown = false;
  engine::Destroy(go);
}

// A long press on the unit's button in the scene buys one level per repeat while money lasts.
// A unit that unlocks later keeps its "new" badge: opening the panel marks as seen only the tabs
// it shows, in every facility the player taps.
TEST_F(UpgradePanelTest, OnlyTheShownTabsSpendTheirNewBadge) {
  int hidden = 0;
  for (const char* site : {"Reception", "Morgue", "Cemetery"}) {
    TapBuilding(site);
    ASSERT_TRUE(Open()) << site;
    for (size_t i = 0; i < panel->unitViewBuffer.size() && i < panel->upgradeItems.size(); ++i) {
      const UnitViewModle* u = panel->unitViewBuffer[i].get();
      UpgradeItem* tab = panel->upgradeItems[i].get();
      if (!u || !tab) continue;
      EXPECT_EQ(tab->gameObject()->activeSelf(), u->uIsUnlock) << site << " " << u->uID;
      EXPECT_EQ(PlayerPrefs::GetInt(UpgradeItem::NewItemKey(u->uID), 0) == 1, u->uIsUnlock) << site << " " << u->uID;
      if (!u->uIsUnlock) ++hidden;
    }
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::HideUpgradePanel, ParamList{true});
    Step(30);
  }
  EXPECT_GT(hidden, 0) << "no facility had a unit that unlocks later";
}

TEST_F(UpgradePanelTest, ALongPressOnTheUnitButtonBuysLevelAfterLevel) {
  Select(11);
  UnitItem* card = panel->unitItem.get();
  engine::Button* button = card->upgradeBtn.get();
  ASSERT_TRUE(button && button->gameObject()->activeInHierarchy());
  const int id = card->m_iCurUpgradeID;
  const int before = BuildingLevelData::GetLevelByDataID(id);
  const Vector2 at = Centre(button);
  Feed([at](engine::InputState& in) { in.TouchDown(0, at); });
  Step(22);  // 0.46 s held: no repeat yet
  EXPECT_EQ(BuildingLevelData::GetLevelByDataID(id), before);
  Step(42);  // 0.84 s more: the first repeat and a few after it
  const int held = BuildingLevelData::GetLevelByDataID(id);
  EXPECT_GE(held, before + 4);
  Feed([at](engine::InputState& in) { in.TouchUp(0, at); });  // the release's own tap buys one more
  Step(30);
  EXPECT_FALSE(UpgradeBtn::mouseDown);
  EXPECT_LE(BuildingLevelData::GetLevelByDataID(id), held + 1);
}
