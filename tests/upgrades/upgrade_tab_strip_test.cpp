// The unit tab strip of the upgrade panel with the reception at its top level, where its row holds
// more tabs than the panel is wide: a player reaches every tab by dragging the strip and tapping,
// and a tab the game points at is brought into view when the panel opens.
#include <algorithm>
#include <string>
#include <vector>

#include "UpgradeTestSupport.h"
#include "config/BuildingLevelData.h"
#include "core/GameEventKey.h"
#include "engine/ui/ScrollRect.h"
#include "hub/HubFixture.h"
#include "reach/Reach.h"
#include "ui/PanelStatus.h"
#include "upgrades/UpgradeCards.h"
#include "upgrades/UpgradePanel.h"

using engine::PlayerPrefs;
using engine::Vector2;

namespace {

constexpr int kHall = 11;

using reach::BoxOf;

bool Holds(const reach::Box& b, Vector2 p) { return p.x > b.left && p.x < b.right && p.y > b.bottom && p.y < b.top; }

class UpgradeTabStripTest : public HubFixture {
 protected:
  void SetUp() override {
    upgrades_test::ResetProcessState();
    PanelStatus::IsUpgradePanelShow = false;
    PlayerPrefs::SetInt("Money1", 100000);
    ASSERT_TRUE(G::dc.Load(1));
    const auto* table = G::dc.gd ? G::dc.gd->BuildingTable(kHall) : nullptr;
    ASSERT_TRUE(table && table->size() >= 5);
    PlayerPrefs::SetInt("1_" + std::to_string(kHall), 5);
    for (int dataId : (*table)[4].unitDataIDList)
      PlayerPrefs::SetInt("1_" + std::to_string(BuildingLevelData::GetUnitIDByDataID(dataId)) + "_" +
                              std::to_string(dataId), 1);
    G::dc.gd.reset();
    Start();
    Step(3);
    panel = engine::GameObject::FindObjectOfType<UpgradePanel>();
    ASSERT_NE(panel, nullptr);
  }
  void TearDown() override { upgrades_test::ResetProcessState(); }

  void Open(int building) {
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::SelectBuilding, ParamList{building, 0});
    Step(30);
  }
  std::vector<UpgradeItem*> ShownTabs() const {
    std::vector<UpgradeItem*> tabs;
    for (const auto& t : panel->upgradeItems)
      if (UpgradeItem* tab = t.get(); tab && tab->gameObject()->activeInHierarchy()) tabs.push_back(tab);
    return tabs;
  }
  // Where a finger sees the strip: the scroll view around the tabs, or their row when there is none.
  engine::Transform* Strip() const {
    engine::Transform* row = panel->upgradeItem->transform()->parent();
    auto* scroll = row->gameObject()->GetComponentInParent<engine::ScrollRect>();
    return scroll ? scroll->transform() : row;
  }
  // A tab answers a tap when its centre is on the screen, inside the strip, and it is the topmost hit there.
  bool Tappable(UpgradeItem* tab) const {
    const Vector2 c = BoxOf(tab->transform()).Centre();
    if (!Holds({0, 0, reach::kScreenW, reach::kScreenH}, c) || !Holds(BoxOf(Strip()), c)) return false;
    std::string topmost;
    return reach::Reaches(c, tab->upgradeBtn.get(), topmost);
  }
  // A finger drags along the strip's middle, right to left (towards the later tabs) or back.
  void DragStrip(bool towardsLater) {
    const reach::Box strip = BoxOf(Strip());
    const float y = strip.Centre().y;
    const float right = std::min(strip.right, reach::kScreenW) - 30, left = std::max(strip.left, 0.0f) + 30;
    const Vector2 a{right, y}, b{left, y};
    if (towardsLater) Touch(a, b, 8);
    else Touch(b, a, 8);
    Step(60);  // the glide ends
  }

  UpgradePanel* panel = nullptr;
};

}  // namespace

// Every tab of the top-level reception can be selected with drags and taps alone, first to last
// and back again.
TEST_F(UpgradeTabStripTest, EveryTabOfTheTopLevelHallIsSelectableByDragsAndTaps) {
  Open(kHall);
  ASSERT_TRUE(panel->upgageUI->activeInHierarchy());
  const std::vector<UpgradeItem*> tabs = ShownTabs();
  ASSERT_GE(tabs.size(), 8u) << "the top-level reception shows a long row";
  std::vector<UpgradeItem*> order = tabs;
  order.insert(order.end(), tabs.rbegin(), tabs.rend());
  for (size_t n = 0; n < order.size(); ++n) {
    UpgradeItem* tab = order[n];
    const bool forward = n < tabs.size();
    for (int drags = 0; drags < 6 && !Tappable(tab); ++drags) DragStrip(forward);
    ASSERT_TRUE(Tappable(tab)) << "tab " << tab->UpgradeID() << " cannot be reached by dragging the strip";
    Tap(BoxOf(tab->transform()).Centre());
    Step(2);
    EXPECT_EQ(panel->unitItem->m_iCurUpgradeID, tab->UpgradeID()) << "a tap on tab " << tab->UpgradeID();
  }
}

// A tab the game points at opens in view: the last tab by a forced selection, then the first again.
TEST_F(UpgradeTabStripTest, TheTabTheGamePointsAtOpensInView) {
  Open(kHall);
  const std::vector<UpgradeItem*> tabs = ShownTabs();
  ASSERT_GE(tabs.size(), 8u);
  LogicNodeMgr::Instance()->SendEventNow(GameEventKey::HideUpgradePanel, ParamList{true});
  Step(20);
  for (UpgradeItem* target : {tabs.back(), tabs.front()}) {
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::SetForceSelecteUnitUI, ParamList{kHall, target->UpgradeID()});
    Open(kHall);
    EXPECT_EQ(panel->unitItem->m_iCurUpgradeID, target->UpgradeID());
    EXPECT_TRUE(Tappable(target)) << "tab " << target->UpgradeID() << " is out of view";
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::HideUpgradePanel, ParamList{true});
    Step(20);
  }
}

// Income refreshes the open panel all the time: a strip the player has dragged stays where it is.
TEST_F(UpgradeTabStripTest, IncomeLeavesADraggedStripWhereThePlayerLeftIt) {
  Open(kHall);
  auto* content = dynamic_cast<engine::RectTransform*>(panel->upgradeItem->transform()->parent());
  ASSERT_TRUE(content);
  DragStrip(true);
  const float dragged = content->anchoredPosition().x;
  ASSERT_LT(dragged, -100) << "the drag did not move the strip";
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Hub()->AddMoney(10, "test", false));
    Step(10);
  }
  EXPECT_NEAR(content->anchoredPosition().x, dragged, 1.0f) << "a refresh pulled the strip back";
}

// The panel redraws itself as money comes in: a strip the player dragged to its later tabs stays
// where the finger left it, so the tab under the finger is still there for the tap.
TEST_F(UpgradeTabStripTest, ARedrawLeavesTheStripWhereTheFingerLeftIt) {
  Open(kHall);
  const std::vector<UpgradeItem*> tabs = ShownTabs();
  ASSERT_GE(tabs.size(), 8u);
  UpgradeItem* last = tabs.back();
  for (int drags = 0; drags < 6 && !Tappable(last); ++drags) DragStrip(true);
  ASSERT_TRUE(Tappable(last));
  const float before = BoxOf(last->transform()).Centre().x;
  for (int redraw = 0; redraw < 2; ++redraw) {
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::UpdateBuidingUI, ParamList{});
    Step(2);
    EXPECT_NEAR(BoxOf(last->transform()).Centre().x, before, 1.0f) << "the redraw moved the strip";
    EXPECT_TRUE(Tappable(last));
  }
  // A tap on it still selects it.
  Tap(BoxOf(last->transform()).Centre());
  Step(2);
  EXPECT_EQ(panel->unitItem->m_iCurUpgradeID, last->UpgradeID());
}
