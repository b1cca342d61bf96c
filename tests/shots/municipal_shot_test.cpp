// A window-mode picture of the town's milestones: the milestones' feature is taken as unlocked
// (the HUD shows its "Town" button), sixty burials are counted, and a script tap on the button
// opens the panel. The drawn frame shows the window, the bar filled to its two reached
// milestones and the claim button lit. The picture goes to $STILLWATER_SHOT_DIR (default ./shots).
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "config/G.h"
#include "config/GameData.h"
#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"
#include "core/MissionConditionType.h"
#include "engine/core/GameObject.h"
#include "goals/MunicipalPanel.h"
#include "hud/PlayUI.h"
#include "shots/ShotSupport.h"

namespace {

constexpr int kFrames = 960;     // the shot: a second after the tap
constexpr double kTapAt = 15.0;  // seconds
// The "Town" button's centre on the 540x960 window (origin bottom left), as the HUD lays it out.
constexpr int kTapX = 492, kTapY = 420;

struct Watch {
  std::string problem;
  bool buttonUnderTap = false;
  bool open = false;
  float fill = 0;
  shots::PixelBox window, bar, claim;
  engine::Color windowColour, fillColour, claimColour;
  int frame = 0;

  void operator()(engine::Engine& e) {
    ++frame;
    const int before = static_cast<int>(kTapAt * 60);
    if (frame != before - 60 && frame != before - 1 && frame != kFrames) return;
    PlayUI* hud = engine::GameObject::FindObjectOfType<PlayUI>();
    MunicipalPanel* panel = engine::GameObject::FindObjectOfType<MunicipalPanel>(true);
    if (!hud || !panel || !panel->showBtn) {
      problem = "the HUD has no town panel";
      return;
    }
    if (frame == before - 60) {
      hud->MissionCompletUpdataUI(G::dc.gd->missionUnlockSetting.municipalUnlockMissionId);
      LogicNodeMgr::Instance()->SendEventNow(GameEventKey::UpdateMission,
                                             ParamList{MissionConditionType::CompletedBury, 60});
    } else if (frame == before - 1) {
      buttonUnderTap = shots::UnderTap(panel->showBtn.get(), kTapX, kTapY);
    } else {
      open = panel->isShowStatus && panel->root->activeInHierarchy();
      engine::Transform* win = panel->root->transform()->Find("Window");
      if (!win) {
        problem = "the panel has no window";
        return;
      }
      window = shots::BoxOf(win, e.screenHeight());
      windowColour = shots::Painted(win->gameObject()->GetComponent<engine::Image>());
      bar = shots::BoxOf(panel->progress->transform(), e.screenHeight());
      fillColour = shots::Painted(panel->progress.get());
      fill = panel->progress->fillAmount();
      claim = shots::BoxOf(panel->getRewardBtn->transform(), e.screenHeight());
      claimColour = shots::Painted(panel->getRewardBtnImg.get());
    }
  }
};

}  // namespace

TEST(Shots, TheTownPanelShowsTwoReachedMilestonesAndALitClaim) {
  SHOTS_SKIP_WITHOUT_GL();
  Watch watch;
  std::filesystem::path file;
  shots::Picture picture;
  shots::TakeTappedShot("municipal_panel.png", kTapAt, kTapX, kTapY, kFrames,
                        [&watch](engine::Engine& e) { watch(e); }, picture, file);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(watch.problem.empty()) << watch.problem;
  ASSERT_TRUE(watch.buttonUnderTap) << "the scripted tap misses the Town button";
  ASSERT_TRUE(watch.open) << "the tap did not open the panel";
  // Two of four milestones reached, 10 of the 150 burials towards the third.
  EXPECT_NEAR(watch.fill, 0.5f + 0.25f * 10 / 150, 1e-5);

  const std::string win = shots::ExpectShows(picture, watch.window, watch.windowColour, {0.45f, 0.6f},
                                             {0.015f, 0.985f}, "the window");
  // The filled part of the bar, left of half way, clear of the markers' dots.
  const std::string filled = shots::ExpectShows(picture, watch.bar, watch.fillColour, {0.2f, 0.8f},
                                                {0.05f, 0.15f, 0.38f}, "the fill");
  const std::string lit = shots::ExpectShows(picture, watch.claim, watch.claimColour, {0.15f, 0.85f},
                                             {0.06f, 0.94f}, "the lit claim button");
  std::cout << "town panel shot: " << win << " window, " << filled << " fill, " << lit << " claim pixels, "
            << file.string() << "\n";
}
