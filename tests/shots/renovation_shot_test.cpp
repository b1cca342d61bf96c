// A window-mode picture of a renovation: the camera frames the morgue, whose first step waits on
// no stars, so its marker shows over the roof, and a tap on the marker (sent as the hub's tap
// sends it) opens the dialog with the step's coin cost and its two rewards. The picture goes to
// $STILLWATER_SHOT_DIR (default ./shots).
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "goals/RepairPanel.h"
#include "goals/RestorePoint.h"
#include "goals/StarRewardPanel.h"
#include "hub/CameraManager.h"
#include "hub/GameManager.h"
#include "shots/ShotSupport.h"

namespace {

constexpr int kFrames = 900;
constexpr int kFrame = 600;  // the camera moves, and a second later the dialog opens

struct Watch {
  std::string problem;
  bool markerShown = false, open = false;
  int rewardRows = 0;
  std::string title, level;
  shots::PixelBox window;
  engine::Color windowColour;
  int frame = 0;

  RestorePoint* Morgue() {
    for (RestorePoint* p : engine::GameObject::FindObjectsOfType<RestorePoint>(true))
      if (p->buildingType == BuildingType::Embalming) return p;
    return nullptr;
  }

  void operator()(engine::Engine& e) {
    ++frame;
    if (frame != kFrame && frame != kFrame + 60 && frame != kFrames) return;
    RestorePoint* point = Morgue();
    GameManager* hub = GameManager::Existing();
    RepairPanel* panel = engine::GameObject::FindObjectOfType<RepairPanel>(true);
    if (!point || !hub || !hub->cameraManager || !panel) {
      problem = "no morgue point, hub or renovation dialog";
      return;
    }
    if (frame == kFrame) {
      const engine::Vector3 at = point->transform()->position();
      hub->cameraManager->SetCameraPos(at + engine::Vector3(-15.6f, 20.0f - at.y, 15.22f));
    } else if (frame == kFrame + 60) {
      markerShown = point->IsShowPoint();
      LogicNodeMgr::Instance()->SendEventNow(GameEventKey::ShowRepairPanel, ParamList{point});
    } else {
      open = panel->IsOpen();
      title = panel->titleText->text();
      level = panel->tipsLvText->text();
      for (const auto& row : panel->resItemUIList) rewardRows += row && row->gameObject()->activeSelf();
      window = shots::BoxOf(panel->panelObj->transform(), e.screenHeight());
      windowColour = shots::Painted(panel->panelObj->GetComponent<engine::Image>());
    }
  }
};

}  // namespace

TEST(Shots, TheMorguesMarkerOpensItsRenovationWithCostAndRewards) {
  SHOTS_SKIP_WITHOUT_GL();
  Watch watch;
  std::filesystem::path file;
  shots::Picture picture;
  shots::TakeShotOnSave(
      "renovation_dialog.png", kFrames,
      [](engine::PrefsStore& store, int64_t) {
        // The morgue's first step waits for a star; its reward already collected.
        store.Set("Scene_Star1", 1);
        store.Set(StarRewardPanel::kTakenKey + std::string("11"), 1);
      },
      [&watch](engine::Engine& e) { watch(e); }, picture, file);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(watch.problem.empty()) << watch.problem;
  EXPECT_TRUE(watch.markerShown) << "the morgue's first step shows no marker";
  ASSERT_TRUE(watch.open) << "the dialog did not open";
  EXPECT_EQ(watch.title, "Morgue tiles");
  EXPECT_EQ(watch.level, "Lv.1");
  EXPECT_EQ(watch.rewardRows, 2);
  int win = 0, samples = 0;
  ASSERT_TRUE(shots::CountMatching(picture, watch.window, watch.windowColour, {0.3f, 0.5f}, {0.015f, 0.985f}, win,
                                   samples));
  EXPECT_EQ(win, samples) << win << " of " << samples << " pixels show the dialog";
  std::cout << "renovation shot: " << win << "/" << samples << " dialog pixels, " << file.string() << "\n";
}
