// A window-mode picture of the first world at work: cars queued on the road and parked in the
// lot, families queued in the reception's lanes and served at its desk. Spaces and a desk are
// opened directly once the world runs (their upgrade models do it in play). The picture goes to
// $STILLWATER_SHOT_DIR (default ./shots); the test reads it back and checks the colours of the
// cars and the families where the camera puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/TempDir.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Model.h"
#include "engine/scene/SceneManager.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/HighWay.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/arrivals/Reception.h"
#include "hub/GameSceneManager.h"
#include "reception/RoadTestSupport.h"
#include "render/RenderTestSupport.h"
#include "ui/CapacityText.h"
#include "ui/SceneCanvas.h"

namespace {

constexpr int kOpenAt = 600;                // frames: the world is up and its tutorial done
constexpr int kFrames = kOpenAt + 50 * 60;  // 50 s of customers later
constexpr float kArrivals = 8;              // seconds between two customers
const engine::Vector3 kLookAt{-31, 0, 5};   // the road's end, the lot and the reception
constexpr float kViewSize = 30;            // half the view's height, world units
const engine::Vector3 kCameraOffset{-15.6f, 20, 15.22f};

// The colours of the pieces of the model drawn under `drawn`.
std::vector<engine::Color> ModelColours(const engine::Transform* drawn) {
  const engine::ModelRenderer* r = drawn ? drawn->gameObject()->GetComponentInChildren<engine::ModelRenderer>() : nullptr;
  const std::vector<engine::ModelPiece>* pieces = r ? engine::ModelCatalog::Get().Find(r->model) : nullptr;
  std::vector<engine::Color> out;
  if (pieces)
    for (const engine::ModelPiece& p : *pieces) out.push_back(p.color);
  return out;
}

struct Sample {
  std::string what;
  glm::ivec2 pixel;
  std::vector<engine::Color> colours;  // the lit colour is one of these scaled by the light
};

class ReceptionShot {
 public:
  std::string problem;
  std::vector<Sample> samples;
  int onRoad = 0, inLot = 0, inLanes = 0, served = 0;
  // The lot's occupancy counter as the overlay holds it at the shot.
  std::string counterText;
  engine::Color counterColour;
  glm::ivec2 counterPixel{-1, -1};

  void operator()(engine::Engine& e) {
    ++frame_;
    if (frame_ == kOpenAt) Open();
    if (frame_ >= kOpenAt) Frame();
    if (frame_ == kFrames - 1 && problem.empty()) Measure(e);
  }

 private:
  void Open() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (!scene || scene->name() != "PlayScene" || GameSceneManager::InstanceNull()) {
      problem = "the first world is not running after " + std::to_string(kOpenAt) + " frames";
      return;
    }
    GameSceneManager* registry = GameSceneManager::Instance();
    lot_ = registry->parkingLot.get();
    hall_ = registry->reception.get();
    if (!lot_ || !hall_) {
      problem = "the world has no parking lot or reception";
      return;
    }
    // Three spaces, so that later cars queue on the road, and a desk slow enough for a queue.
    roadtest::OpenRoad(*lot_, *hall_, 3, 20, 25);
    roadtest::Arrivals(kArrivals);
  }

  // The camera holds over the lot and the hall.
  void Frame() {
    if (engine::GameObject* rig = engine::GameObject::Find("CameraRig")) rig->transform()->SetPosition(kLookAt + kCameraOffset);
    if (engine::Camera* cam = engine::Camera::main()) cam->orthographicSize = kViewSize;
  }

  void Measure(engine::Engine& e) {
    if (!lot_ || !hall_ || !HighWay::Current()) {
      problem = "the road, the lot or the hall is gone at the shot";
      return;
    }
    if (SceneCanvas* overlay = engine::GameObject::FindObjectOfType<SceneCanvas>())
      if (CapacityText* counters = overlay->capacityText.get())
        if (engine::Text* t = counters->parkingLotText.get()) {
          counterText = t->text();
          counterColour = t->color();
          counterPixel = rendertest::PixelOf(e, t->transform()->position());
        }
    auto sample = [&](const std::string& what, const engine::Vector3& at, const engine::Transform* model) {
      samples.push_back({what, rendertest::PixelOf(e, at), ModelColours(model)});
    };
    // Clear of the HUD's bars and buttons.
    auto clear = [&](const engine::Vector3& at) {
      const glm::ivec2 p = rendertest::PixelOf(e, at);
      return p.x >= 20 && p.x < 520 && p.y >= 150 && p.y < 780;
    };
    // A visitor's car on the road, queued or driving.
    for (Actor* car : engine::GameObject::FindObjectsOfType<Actor>()) {
      if (car->actorType != ActorType::Visitor || car->actorState != ActorState::Drive || !car->actorModel ||
          !car->actorModel->car || !car->actorModel->characterModel)
        continue;
      engine::Transform* body = car->actorModel->car.get();
      const engine::Vector3 roof = body->position() + engine::Vector3(0, 0.6f, 0);
      if (roof.x > -35 || !clear(roof)) continue;  // the road ends where the lot begins
      if (++onRoad == 1) sample("a car on the road", roof, body);
    }
    // A parked car whose family has walked off.
    for (const auto& space : lot_->parkingSeat) {
      Actor* v = space->actor.get();
      if (!v || !v->actorModel || !v->actorModel->car) continue;
      engine::Transform* body = v->actorModel->car.get();
      const engine::Vector3 roof = body->position() + engine::Vector3(0, 0.6f, 0);
      if (clear(roof) && ++inLot == 1) sample("a car in the lot", roof, body);
    }
    // The newest visitor in the queue and its family: standing in the lane, not yet at the desk,
    // and not waiting long enough for a bubble over its head.
    for (const auto& lane : hall_->actors) inLanes += static_cast<int>(lane.size());
    const ReceptionActor* newest = nullptr;
    for (const ReceptionActor& r : hall_->receptionActors) {
      Actor* v = r.actor.get();
      if (!v || !v->actorModel || v->actorModel->familys.empty() || !v->actorModel->characterModel) continue;
      if (v->transform()->position().x < hall_->transform()->position().x - 6.5f) continue;  // still in the lot
      if (!newest || r.waitTime < newest->waitTime) newest = &r;
    }
    if (!newest) return;
    Actor* v = newest->actor.get();
    sample("a queued visitor", v->transform()->position() + engine::Vector3(0, 0.75f, 0), v->actorModel->characterModel.get());
    Actor* member = v->actorModel->familys.front().get();
    if (member && member->actorModel && member->actorModel->characterModel)
      sample("its family", member->transform()->position() + engine::Vector3(0, 0.7f, 0),
             member->actorModel->characterModel.get());
  }

  int frame_ = 0;
  ParkingLot* lot_ = nullptr;
  Reception* hall_ = nullptr;
};

// Flat shading scales a colour: the pixel must be the colour times one factor.
bool Lit(const glm::ivec4& px, const engine::Color& c, float& factor) {
  const float sum = c.r + c.g + c.b;
  factor = (static_cast<float>(px.r + px.g + px.b) / 255.0f) / std::max(sum, 0.01f);
  if (factor < 0.35f || factor > 1.3f) return false;
  const float tolerance = 28;
  return std::abs(static_cast<float>(px.r) - c.r * factor * 255) < tolerance &&
         std::abs(static_cast<float>(px.g) - c.g * factor * 255) < tolerance &&
         std::abs(static_cast<float>(px.b) - c.b * factor * 255) < tolerance;
}

}  // namespace

TEST(Shots, CarsOnTheRoadAndInTheLotAndFamiliesQueuedAtReception) {
  std::string why;
  if (!rendertest::GlDisplay(why)) GTEST_SKIP() << "no GL display: " << why;
  const std::filesystem::path file = rendertest::ShotFile("reception_queue.png");

  TempDir data;
  rendertest::SaveTutorialDone(data.path());  // customers come on their own
  ReceptionShot shot;
  ASSERT_EQ(rendertest::RunShot(file, kFrames, data.path(), [&shot](engine::Engine& e) { shot(e); }), 0);
  ASSERT_TRUE(shot.problem.empty()) << shot.problem;
  EXPECT_GE(shot.onRoad, 1);
  EXPECT_GE(shot.inLot, 2);
  EXPECT_GE(shot.inLanes, 2);

  rendertest::Picture pic;
  std::string err;
  ASSERT_TRUE(pic.Load(file, err)) << err;
  ASSERT_EQ(shot.samples.size(), 4u);
  for (const Sample& s : shot.samples) {
    SCOPED_TRACE(s.what);
    ASSERT_TRUE(pic.Inside(s.pixel)) << s.pixel.x << "," << s.pixel.y;
    const glm::ivec4 px = pic.At(s.pixel);
    float factor = 0;
    bool lit = false;
    for (const engine::Color& c : s.colours) lit = lit || Lit(px, c, factor);
    EXPECT_TRUE(lit) << "at " << s.pixel.x << "," << s.pixel.y << ": " << px.r << " " << px.g << " " << px.b;
  }

  // The lot's counter is written and drawn, readable, where its transform stands (a facing
  // overlay that turned it about another point drew it elsewhere, mirrored).
  EXPECT_EQ(shot.counterText.size(), 5u) << shot.counterText;
  int inked = 0;
  for (int dy = -12; dy <= 12; ++dy)
    for (int dx = -40; dx <= 40; ++dx) {
      const glm::ivec2 p = shot.counterPixel + glm::ivec2(dx, dy);
      if (pic.Inside(p) && pic.Distance(p, shot.counterColour) < 40) ++inked;
    }
  EXPECT_GE(inked, 20) << "around " << shot.counterPixel.x << "," << shot.counterPixel.y;
}
