// Every button that the world scenes' screens show as usable can be pressed: on the screen and the
// topmost hit at its centre (reach::Check). The screens are those a player meets: the HUD of each
// world, at the start of play and in a late game; every screen a tap on one of the HUD's buttons
// opens; the upgrade panel of every building with its longest rows of tabs; and the welcome-back
// pop-up over the HUD. Each failure names the button's scene path and the state it was found in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Reach.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/SqlitePrefsStore.h"
#include "goals/MissionMgr.h"
#include "hub/HubFixture.h"
#include "hud/PlayUI.h"
#include "offers/OfflinePanel.h"
#include "road/RoadSaves.h"
#include "upgrades/UpgradePanel.h"

namespace {

// A late game where the missions' rewards have opened every feature of the HUD.
enum class Save { FirstHour, LateGame, EverythingOpen };

class ReachTest : public HubFixture {
 protected:
  std::filesystem::path dir_;

  void TearDown() override {
    engine_.SetPrefsStore(nullptr);
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  // A fresh scene on a fresh save each time, so what one state opened never hides another.
  void Begin(const std::string& scene, Save save, const std::function<void(engine::PrefsStore&)>& more = {}) {
    const int world = scene == "PlayScene_2" ? 2 : 1;
    engine_.SetPrefsStore(nullptr);
    if (dir_.empty())
      dir_ = std::filesystem::temp_directory_path() /
             ("reach_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    auto store = engine::SqlitePrefsStore::Open(dir_, clock_.get());
    if (save != Save::FirstHour) {
      ASSERT_TRUE(roadsave::LateGameInto(*store, world));
    } else {
      roadsave::TutorialDone(*store, world);
      store->Set(std::string(G::MONEY) + std::to_string(world), roadsave::kFirstHourMoney);
    }
    if (more) more(*store);
    store->Commit();
    engine_.SetPrefsStore(std::move(store));
    Load(scene);
    Step(90);  // the start-up's screens and slides are over
    if (save == Save::EverythingOpen) OpenEveryFeature();
  }

  // As each unlocking mission's collected reward does.
  void OpenEveryFeature() {
    const GameData* gd = G::dc.gd.get();
    PlayUI* hud = Hub() ? Hub()->playUI.get() : nullptr;
    ASSERT_TRUE(gd && hud);
    const MissionUnlockSetting& m = gd->missionUnlockSetting;
    for (int id : {m.showX2ButtonProgressMissionId, m.vipButtonProgressMissionId, m.resetTimeMissonId,
                   m.upgradeNoMoneyMissonId, m.shopMissonId, m.directorMissonId, m.CollectionMissonId,
                   m.municipalUnlockMissionId}) {
      if (std::shared_ptr<Mission> mission = MissionMgr::Instance()->GetMission(id))
        mission->m_missionState = MissionState::HasGotRewards;
      hud->MissionCompletUpdataUI(id);
    }
    Step(30);
  }

  engine::Transform* Canvas() {
    GameManager* hub = Hub();
    engine::GameObject* canvas = hub ? hub->canvasObj.get() : nullptr;
    return canvas ? canvas->transform() : nullptr;
  }

  // The number of buttons checked.
  int ExpectReachable(const std::string& state) {
    engine::Transform* canvas = Canvas();
    EXPECT_TRUE(canvas) << state << ": no HUD canvas";
    if (!canvas) return 0;
    int checked = 0;
    const std::vector<reach::Failure> failures = reach::Check(canvas, &checked);
    EXPECT_TRUE(failures.empty()) << state << ":" << reach::Describe(failures);
    EXPECT_GT(checked, 0) << state << ": no button to check";
    if (std::getenv("REACH_VERBOSE")) std::cout << state << ": " << checked << " buttons\n";
    return checked;
  }

  std::vector<std::string> UsableButtonPaths() {
    std::vector<std::string> paths;
    for (engine::Button* b : Canvas()->gameObject()->GetComponentsInChildren<engine::Button>(false))
      if (reach::ShownUsable(b) && !reach::FullScreen(b->transform()))
        paths.push_back(reach::PathOf(b->transform()));
    return paths;
  }

  engine::Button* ButtonAt(const std::string& path) {
    for (engine::Button* b : Canvas()->gameObject()->GetComponentsInChildren<engine::Button>(false))
      if (reach::PathOf(b->transform()) == path) return b;
    return nullptr;
  }

  // Taps the buttons at `paths` in turn on a fresh start; false when one of them is not there.
  bool TapThrough(const std::string& scene, Save save, const std::vector<std::string>& paths) {
    Begin(scene, save);
    for (const std::string& path : paths) {
      engine::Button* b = ButtonAt(path);
      if (!b || !reach::ShownUsable(b)) return false;
      reach::BringIntoView(b);
      Tap(reach::BoxOf(b->transform()).Centre());
      Step(90);
    }
    return true;
  }

  // Each of the HUD's buttons tapped on a fresh start, then each button of the screen it leads
  // to, and every screen on the way checked.
  void EveryHudButtonLeadsToAReachableScreen(const std::string& scene, Save save) {
    Begin(scene, save);
    const std::vector<std::string> hud = UsableButtonPaths();
    ASSERT_FALSE(hud.empty());
    for (const std::string& first : hud) {
      if (!TapThrough(scene, save, {first})) continue;  // gone this time: a button of the start-up
      ExpectReachable(scene + ", after a tap on " + first);
      for (const std::string& second : UsableButtonPaths()) {
        if (std::find(hud.begin(), hud.end(), second) != hud.end()) continue;
        if (!TapThrough(scene, save, {first, second})) continue;
        ExpectReachable(scene + ", after taps on " + first + " and " + second);
      }
    }
  }
};

}  // namespace

TEST_F(ReachTest, TheHudOfEachWorldAtTheStartOfPlay) {
  for (const std::string scene : {"PlayScene", "PlayScene_2"}) {
    Begin(scene, Save::FirstHour);
    ExpectReachable(scene + ", first hour");
    Begin(scene, Save::LateGame);
    ExpectReachable(scene + ", late game");
    Begin(scene, Save::EverythingOpen);
    ExpectReachable(scene + ", every feature open");
  }
}

TEST_F(ReachTest, EveryScreenTheFirstWorldsHudOpens) {
  EveryHudButtonLeadsToAReachableScreen("PlayScene", Save::EverythingOpen);
}

TEST_F(ReachTest, EveryScreenTheSecondWorldsHudOpens) {
  EveryHudButtonLeadsToAReachableScreen("PlayScene_2", Save::EverythingOpen);
}

// The top level of every building: the longest rows of unit tabs, each scrolled to.
TEST_F(ReachTest, TheUpgradePanelOfEveryBuildingInALateGame) {
  for (const std::string scene : {"PlayScene", "PlayScene_2"}) {
    Begin(scene, Save::EverythingOpen);
    UpgradePanel* panel = engine::GameObject::FindObjectOfType<UpgradePanel>();
    ASSERT_TRUE(panel);
    int opened = 0;
    for (int building = 10; building <= 21; ++building) {
      LogicNodeMgr::Instance()->SendEventNow(GameEventKey::SelectBuilding, ParamList{building, 0});
      Step(40);
      if (!panel->upgageUI->activeInHierarchy()) continue;
      ++opened;
      ExpectReachable(scene + ", the upgrade panel of building " + std::to_string(building));
      LogicNodeMgr::Instance()->SendEventNow(GameEventKey::HideUpgradePanel, ParamList{true});
      Step(30);
    }
    EXPECT_GE(opened, 6) << scene;
  }
}

// The welcome-back pop-up over the HUD, after three hours away.
TEST_F(ReachTest, TheWelcomeBackPopUpOverTheHud) {
  const int64_t away = clock_->UtcNowMs() - 3 * 3'600'000LL;
  Begin("PlayScene", Save::EverythingOpen,
        [away](engine::PrefsStore& s) { s.Set("offline_timestamp_1", std::to_string(away)); });
  OfflinePanel* popup = engine::GameObject::FindObjectOfType<OfflinePanel>(true);
  for (int i = 0; i < 600 && !(popup && popup->isActive); ++i) {
    Step();
    popup = engine::GameObject::FindObjectOfType<OfflinePanel>(true);
  }
  ASSERT_TRUE(popup && popup->isActive) << "the welcome-back pop-up did not open";
  Step(120);
  ExpectReachable("PlayScene, the welcome-back pop-up");
}
