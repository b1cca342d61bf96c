// A window-mode picture of the task panel: the first task is done (reported on the bus as the
// visitor factory reports it), a script tap on the HUD's "Tasks" button opens the panel, and the
// drawn frame shows its window and row 1's lit claim button with its label. The picture goes to
// $STILLWATER_SHOT_DIR (default ./shots) for people to look at.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"
#include "core/MissionConditionType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "goals/TaskItem.h"
#include "goals/TasksPanel.h"
#include "shots/ShotSupport.h"

namespace {

constexpr int kFrames = 960;     // the shot: a second after the tap
constexpr double kTapAt = 15.0;  // seconds; the first world is up well before
// The task button's centre on the 540x960 window (origin bottom left), as the HUD lays it out.
constexpr int kTapX = 58, kTapY = 150;

// Where the task button is when the tap comes, and at the shot whether the panel is open, which
// pixels its window covers and where row 1's button sits.
struct Watch {
  std::string problem;
  bool buttonUnderTap = false;
  bool panelOpen = false;
  shots::PixelBox window, button;
  engine::Color windowColour, faceColour;
  std::string label;
  bool claimOffered = false;
  int frame = 0;

  void operator()(engine::Engine& e) {
    ++frame;
    if (frame == static_cast<int>(kTapAt * 60) - 30)
      LogicNodeMgr::Instance()->SendEvent(GameEventKey::UpdateMission,
                                          ParamList{MissionConditionType::ClickNewCustomer, 1});
    TasksPanel* panel = frame == static_cast<int>(kTapAt * 60) - 1 || frame == kFrames
                            ? engine::GameObject::FindObjectOfType<TasksPanel>()
                            : nullptr;
    if (frame == static_cast<int>(kTapAt * 60) - 1) {
      if (!panel || !panel->openBtn) problem = "no task button on the HUD before the tap";
      else buttonUnderTap = shots::Covers(panel->openBtn->transform(), kTapX, kTapY);
    }
    if (frame == kFrames) Measure(e, panel);
  }

  void Measure(engine::Engine& e, TasksPanel* panel) {
    if (!panel || !panel->bgPanel || !panel->panelRoot) {
      problem = "no task panel on the HUD";
      return;
    }
    panelOpen = panel->panelRoot->activeInHierarchy();
    window = shots::BoxOf(panel->bgPanel->transform(), e.screenHeight());
    windowColour = shots::Painted(panel->bgPanel->GetComponent<engine::Image>());
    auto* row = dynamic_cast<TaskItem*>(panel->Row(0));
    if (!row || !row->getRewardsBtn) {
      problem = "the panel has no first row";
      return;
    }
    button = shots::BoxOf(row->getRewardsBtn->transform(), e.screenHeight());
    faceColour = shots::Painted(row->rewardBtnImg.get());
    label = row->rewardBtnText ? row->rewardBtnText->text() : "";
    claimOffered = row->BtnStatus();
  }
};

}  // namespace

TEST(Shots, AScriptedTapOnTasksOpensTheTaskPanelInAWindowRun) {
  SHOTS_SKIP_WITHOUT_GL();
  Watch watch;
  std::filesystem::path file;
  shots::Picture picture;
  shots::TakeTappedShot("tasks_after_tap.png", kTapAt, kTapX, kTapY, kFrames,
                        [&watch](engine::Engine& e) { watch(e); }, picture, file);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(watch.problem.empty()) << watch.problem;
  ASSERT_TRUE(watch.buttonUnderTap) << "the scripted tap misses the task button";
  EXPECT_TRUE(watch.panelOpen);

  // The window shows its colour down both sides, clear of its rounded corners, header and rows.
  int matching = 0, samples = 0;
  ASSERT_TRUE(shots::CountMatching(picture, watch.window, watch.windowColour, {0.25f, 0.35f, 0.5f, 0.6f},
                                   {0.02f, 0.98f}, matching, samples))
      << "the box leaves the picture";
  EXPECT_EQ(matching, samples) << matching << " of " << samples << " pixels show the panel";
  // Row 1's button is the lit claim: its face colour beside the label, and light text pixels.
  EXPECT_TRUE(watch.claimOffered);
  EXPECT_EQ(watch.label, TaskItem::kClaim);
  int face = 0, faces = 0;
  ASSERT_TRUE(shots::CountMatching(picture, watch.button, watch.faceColour, {0.2f, 0.5f, 0.8f}, {0.1f, 0.9f}, face,
                                   faces));
  EXPECT_EQ(face, faces) << face << " of " << faces << " pixels show the lit button";
  int light = 0;
  for (int y = watch.button.topLeft.y; y <= watch.button.bottomRight.y; ++y)
    for (int x = watch.button.topLeft.x; x <= watch.button.bottomRight.x; ++x)
      if (picture.Distance({x, y}, engine::Color(0.96f, 0.93f, 0.89f, 1)) <= 40) ++light;
  EXPECT_GT(light, 20) << "no label drawn on row 1's button";
  std::cout << "task panel shot: " << matching << " of " << samples << " window pixels, " << face << " of "
            << faces << " lit button pixels, " << light
            << " label pixels on row 1's button, " << file.string() << "\n";
}
