// A window-mode picture of the welcome-back pop-up: a save whose world was left three hours ago
// (by the wall clock the window run uses), the first world comes up, the offline check opens the
// pop-up, and the drawn frame shows its window and the collect button. The picture goes to
// $STILLWATER_SHOT_DIR (default ./shots) for people to look at.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "offers/OfflinePanel.h"
#include "shots/ShotSupport.h"

namespace {

constexpr int kFrames = 960;  // the first world is up and the pop-up open well before

struct Watch {
  std::string problem;
  bool open = false;
  shots::PixelBox window, collect;
  engine::Color windowColour, collectColour;
  std::string time, bonus;
  int frame = 0;

  void operator()(engine::Engine& e) {
    if (++frame != kFrames) return;
    OfflinePanel* popup = engine::GameObject::FindObjectOfType<OfflinePanel>(true);
    if (!popup || !popup->panel || !popup->gainBtn) {
      problem = "no offline pop-up on the HUD";
      return;
    }
    open = popup->isActive && popup->panel->activeInHierarchy();
    window = shots::BoxOf(popup->panel->transform(), e.screenHeight());
    windowColour = shots::Painted(popup->panel->GetComponent<engine::Image>());
    collect = shots::BoxOf(popup->gainBtn->transform(), e.screenHeight());
    collectColour = shots::Painted(popup->gainBtn->GetComponent<engine::Image>());
    time = popup->timeText ? popup->timeText->text() : "";
    bonus = popup->bonusText ? popup->bonusText->text() : "";
  }
};

}  // namespace

TEST(Shots, TheWelcomeBackPopUpOpensAfterThreeHoursAway) {
  SHOTS_SKIP_WITHOUT_GL();
  Watch watch;
  shots::Picture picture;
  std::filesystem::path file;
  shots::TakeShotOnSave(
      "offline_popup.png", kFrames, [](engine::PrefsStore& store, int64_t now) { store.Set("offline_timestamp_1", std::to_string(now - 3 * 3'600'000LL)); },
      [&watch](engine::Engine& e) { watch(e); }, picture, file);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(watch.problem.empty()) << watch.problem;
  ASSERT_TRUE(watch.open) << "the pop-up is not open";
  EXPECT_EQ(watch.time.substr(0, 5), "03:00");

  // The window's colour down both sides, clear of its corners and its labels.
  int matching = 0, samples = 0;
  ASSERT_TRUE(shots::CountMatching(picture, watch.window, watch.windowColour, {0.2f, 0.45f, 0.55f},
                                   {0.02f, 0.98f}, matching, samples));
  EXPECT_EQ(matching, samples) << matching << " of " << samples << " pixels show the window";
  int face = 0, faces = 0;
  ASSERT_TRUE(shots::CountMatching(picture, watch.collect, watch.collectColour, {0.15f, 0.85f}, {0.1f, 0.9f}, face,
                                   faces));
  EXPECT_EQ(face, faces) << face << " of " << faces << " pixels show the collect button";
  std::cout << "offline pop-up shot: " << watch.time << " away, " << watch.bonus << ", " << matching << " of "
            << samples << " window pixels, " << face << " of " << faces << " collect pixels, " << file.string()
            << "\n";
}
