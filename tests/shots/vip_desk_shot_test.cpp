// A window-mode picture of the VIP desk: the VIP offer taken on the road, the VIP seated at its
// desk and the family on the two seats beside it, the camera close on the desk and the game held
// still once all three sit. Each is drawn where it sits, none inside another. The picture goes to
// $STILLWATER_SHOT_DIR (default ./shots).
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ActorModel.h"
#include "facilities/arrivals/HighWay.h"
#include "hub/CameraManager.h"
#include "hud/PlayUI.h"
#include "hub/GameManager.h"
#include "hub/GameSceneManager.h"
#include "offers/AdsCtrl.h"
#include "shots/OfferShot.h"
#include "shots/ShotSupport.h"

namespace {

constexpr int kFrames = 3600;   // a minute at 60 frames a second: enough for the hearse and the walk in
constexpr int kSendAfter = 60;  // frames after the world came up

struct Watch {
  int frame = 0, up = 0;
  bool sent = false, taken = false, held = false;
  std::vector<engine::Ref<Actor>> seated;  // the VIP, then the family
  std::vector<glm::ivec2> pixels;

  static bool Sits(Actor* a) {
    engine::Animator* anim = a ? a->gameObject()->GetComponentInChildren<engine::Animator>(true) : nullptr;
    return a && a->pathNode.empty() && anim && anim->IsInState("Sit");
  }
  void operator()(engine::Engine& e) {
    ++frame;
    const auto [hub, hud, ads] = shots::OffersOfTheSite();
    if (!up && ads) up = frame;
    if (!up) return;
    AdsSceneInteraction* vip = ads->SceneOffer(2);
    if (!sent && frame == up + kSendAfter) {
      sent = true;
      shots::CallOfferNow(*hud, *vip);
    }
    if (sent && !taken && vip->IsBtnShow) {
      HighWay* road = hub->gameSceneManager->highWay.get();
      if (!road || !road->vipActor) return;
      seated = {road->vipActor};
      for (const auto& f : road->vipActor->actorModel->familys) seated.push_back(f);
      vip->PanelShow();
      vip->Btn_StartAds->onClick.Invoke();
      taken = true;
    }
    if (taken && !held && std::all_of(seated.begin(), seated.end(), [](const auto& a) { return Sits(a.get()); })) {
      held = true;
      const engine::Vector3 desk = seated[0]->transform()->position();
      CameraManager* camera = hub->cameraManager.get();
      engine::Tweens::KillTweensOf(camera->cameraRoot.get());
      camera->SetCameraPos(desk + engine::Vector3(-15.6f, 20, 15.22f));
      engine::Camera::main()->orthographicSize = 6;
      engine::Time::SetTimeScale(0);  // all three stay seated until the picture
    }
    if (frame == kFrames && held)
      for (const auto& a : seated) pixels.push_back(rendertest::PixelOf(e, a->transform()->position() + engine::Vector3(0, 0.8f, 0)));
  }
};

}  // namespace

TEST(Shots, TheVipAndTheFamilySitSideBySideAtTheVipDesk) {
  SHOTS_SKIP_WITHOUT_GL();
  Watch watch;
  shots::Picture picture;
  std::filesystem::path file;
  shots::TakeShotOnSave("vip_desk_seated.png", kFrames, [](engine::PrefsStore&, int64_t) {}, std::ref(watch), picture,
                        file);
  if (HasFatalFailure()) return;
  std::cout << "picture: " << file << "\n";
  ASSERT_TRUE(watch.up) << "the world never came up";
  ASSERT_TRUE(watch.taken) << "the VIP hearse never reached its stop";
  ASSERT_TRUE(watch.held) << "the VIP and the family never all sat";
  ASSERT_EQ(watch.pixels.size(), watch.seated.size());
  for (size_t i = 0; i < watch.pixels.size(); ++i) {
    EXPECT_TRUE(picture.Inside(watch.pixels[i])) << i;
    for (size_t j = 0; j < i; ++j)
      EXPECT_GT(glm::length(glm::vec2(watch.pixels[i] - watch.pixels[j])), 20.0f) << i << " and " << j << " overlap";
  }
}
