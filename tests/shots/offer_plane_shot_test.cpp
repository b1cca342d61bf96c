// A window-mode picture of the offers: the first world with its scene offers unlocked, the money
// plane sent on stage and landed at its airport marker, and a money pile's reward pop-up open on
// the HUD. The drawn frame shows the plane's body where the camera sees the airport and the
// pop-up's window in the middle. The picture goes to $STILLWATER_SHOT_DIR (default ./shots).
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "engine/core/ColorUtility.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "hud/PlayUI.h"
#include "hub/GameManager.h"
#include "offers/AdsCtrl.h"
#include "offers/AdsPickupUI.h"
#include "offers/adsplane.h"
#include "shots/OfferShot.h"
#include "shots/ShotSupport.h"

namespace {

constexpr int kFrames = 1500;  // 25 s at 60 frames a second: the world is up after the loading screen
constexpr int kSendAfter = 60;  // frames after the world came up; the plane lands 6 s later

struct Watch {
  std::string problem;
  int frame = 0, up = 0;
  bool sent = false, opened = false, landed = false;
  glm::ivec2 body{-1, -1};
  shots::PixelBox window;
  engine::Color windowColour;

  void operator()(engine::Engine& e) {
    ++frame;
    const auto [hub, hud, ads] = shots::OffersOfTheSite();
    if (!up && ads) up = frame;
    if (up && !sent && frame == up + kSendAfter) {
      sent = true;
      shots::CallOfferNow(*hud, *ads->SceneOffer(0));
    }
    AdsSceneInteraction* offer = sent ? ads->SceneOffer(0) : nullptr;
    adsplane* flying = offer ? offer->adsplane_.get() : nullptr;
    if (!opened && flying && flying->leg() == adsplane::Leg::Landed) {
      opened = true;  // the pile's pop-up opens over the landed plane
      if (Ads_MoneyUI* popup = hud->ads_MoneyUI.get()) popup->ShowPanel(ResourcesUsed(ResourcesType::Money, 1250), nullptr);
      else problem = "no money pop-up on the HUD";
    }
    if (frame == kFrames) {
      AdsSceneInteraction* money = ads ? ads->SceneOffer(0) : nullptr;
      adsplane* plane = money ? money->adsplane_.get() : nullptr;
      landed = plane && plane->leg() == adsplane::Leg::Landed;
      if (plane) body = rendertest::PixelOf(e, plane->transform()->position() + engine::Vector3(0, 1.2f, 0));
      Ads_MoneyUI* popup = hud ? hud->ads_MoneyUI.get() : nullptr;
      if (popup && popup->panelObj) {
        window = shots::BoxOf(popup->panelObj->transform(), e.screenHeight());
        windowColour = shots::Painted(popup->panelObj->GetComponent<engine::Image>());
      }
    }
  }
};

}  // namespace

TEST(Shots, TheLandedOfferPlaneAndAPickupPopupInAWindowRun) {
  SHOTS_SKIP_WITHOUT_GL();
  Watch watch;
  std::filesystem::path file = rendertest::ShotFile("offer_plane_popup.png");
  TempDir data;
  rendertest::SaveTutorialDone(data.path());
  ASSERT_EQ(rendertest::RunShot(file, kFrames, data.path(), std::ref(watch)), 0);
  std::cout << "picture: " << file << "\n";
  ASSERT_TRUE(watch.problem.empty()) << watch.problem;
  ASSERT_TRUE(watch.up) << "the world never came up";
  ASSERT_TRUE(watch.landed) << "the plane had landed by the shot";
  shots::Picture picture;
  std::string err;
  ASSERT_TRUE(picture.Load(file, err)) << err;
  ASSERT_TRUE(picture.Inside(watch.body)) << "the airport is in view: " << watch.body.x << "," << watch.body.y;
  // Under the pop-up's dim the light fuselage still stands out from the lawn beside it.
  const glm::ivec2 lawn = watch.body + glm::ivec2(0, 60);
  ASSERT_TRUE(picture.Inside(lawn));
  const glm::ivec4 body = picture.At(watch.body), grass = picture.At(lawn);
  EXPECT_GT(body.r + body.g + body.b, grass.r + grass.g + grass.b + 40)
      << "the plane's body is drawn where it landed: " << body.r << " " << body.g << " " << body.b;
  int matching = 0, samples = 0;
  ASSERT_TRUE(shots::CountMatching(picture, watch.window, watch.windowColour, {0.15f, 0.85f}, {0.1f, 0.9f}, matching,
                                   samples));
  EXPECT_GE(matching, samples - 1) << "the pop-up's window is drawn";
}
