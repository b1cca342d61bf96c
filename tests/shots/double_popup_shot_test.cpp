// A window-mode picture of the income-doubling offer's pop-up, opened as its HUD button opens it
// once its mission is paid: the close in the window's corner is drawn as its cross (not greyed as
// a decline when the pop-up opens), and the time in its heading says it is the most the boost
// stacks to. The picture goes to $STILLWATER_SHOT_DIR (default ./shots).
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "config/G.h"
#include "config/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/PlayUI.h"
#include "hub/GameManager.h"
#include "offers/AdsCtrl.h"
#include "offers/AdsDouble.h"
#include "shots/ShotSupport.h"

namespace {

constexpr int kFrames = 1200;   // 20 s at 60 frames a second: the world is up after the loading screen
constexpr int kOpenAfter = 60;  // frames after the world came up

struct Watch {
  std::string problem, closeSprite, heading, caption;
  int frame = 0, up = 0;
  bool opened = false, open = false;
  shots::PixelBox close, window;
  engine::Color closeColour, windowColour;

  void operator()(engine::Engine& e) {
    ++frame;
    GameManager* hub = GameManager::Existing();
    PlayUI* hud = hub ? hub->playUI.get() : nullptr;
    AdsCtrl* ads = hud ? hud->adsCtrl.get() : nullptr;
    if (!up && ads && ads->adsDouble) up = frame;
    if (up && !opened && frame == up + kOpenAfter) {
      opened = true;
      hud->MissionCompletUpdataUI(G::dc.gd->missionUnlockSetting.showX2ButtonProgressMissionId);
      ads->adsDouble->PanelShow();
    }
    if (frame != kFrames || !ads || !ads->adsDouble) return;
    AdsDouble* popup = ads->adsDouble.get();
    engine::Button* x = popup->Btn_close.get();
    if (!x || !popup->Ads_UI || !popup->MaxTime) {
      problem = "the pop-up lacks its close, window or heading";
      return;
    }
    open = popup->Ads_UI->activeInHierarchy();
    auto* face = x->GetComponent<engine::Image>();
    closeSprite = face->spritePath();
    closeColour = shots::Painted(face);
    close = shots::BoxOf(x->transform(), e.screenHeight());
    engine::Transform* inner = popup->Ads_UI->transform()->GetChild(1);
    window = shots::BoxOf(inner, e.screenHeight());
    windowColour = shots::Painted(inner->gameObject()->GetComponent<engine::Image>());
    heading = popup->MaxTime->GetComponent<engine::Text>()->text();
    if (engine::Transform* c = inner->Find("MaxTimeCaption")) caption = c->gameObject()->GetComponent<engine::Text>()->text();
  }
};

}  // namespace

TEST(Shots, TheIncomeDoublingPopupShowsItsCrossAndSaysItsTimeIsACap) {
  SHOTS_SKIP_WITHOUT_GL();
  Watch watch;
  shots::Picture picture;
  std::filesystem::path file;
  shots::TakeShotOnSave("double_income_popup.png", kFrames, [](engine::PrefsStore&, int64_t) {},
                        [&watch](engine::Engine& e) { watch(e); }, picture, file);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(watch.problem.empty()) << watch.problem;
  ASSERT_TRUE(watch.up) << "the world never came up";
  ASSERT_TRUE(watch.open) << "the pop-up is not open";
  EXPECT_EQ(watch.closeSprite, "UI/close") << "the close was greyed as a decline";
  EXPECT_EQ(watch.caption, "Stacks up to");
  EXPECT_EQ(watch.heading.substr(watch.heading.size() - 3), "min");
  // The window behind, and the cross's strokes where they meet in the middle of its box.
  const std::string sheet =
      shots::ExpectShows(picture, watch.window, watch.windowColour, {0.5f}, {0.06f, 0.94f}, "the window");
  const glm::ivec2 middle = (watch.close.topLeft + watch.close.bottomRight) / 2;
  ASSERT_TRUE(picture.Inside(middle));
  float nearest = 255;
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) nearest = std::min(nearest, picture.Distance(middle + glm::ivec2(dx, dy), watch.closeColour));
  EXPECT_LE(nearest, 40) << "no cross drawn in the close's box";
  std::cout << "double pop-up shot: window " << sheet << ", close \"" << watch.closeSprite << "\", heading \""
            << watch.caption << " " << watch.heading << "\", " << file.string() << "\n";
}
