// Window-mode pictures of what a player must be able to reach: the upgrade panel of the top-level
// reception with its tab strip scrolled to the last tab, a lounge bench with its rest board, the
// HUD just after the welcome-back pop-up's collect (the "+N" rising over the town button) and a
// burial's rising "+1". The pictures go to $STILLWATER_SHOT_DIR (default ./shots).
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "config/G.h"
#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"
#include "core/ObjectPoolManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "facilities/arrivals/StaffLounge.h"
#include "hub/CameraManager.h"
#include "hub/GameManager.h"
#include "hud/PlayUI.h"
#include "offers/OfflinePanel.h"
#include "shots/ShotSupport.h"
#include "ui/MbuttonUp.h"
#include "upgrades/UpgradeCards.h"
#include "upgrades/UpgradePanel.h"

namespace {

// The watch callbacks count frames themselves and act at kUp plus an offset. The frame count given
// to TakeShotOnSave uses the same offsets, so a step moved past that count would never run.
constexpr int kUp = 600;  // frames: the first world is up well before

// The reception's fifth level with every unit of its row bought.
void TopReception(engine::PrefsStore& s, int64_t) {
  s.Set("1_11", 5);
  // Each key joins the id without its last digit to the full id: 11012 / 10 is 1101, giving
  // "1_1101_11012". The ids 11011 to 11014 therefore share the row prefix "1_1101_".
  for (int dataId : {11011, 11021, 11012, 11022, 11013, 11023, 11014, 11024, 11031, 11041, 11051})
    s.Set("1_" + std::to_string(dataId / 10) + "_" + std::to_string(dataId), 1);
}

// Compares the horizontal extent only, with one pixel of slack on each side for rounding. Vertical
// position is not checked.
bool Inside(const shots::PixelBox& inner, const shots::PixelBox& outer) {
  return inner.topLeft.x >= outer.topLeft.x - 1 && inner.bottomRight.x <= outer.bottomRight.x + 1;
}

// Shows the town button and takes a "+N" from its pool as the game's callers do.
MbuttonUp* RiseOverTown(float number, float delay) {
  // Null from here means that the hub, the HUD, the button, the pooled label or its MbuttonUp was
  // absent, so callers must test the result.
  GameManager* hub = GameManager::Existing();
  PlayUI* hud = hub ? hub->playUI.get() : nullptr;
  if (!hud || !hud->municipalShowBtn) return nullptr;
  hud->municipalShowBtn->SetActive(true);
  engine::GameObject* label = ObjectPoolManager::instance().GetGameObject(G::MUNICIPAL_POOL, 0);
  MbuttonUp* up = label ? label->GetComponent<MbuttonUp>() : nullptr;
  if (up) up->Init(number, delay);
  return up;
}

}  // namespace

// Runs on a timeline: the panel opens at frame 600, is reopened on the last tab at 660, and is
// measured at 780, the frame count given for the picture.
TEST(Shots, TheTopLevelReceptionsTabStripScrolledToItsLastTab) {
  SHOTS_SKIP_WITHOUT_GL();
  int frame = 0, tabs = 0, selected = 0, last = 0;
  shots::PixelBox strip, lastTab;
  auto watch = [&](engine::Engine& e) {
    ++frame;
    UpgradePanel* panel = engine::GameObject::FindObjectOfType<UpgradePanel>();
    if (!panel) return;
    if (frame == kUp) LogicNodeMgr::Instance()->SendEventNow(GameEventKey::SelectBuilding, ParamList{11, 0});
    // The tabs are read a second after the first opening. Each active tab overwrites the id, so
    // the last active one in list order wins.
    if (frame == kUp + 60) {
      // The game points at the last tab, as a task or the guide does: the strip brings it into view.
      for (const auto& t : panel->upgradeItems)
        if (UpgradeItem* tab = t.get(); tab && tab->gameObject()->activeInHierarchy()) last = tab->UpgradeID();
      // Hide, force, then select: the forced unit has to be set before SelectBuilding opens the
      // panel again, or the reopening would not know which tab to pick.
      LogicNodeMgr::Instance()->SendEventNow(GameEventKey::HideUpgradePanel, ParamList{true});
      LogicNodeMgr::Instance()->SendEventNow(GameEventKey::SetForceSelecteUnitUI, ParamList{11, last});
      LogicNodeMgr::Instance()->SendEventNow(GameEventKey::SelectBuilding, ParamList{11, 0});
    }
    // The two seconds since the reopening give the strip time to scroll before its boxes are
    // taken.
    if (frame != kUp + 180) return;
    tabs = 0;
    for (const auto& t : panel->upgradeItems)
      if (UpgradeItem* tab = t.get(); tab && tab->gameObject()->activeInHierarchy()) {
        ++tabs;
        if (tab->UpgradeID() == last) lastTab = shots::BoxOf(tab->transform(), e.screenHeight());
      }
    selected = panel->unitItem ? panel->unitItem->m_iCurUpgradeID : 0;
    // The strip's viewport is found by searching upwards from the parent of upgradeItem.
    auto* scroll = panel->upgradeItem->transform()->parent()->gameObject()->GetComponentInParent<engine::ScrollRect>();
    if (scroll) strip = shots::BoxOf(scroll->transform(), e.screenHeight());
  };
  shots::Picture picture;
  std::filesystem::path file;
  shots::TakeShotOnSave("upgrade_panel_last_tab.png", kUp + 180, TopReception, watch, picture, file);
  // A fatal assertion inside a helper returns only from that helper, so the test has to stop
  // itself before reading results that were never filled in.
  if (HasFatalFailure()) return;
  EXPECT_GE(tabs, 8);
  EXPECT_EQ(selected, last);
  EXPECT_TRUE(Inside(lastTab, strip)) << "the last tab is outside the strip";
  std::cout << "upgrade panel: " << tabs << " tabs, the last (" << last << ") in view, " << file.string() << "\n";
}

TEST(Shots, ALoungeBenchShowsItsRestBoard) {
  SHOTS_SKIP_WITHOUT_GL();
  int frame = 0;
  bool shown = false;
  auto watch = [&](engine::Engine&) {
    ++frame;
    StaffLounge* lounge = engine::GameObject::FindObjectOfType<StaffLounge>();
    LoungeSeat* bench = lounge ? lounge->Bench(0, 0) : nullptr;
    // The frame is counted before this exit, so the timeline keeps pace with the run even while
    // the bench does not exist yet.
    if (!bench || !bench->seat[0]) return;
    if (frame == kUp) {
      GameManager* hub = GameManager::Existing();
      const engine::Vector3 seat = bench->seat[0]->position();
      // Subtracting seat.y puts the camera at height 20 whatever the seat's height: for a seat at
      // 1.5, 1.5 + 18.5 = 20.
      if (hub && hub->cameraManager) hub->cameraManager->SetCameraPos(seat + engine::Vector3(-15.6f, 20.0f - seat.y, 15.22f));
      // The resting state and its timers are set by hand, so the picture does not depend on a crew
      // finishing a job during the run.
      bench->blackMenState = BlackMenState::Idle;  // a crew back from a job
      bench->ildeTime = 0;
      bench->restedTime = 60;
    }
    if (frame == kUp + 150) shown = bench->timeText && bench->timeText->activeInHierarchy();
  };
  shots::Picture picture;
  std::filesystem::path file;
  shots::TakeShotOnSave("lounge_rest_board.png", kUp + 150, [](engine::PrefsStore&, int64_t) {}, watch, picture, file);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(shown) << "the resting bench shows no board";
  std::cout << "lounge rest board: " << file.string() << "\n";
}

TEST(Shots, TheHudAfterTheWelcomeBackCollect) {
  SHOTS_SKIP_WITHOUT_GL();
  constexpr int kRise = 75;  // frames after the collect: its half-second wait, then half-way up
  int frame = 0, collectedAt = 0;
  std::string rising;
  auto watch = [&](engine::Engine&) {
    ++frame;
    // The search includes inactive objects, so finding the pop-up does not mean it is open;
    // isActive is tested separately below.
    OfflinePanel* popup = engine::GameObject::FindObjectOfType<OfflinePanel>(true);
    if (!popup) return;
    // A zero collectedAt means not collected yet, which keeps the button from being invoked twice.
    if (!collectedAt && frame >= kUp && popup->isActive && popup->gainBtn) {
      GameManager* hub = GameManager::Existing();
      // The button must be active before the collect, because the search for the rising label
      // further down skips inactive children.
      if (PlayUI* hud = hub ? hub->playUI.get() : nullptr; hud && hud->municipalShowBtn) hud->municipalShowBtn->SetActive(true);
      // Overwrites the burial count just before the click, so the expected "+4" does not depend on
      // what the time away would have earned.
      popup->NumberOfBurials = 4;
      popup->gainBtn->onClick.Invoke();
      collectedAt = frame;
    }
    if (collectedAt && frame == collectedAt + kRise) {
      GameManager* hub = GameManager::Existing();
      PlayUI* hud = hub ? hub->playUI.get() : nullptr;
      if (hud && hud->municipalShowBtn)
        for (MbuttonUp* up : hud->municipalShowBtn->GetComponentsInChildren<MbuttonUp>(false))
          if (!up->texts.empty() && up->texts[0]) rising = up->texts[0]->text();
    }
  };
  shots::Picture picture;
  std::filesystem::path file;
  // The saved timestamp lies 3 * 3,600,000 = 10,800,000 ms before now, so the game starts as if
  // the player had been away for three hours.
  shots::TakeShotOnSave(
      "hud_after_offline_collect.png", kUp + kRise,
      [](engine::PrefsStore& s, int64_t now) { s.Set("offline_timestamp_1", std::to_string(now - 3 * 3'600'000LL)); },
      watch, picture, file);
  if (HasFatalFailure()) return;
  // The collect must fall exactly on kUp: at frame 610 the label would be read at 685, after the
  // run's 675 frames, and the text would stay empty.
  ASSERT_EQ(collectedAt, kUp) << "the welcome-back pop-up was not open for the collect";
  EXPECT_EQ(rising, "+4");
  std::cout << "HUD after the collect: " << file.string() << "\n";
}

TEST(Shots, ABurialsRisingPlusOne) {
  SHOTS_SKIP_WITHOUT_GL();
  int frame = 0;
  std::string text;
  auto watch = [&](engine::Engine&) {
    if (++frame != kUp) return;
    // The text is read straight after Init, while the picture is taken 40 frames later, when the
    // label is on its way up.
    if (MbuttonUp* up = RiseOverTown(1, 0); up && !up->texts.empty() && up->texts[0]) text = up->texts[0]->text();
  };
  shots::Picture picture;
  std::filesystem::path file;
  shots::TakeShotOnSave("burial_plus_one.png", kUp + 40, [](engine::PrefsStore&, int64_t) {}, watch, picture, file);
  if (HasFatalFailure()) return;
  EXPECT_EQ(text, "+1");
  std::cout << "burial +1: " << file.string() << "\n";
}
