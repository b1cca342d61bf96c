// Window-mode pictures of the first world's lot with 6 and with 24 spaces open and cars parked in
// them: every parked car stands in its own bay, along it with its nose to the aisle, and no two
// cars' boxes overlap. The desk is quick, so that no family runs out of patience in its queue.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "data/TempDir.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/Factory.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/arrivals/Reception.h"
#include "hub/GameManager.h"
#include "hub/GameSceneManager.h"
#include "reception/RoadTestSupport.h"
#include "render/RenderTestSupport.h"

namespace {

constexpr int kOpenAt = 600;                    // frames: the world is up
constexpr float kSpeed = 4;                     // the game runs four times as fast once it is
constexpr int kArrivalGap = 24;                 // frames between customers: 1.6 s of play
constexpr int kSettle = 30 * 60 / 4;            // frames after the last one: 30 s of play
const engine::Vector3 kLookAt{-30, 0, 12};      // the lot's middle
const engine::Vector3 kCameraOffset{-15.6f, 20, 15.22f};

// A car seen from above: its model's footprint, 2.4 by 4.2 units, on the ground.
struct Footprint {
  engine::Vector3 centre, forward;
  std::vector<engine::Vector3> Corners() const {
    const engine::Vector3 f = glm::normalize(engine::Vector3(forward.x, 0, forward.z));
    const engine::Vector3 r(f.z, 0, -f.x);
    std::vector<engine::Vector3> out;
    for (float a : {-1.0f, 1.0f})
      for (float b : {-1.0f, 1.0f}) out.push_back(centre + f * (2.1f * a) + r * (1.2f * b));
    return out;
  }
};

// Two rectangles on the ground overlap unless one of their four edge directions separates them;
// touching sides (the bays are as wide as a car) do not count.
bool Overlap(const Footprint& a, const Footprint& b) {
  const auto ca = a.Corners(), cb = b.Corners();
  for (const Footprint* p : {&a, &b}) {
    const engine::Vector3 f = glm::normalize(engine::Vector3(p->forward.x, 0, p->forward.z));
    for (const engine::Vector3& axis : {f, engine::Vector3(f.z, 0, -f.x)}) {
      float a0 = 1e9f, a1 = -1e9f, b0 = 1e9f, b1 = -1e9f;
      for (const auto& c : ca) a0 = std::min(a0, glm::dot(c, axis)), a1 = std::max(a1, glm::dot(c, axis));
      for (const auto& c : cb) b0 = std::min(b0, glm::dot(c, axis)), b1 = std::max(b1, glm::dot(c, axis));
      if (a1 <= b0 + 0.05f || b1 <= a0 + 0.05f) return false;
    }
  }
  return true;
}

struct ParkedCar {
  Footprint car;
  engine::Vector3 bay, bayForward, laneEnd;
};

class LotShot {
 public:
  explicit LotShot(int spaces) : spaces_(spaces) {}
  std::string problem;
  std::vector<ParkedCar> parked;
  std::string empty;  // the spaces without a parked car
  // Some more customers than spaces: a car that waits too long on the road gives up.
  int customers() const { return spaces_ * 2; }
  int frames() const { return kOpenAt + customers() * kArrivalGap + kSettle; }

  void operator()(engine::Engine&) {
    ++frame_;
    if (frame_ == kOpenAt) Open();
    if (!lot_) return;
    if (frame_ > kOpenAt && frame_ <= kOpenAt + customers() * kArrivalGap && (frame_ - kOpenAt) % kArrivalGap == 0)
      if (GameManager* hub = GameManager::Existing(); hub && hub->factory) hub->factory->VisitorCrossTheThreshold();
    if (engine::GameObject* rig = engine::GameObject::Find("CameraRig")) rig->transform()->SetPosition(kLookAt + kCameraOffset);
    if (engine::Camera* cam = engine::Camera::main()) cam->orthographicSize = spaces_ > 6 ? 20.0f : 14.0f;
    if (frame_ == frames() - 1) Measure();
  }

 private:
  void Open() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (!scene || scene->name() != "PlayScene" || GameSceneManager::InstanceNull()) {
      problem = "the first world is not running";
      return;
    }
    GameSceneManager* registry = GameSceneManager::Instance();
    lot_ = registry->parkingLot.get();
    if (!lot_ || !registry->reception) {
      problem = "the world has no parking lot or reception";
      return;
    }
    roadtest::OpenRoad(*lot_, *registry->reception, spaces_, 20, 2);
    engine::Time::SetTimeScale(kSpeed);
  }
  void Measure() {
    for (const auto& s : lot_->parkingSeat) {
      Actor* v = s->actor.get();
      if (!v || !v->actorModel || !v->actorModel->car || !s->seat || v->actorState == ActorState::Drive) {
        empty += " " + std::to_string(s->unitId) + (v ? "(on its way)" : "");
        continue;
      }
      const engine::Transform* car = v->actorModel->car.get();
      const engine::Transform* lane = s->pathIndex < static_cast<int>(lot_->actorInPath.size()) ? lot_->actorInPath[s->pathIndex].get() : nullptr;
      const engine::Vector3 end = lane && lane->childCount() ? lane->GetChild(lane->childCount() - 1)->position() : s->seat->position();
      parked.push_back({{car->position(), car->forward()}, s->seat->position(), s->seat->forward(), end});
    }
  }
  int spaces_;
  int frame_ = 0;
  ParkingLot* lot_ = nullptr;
};

}  // namespace

TEST(Shots, EveryParkedCarStandsInItsOwnBay) {
  std::string why;
  if (!rendertest::GlDisplay(why)) GTEST_SKIP() << "no GL display: " << why;
  for (int spaces : {6, 24}) {
    SCOPED_TRACE(spaces);
    const std::filesystem::path file = rendertest::ShotFile("parking_" + std::to_string(spaces) + "_cars.png");
    TempDir data;
    rendertest::SaveTutorialDone(data.path());
    LotShot shot(spaces);
    ASSERT_EQ(rendertest::RunShot(file, shot.frames(), data.path(), [&shot](engine::Engine& e) { shot(e); }), 0);
    ASSERT_TRUE(shot.problem.empty()) << shot.problem;
    // With the whole lot open, families done with their funerals free spaces about as fast as the
    // road brings cars: some three in four stand parked at any time.
    const int wanted = spaces <= 6 ? spaces : spaces * 3 / 4;
    EXPECT_GE(static_cast<int>(shot.parked.size()), wanted) << "cars parked out of " << spaces << "; empty:" << shot.empty;
    for (size_t i = 0; i < shot.parked.size(); ++i) {
      const ParkedCar& p = shot.parked[i];
      const engine::Vector3 off = p.car.centre - p.bay;
      EXPECT_LT(std::hypot(off.x, off.z), 0.3f) << "car " << i << " stands " << off.x << "," << off.z << " from its bay";
      // Backed in: the car lies along its bay with its nose to the aisle it came by.
      EXPECT_LT(glm::dot(glm::normalize(p.car.forward), p.bayForward), -0.95f) << "car " << i << " is turned across its bay";
      EXPECT_GT(glm::dot(p.car.forward, p.laneEnd - p.bay), 0.0f) << "car " << i << " faces away from the aisle";
      for (size_t j = i + 1; j < shot.parked.size(); ++j)
        EXPECT_FALSE(Overlap(p.car, shot.parked[j].car)) << "cars " << i << " and " << j << " overlap";
    }
    EXPECT_TRUE(std::filesystem::exists(file));
  }
}
