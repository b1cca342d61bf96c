// A window-mode picture of the star reward pop-up: a save whose first world holds one star with
// its reward not yet taken, so the world comes up and offers the 1-star step, and the drawn frame
// shows the window, its two reward lines and the collect button. The picture goes to
// $STILLWATER_SHOT_DIR (default ./shots) for people to look at.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "goals/StarRewardPanel.h"
#include "shots/ShotSupport.h"

namespace {

constexpr int kFrames = 960;  // the first world is up and the pop-up open well before

struct Watch {
  std::string problem;
  bool open = false, claiming = false;
  shots::PixelBox window, collect;
  engine::Color windowColour, collectColour;
  std::string stars, lines;
  int frame = 0;

  void operator()(engine::Engine& e) {
    if (++frame != kFrames) return;
    StarRewardPanel* popup = engine::GameObject::FindObjectOfType<StarRewardPanel>(true);
    if (!popup || !popup->panelObj || !popup->claimBtn) {
      problem = "no star reward pop-up on the HUD";
      return;
    }
    open = popup->IsOpen() && popup->panelObj->activeInHierarchy();
    claiming = popup->isCanGetReward;
    window = shots::BoxOf(popup->panelObj->transform(), e.screenHeight());
    windowColour = shots::Painted(popup->panelObj->GetComponent<engine::Image>());
    collect = shots::BoxOf(popup->claimBtn->transform(), e.screenHeight());
    collectColour = shots::Painted(popup->claimBtn->GetComponent<engine::Image>());
    stars = popup->starLvText ? popup->starLvText->text() : "";
    for (const engine::Ref<ResItemUI>& line : popup->resItemUIList)
      if (line && line->gameObject()->activeSelf() && line->tipText) lines += line->tipText->text() + " ";
  }
};

}  // namespace

TEST(Shots, TheStarRewardPopUpOffersTheFirstStep) {
  SHOTS_SKIP_WITHOUT_GL();
  Watch watch;
  shots::Picture picture;
  std::filesystem::path file;
  shots::TakeShotOnSave(
      "star_reward.png", kFrames, [](engine::PrefsStore& store, int64_t) { store.Set("Scene_Star1", 1); },
      [&watch](engine::Engine& e) { watch(e); }, picture, file);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(watch.problem.empty()) << watch.problem;
  ASSERT_TRUE(watch.open) << "the pop-up is not open";
  EXPECT_TRUE(watch.claiming);
  EXPECT_EQ(watch.stars, "x1");
  EXPECT_EQ(watch.lines, "20 30 ");

  // The window's colour down both sides, clear of its corners and its labels.
  const std::string window = shots::ExpectShows(picture, watch.window, watch.windowColour, {0.3f, 0.5f, 0.7f},
                                                {0.02f, 0.98f}, "the window");
  const std::string collect = shots::ExpectShows(picture, watch.collect, watch.collectColour, {0.15f, 0.85f},
                                                 {0.1f, 0.9f}, "the collect button");
  std::cout << "star reward shot: " << watch.stars << ", lines " << watch.lines << window << " window pixels, "
            << collect << " collect pixels, " << file.string() << "\n";
}
