// Escape on the play screen, as a desktop player presses it: it closes the panel on top, one at a
// time, and with nothing open it leaves the game as it was.
#include "HubFixture.h"
#include "core/GameEventKey.h"
#include "engine/ui/Button.h"
#include "offers/ShopPanel.h"
#include "ui/BackKey.h"
#include "ui/PanelStatus.h"
#include "ui/SettingsUI.h"
#include "upgrades/UpgradePanel.h"

namespace {
class BackKeyTest : public HubFixture {
 protected:
  void SetUp() override {
    Start();
    Step();
    settings = engine::GameObject::FindObjectOfType<SettingsUI>(true);
    shop = engine::GameObject::FindObjectOfType<ShopPanel>(true);
    upgrade = engine::GameObject::FindObjectOfType<UpgradePanel>(true);
    ASSERT_TRUE(settings && settings->panel && shop && shop->Panel() && upgrade);
  }
  void Escape() {
    Feed([](engine::InputState& in) { in.Key(engine::KeyCode::Escape, true); });
    Feed([](engine::InputState& in) { in.Key(engine::KeyCode::Escape, false); });
    Step(30);
  }
  bool SettingsOpen() const { return settings->panel->activeInHierarchy(); }
  bool ShopOpen() const { return shop->Panel()->activeInHierarchy(); }
  bool UpgradeOpen() const { return upgrade->m_bIsShow; }

  SettingsUI* settings = nullptr;
  ShopPanel* shop = nullptr;
  UpgradePanel* upgrade = nullptr;
};
}  // namespace

TEST_F(BackKeyTest, WithNothingOpenEscapeChangesNothing) {
  EXPECT_EQ(BackKey::TopClose(), nullptr);
  const int money = Hub()->curMoney;
  Escape();
  EXPECT_FALSE(SettingsOpen());
  EXPECT_FALSE(ShopOpen());
  EXPECT_FALSE(UpgradeOpen());
  EXPECT_FALSE(PanelStatus::IsPopUpShow());
  EXPECT_EQ(Hub()->curMoney, money);
  EXPECT_EQ(Hub()->gp, GamePhase::Play);
}

TEST_F(BackKeyTest, EscapeClosesThePanelOnTop) {
  struct Case {
    const char* name;
    std::function<void()> open;
    std::function<bool()> shown;
  };
  const Case cases[] = {
      {"settings", [this] { settings->Show(); }, [this] { return SettingsOpen(); }},
      {"shop", [this] { shop->ShowPanel(true); }, [this] { return ShopOpen(); }},
      {"upgrade panel",
       [this] { LogicNodeMgr::Instance()->SendEventNow(GameEventKey::SelectBuilding, ParamList{12, 0}); },
       [this] { return UpgradeOpen(); }},
  };
  for (const Case& c : cases) {
    c.open();
    Step(30);
    ASSERT_TRUE(c.shown()) << c.name;
    Escape();
    EXPECT_FALSE(c.shown()) << c.name;
    EXPECT_EQ(BackKey::TopClose(), nullptr) << c.name << ": something still to close";
  }
}

// The settings drawn over the shop: the first Escape takes the settings only, the second the shop.
TEST_F(BackKeyTest, OnePressClosesOnePanel) {
  shop->ShowPanel(true);
  Step(30);
  settings->Show();
  Step(30);
  ASSERT_TRUE(ShopOpen() && SettingsOpen());
  Escape();
  EXPECT_FALSE(SettingsOpen());
  EXPECT_TRUE(ShopOpen());
  Escape();
  EXPECT_FALSE(ShopOpen());
}
