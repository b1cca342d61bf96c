// Window-mode pictures of the manager panel, the shop and the chest screen, each opened the way
// its HUD button or a shop purchase opens it, a moment after the first world is up. The drawn
// frame must show the panel's header (and for the chest the card of the first item) in their
// colours. The pictures go to $STILLWATER_SHOT_DIR (default ./shots) for people to look at.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>

#include "core/UIServices.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "hub/GameManager.h"
#include "managers/ChestCtrl.h"
#include "managers/ChestPanel.h"
#include "managers/DirectorManager.h"
#include "managers/DirectorPanel.h"
#include "offers/ShopPanel.h"
#include "shots/ShotSupport.h"
#include "upgrades/UpgradePanel.h"

namespace {

constexpr int kOpenAt = 300;  // frames; the first world is up well before
constexpr int kFrames = kOpenAt + 120;

// Opens a panel at kOpenAt and measures the part `part` returns at the shot.
struct Watch {
  std::function<bool()> open;
  std::function<engine::Transform*()> part;
  bool rightEdge = false;  // sample down the right edge only (a badge sits top left)
  std::string problem;
  shots::PixelBox box;
  engine::Color colour;
  int frame = 0;

  void operator()(engine::Engine& e) {
    ++frame;
    if (frame == kOpenAt && (!GameManager::Existing() || !open())) problem = "the panel could not be opened";
    if (frame != kFrames || !problem.empty()) return;
    engine::Transform* t = part();
    auto* image = t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (!image || !t->gameObject()->activeInHierarchy()) {
      problem = "the measured part is not showing";
      return;
    }
    box = shots::BoxOf(t, e.screenHeight());
    colour = shots::Painted(image);
  }
};

void Shoot(const std::string& file, Watch& watch) {
  std::filesystem::path written = rendertest::ShotFile(file);
  TempDir data;
  rendertest::SaveTutorialDone(data.path());
  ASSERT_EQ(rendertest::RunShot(written, kFrames, data.path(), [&watch](engine::Engine& e) { watch(e); }), 0);
  ASSERT_TRUE(watch.problem.empty()) << watch.problem;
  shots::Picture picture;
  std::string err;
  ASSERT_TRUE(picture.Load(written, err)) << err;
  int matching = 0, samples = 0;
  if (watch.rightEdge)
    ASSERT_TRUE(shots::CountMatching(picture, watch.box, watch.colour, {0.05f, 0.5f}, {0.92f}, matching, samples));
  else
    ASSERT_TRUE(shots::CountMatching(picture, watch.box, watch.colour, {0.1f, 0.4f}, {0.08f, 0.92f}, matching, samples));
  EXPECT_EQ(matching, samples) << matching << " of " << samples << " pixels show the part";
  std::cout << file << ": " << matching << " of " << samples << " pixels, " << written.string() << "\n";
}

// The manager panel with its first manager ready to hire, and that manager's detail view.
bool OpenManagers(bool detail) {
  DirectorPanel* panel = DirectorPanel::Current();
  if (!panel) return false;
  DirectorManager::Instance()->AddDirectorCards(1, 5, "shot");
  panel->ShowPanel(detail ? 1 : 0);
  if (detail) panel->ShowCareState(1);
  return true;
}

}  // namespace

TEST(Shots, TheManagerPanelShowsItsGroupsOfCards) {
  SHOTS_SKIP_WITHOUT_GL();
  Watch watch;
  watch.open = [] { return OpenManagers(false); };
  watch.part = [] { return DirectorPanel::Current()->transform()->Find("Panel/BG/ManagerBg/Header"); };
  Shoot("manager_panel.png", watch);
}

TEST(Shots, TheShopShowsItsChestSection) {
  SHOTS_SKIP_WITHOUT_GL();
  Watch watch;
  watch.open = [] {
    ShopPanel::Instance()->ShowShopPanel(ShopProductType::Chest, true);
    return ShopPanel::Instance()->IsOpen();
  };
  watch.part = [] { return ShopPanel::Instance()->panel->transform()->Find("Top"); };
  Shoot("shop_panel.png", watch);
}

TEST(Shots, TheChestScreenRevealsAFreeChest) {
  SHOTS_SKIP_WITHOUT_GL();
  Watch watch;
  watch.open = [] { return ChestCtrl::Instance().OpenChest(ChestType::Free, nullptr) != nullptr; };
  watch.part = [] {
    ChestPanel* chests = engine::GameObject::FindObjectOfType<ChestPanel>();
    return chests && chests->showItem ? chests->showItem->transform() : nullptr;
  };
  Shoot("chest_panel.png", watch);
}

TEST(Shots, TheManagerDetailViewOffersTheHire) {
  SHOTS_SKIP_WITHOUT_GL();
  Watch watch;
  watch.open = [] { return OpenManagers(true); };
  watch.part = [] { return DirectorPanel::Current()->CareState()->Find("UpgradeState/ClickButton"); };
  Shoot("manager_detail.png", watch);
}

TEST(Shots, TheUpgradePanelsManagerTabShowsTheBuildingsCards) {
  SHOTS_SKIP_WITHOUT_GL();
  Watch watch;
  watch.open = [] {
    UpgradePanel* upgrades = engine::GameObject::FindObjectOfType<UpgradePanel>(true);
    if (!upgrades || !upgrades->upgageUI) return false;
    DirectorManager::Instance()->AddDirectorCards(1, 5, "shot");
    DirectorManager::Instance()->HireDirector(1);
    upgrades->buildingViewBuffer = std::make_shared<BuildingViewModle>(11, "Reception", "1", 0.0f, false, 0, 0);
    UIServices::Current().UpgradeShowOrHideUI(false);  // the HUD steps back as for a tap
    upgrades->upgageUI->SetActive(true);
    upgrades->UpdatePanelType(UpgradePanel::PanelType::Manager);
    return !upgrades->managerCards.empty();
  };
  watch.rightEdge = true;
  watch.part = [] {
    UpgradePanel* upgrades = engine::GameObject::FindObjectOfType<UpgradePanel>(true);
    return upgrades->managerCards.front().get();
  };
  Shoot("upgrade_manager_tab.png", watch);
}

// The coin packs, scrolled to: each buy button with its diamond price and the labelled tags.
TEST(Shots, TheShopShowsItsCoinPacks) {
  SHOTS_SKIP_WITHOUT_GL();
  Watch watch;
  watch.open = [] {
    ShopPanel::Instance()->ShowShopPanel(ShopProductType::Coin, true);
    return ShopPanel::Instance()->IsOpen();
  };
  watch.part = [] {
    return ShopPanel::Instance()->panel->transform()->Find("ShopBg/ProductPanel/Coin/MoneyProduct/Product/Product_1/BuyButton");
  };
  Shoot("shop_coins.png", watch);
}
