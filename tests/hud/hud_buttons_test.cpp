// The HUD's buttons: the start sequence's hidden parts, the mission unlocks and the three ways
// of hiding (deactivate, fade, disable) kept apart.
#include "config/G.h"
#include "config/GameData.h"
#include "engine/ui/CanvasGroup.h"
#include "hub/HubFixture.h"
#include "hud/PlayUI.h"

namespace {
// The scene is started before the test body runs, so the HUD has already been through its own
// start-up. The tests then call the HUD's methods directly, without playing missions or opening
// panels.
class HudButtonsTest : public HubFixture {
 protected:
  void SetUp() override { Start(); }
  PlayUI& Hud() { return *Hub()->playUI.get(); }
  // Mission ids are read from the loaded tables, so a test keeps working when a table moves an
  // unlock to another mission. The tables must be loaded before this is called.
  const MissionUnlockSetting& Unlocks() { return G::dc.gd->missionUnlockSetting; }
  // An object without a CanvasGroup counts as fully opaque. A result of 0 therefore proves both
  // that the group exists and that it was faded.
  static float Alpha(engine::GameObject* go) {
    auto* g = go->GetComponent<engine::CanvasGroup>();
    return g ? g->alpha() : 1.0f;
  }
};
}  // namespace

TEST_F(HudButtonsTest, TheShopUnlockShowsTheShopButtonsAndTheTicketGroup) {
  Hud().MissionCompletUpdataUI(Unlocks().shopMissonId);
  EXPECT_TRUE(Hud().shopButton->gameObject()->activeSelf());
  EXPECT_TRUE(Hud().diamondShopBtn->gameObject()->activeSelf());
  EXPECT_TRUE(Hud().moneyShopBtn->gameObject()->activeSelf());
  EXPECT_TRUE(PlayUI::GroupOf(Hud().ticketsText)->activeSelf());
  EXPECT_TRUE(PlayUI::GroupOf(Hud().coinText)->transform()->Find("ShopBtn")->gameObject()->activeSelf());
}

TEST_F(HudButtonsTest, TheManagerUnlockWritesTheGuideKeyOnlyWhenAbsent) {
  Hud().MissionCompletUpdataUI(Unlocks().directorMissonId);
  EXPECT_TRUE(Hud().managerButton->gameObject()->activeSelf());
  EXPECT_TRUE(PlayUI::GroupOf(Hud().coinText)->activeSelf());
  // The default of -1 tells a written 0 from a missing key.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("guide_open_manager", -1), 0);
  // Any value but 0 would do here: if the second unlock wrote the key again, 3 would fall back to
  // 0.
  engine::PlayerPrefs::SetInt("guide_open_manager", 3);
  Hud().MissionCompletUpdataUI(Unlocks().directorMissonId);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("guide_open_manager", -1), 3);
}

TEST_F(HudButtonsTest, TheMunicipalPointerShowsOnTheFirstUnlockOnly) {
  engine::GameObject* guide = Hud().municipalShowBtn->transform()->Find("FirstGuide")->gameObject();
  Hud().MissionCompletUpdataUI(Unlocks().municipalUnlockMissionId);
  EXPECT_TRUE(Hud().municipalShowBtn->activeSelf());
  EXPECT_TRUE(guide->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("first_municipal_btn"), 1);
  // Hidden by hand, as if the player had followed it. The saved key is now 1, so the repeated
  // unlock must leave the pointer hidden.
  guide->SetActive(false);
  Hud().MissionCompletUpdataUI(Unlocks().municipalUnlockMissionId);
  EXPECT_FALSE(guide->activeSelf());
}

TEST_F(HudButtonsTest, TheX2AndHandbookUnlocks) {
  Hud().MissionCompletUpdataUI(Unlocks().showX2ButtonProgressMissionId);
  EXPECT_TRUE(Hud().transform()->Find("Ads_Btn/doubleButton")->gameObject()->activeSelf());
  Hud().MissionCompletUpdataUI(Unlocks().CollectionMissonId);
  EXPECT_TRUE(Hud().CollectionBtn->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Collction1"), 1);
}

TEST_F(HudButtonsTest, TheUpgradePanelHidesMapSettingsAndTasksAndFadesTheStillTappableManagerButton) {
  Hud().MissionCompletUpdataUI(Unlocks().directorMissonId);
  // Both are switched on first, so that finding them inactive later is the work of the hide call
  // and not their starting state.
  Hud().mapButton->SetActive(true);
  Hud().settingButton->SetActive(true);
  Hud().UpgradeShowOrHideUI(false);
  EXPECT_FALSE(Hud().mapButton->activeSelf());
  EXPECT_FALSE(Hud().settingButton->activeSelf());
  EXPECT_FALSE(Hud().taskOpenBtn->gameObject()->activeSelf());
  // The manager button is invisible, yet its component stays enabled and its object active, which
  // keeps it tappable. The new-guest part below is the reverse case: its component is disabled.
  EXPECT_EQ(Alpha(Hud().managerButton->gameObject()), 0.0f);
  EXPECT_TRUE(Hud().managerButton->enabled());
  EXPECT_TRUE(Hud().managerButton->gameObject()->activeSelf());
  EXPECT_FALSE(Hud().newGuest->enabled());
  Hud().UpgradeShowOrHideUI(true);
  EXPECT_TRUE(Hud().mapButton->activeSelf());
  EXPECT_EQ(Alpha(Hud().managerButton->gameObject()), 1.0f);
  EXPECT_TRUE(Hud().newGuest->enabled());
}

TEST_F(HudButtonsTest, WhileTheDeveloperSwitchHidesTheHudTheUpgradePanelChangesNothing) {
  Hud().ShowOrHideUI(false);
  EXPECT_EQ(Alpha(PlayUI::GroupOf(Hud().moneyText)), 0.0f);
  EXPECT_FALSE(Hud().adsBtns->activeSelf());
  // The state is noted after the HUD is hidden and compared later, so the test does not depend on
  // whether the tasks button happens to be active.
  const bool tasks = Hud().taskOpenBtn->gameObject()->activeSelf();
  // On a visible HUD this call would deactivate the tasks button.
  Hud().UpgradeShowOrHideUI(false);
  Hud().BuildingUpgradeUI(true);
  EXPECT_EQ(Hud().taskOpenBtn->gameObject()->activeSelf(), tasks);
  EXPECT_EQ(Alpha(PlayUI::GroupOf(Hud().moneyText)), 0.0f);
  EXPECT_FALSE(Hud().adsBtns->activeSelf());
}
