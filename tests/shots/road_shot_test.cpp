// Window pictures of the whole road as a player sees it: the first world early (a few
// customers), the first world late (a busy site with the wing open) and the second world late.
// The late first world's picture looks at the crematorium wing. Each picture is checked where the camera puts the heads of the people walking or waiting
// on screen at the last frame. The pictures go to $STILLWATER_SHOT_DIR (default ./shots).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/TempDir.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ActorModel.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/final_rest/Crematorium.h"
#include "render/RenderTestSupport.h"
#include "road/RoadSaves.h"

namespace {

using engine::Vector3;

// Every person's head is one skin colour; flat shading only scales it.
bool Skin(int r, int g, int b) { return r > 110 && r > g && g > b && r - b > 30; }

struct Head {
  std::string who;
  glm::ivec2 pixel;
};

// The heads of the people out of their cars at the last frame, clear of the HUD's bars.
class RoadShot {
 public:
  RoadShot(int frames, std::function<void()> atLast) : frames_(frames), atLast_(std::move(atLast)) {}
  std::vector<Head> heads;
  int people = 0;
  std::optional<Vector3> lookAt;  // the camera turned there shortly before the picture

  void operator()(engine::Engine& e) {
    ++frame_;
    if (frame_ == frames_ - 30 && lookAt) LookAt(*lookAt);
    if (frame_ != frames_) return;
    if (atLast_) atLast_();
    const int w = e.screenWidth(), h = e.screenHeight();
    for (Actor* a : engine::GameObject::FindObjectsOfType<Actor>()) {
      ++people;
      const std::string& name = a->gameObject()->name();
      if (name.rfind("Corpse", 0) == 0) continue;  // lying in its coffin, no head up
      if (a->actorState != ActorState::Walk && a->actorState != ActorState::Wait) continue;
      engine::Transform* model = a->actorModel ? a->actorModel->characterModel.get() : nullptr;
      if (!model || !model->gameObject()->activeInHierarchy()) continue;
      const glm::ivec2 p = rendertest::PixelOf(e, model->TransformPoint(Vector3(0, 1.6f, 0)));
      if (p.x < 4 || p.x >= w - 4 || p.y < h / 6 || p.y >= h * 4 / 5) continue;
      heads.push_back({name, p});
    }
    // The wing's furnace crews stand at their furnaces.
    for (NPC* n : engine::GameObject::FindObjectsOfType<NPC>()) {
      if (n->npcType != NPCType::Cremator) continue;
      engine::Transform* model = n->transform()->Find("Character");
      if (!model || !model->gameObject()->activeInHierarchy()) continue;
      const glm::ivec2 p = rendertest::PixelOf(e, model->TransformPoint(Vector3(0, 1.6f, 0)));
      if (p.x < 4 || p.x >= w - 4 || p.y < h / 6 || p.y >= h * 4 / 5) continue;
      heads.push_back({n->gameObject()->name(), p});
    }
  }

 private:
  static void LookAt(const Vector3& at) {
    engine::Camera* cam = engine::Camera::main();
    engine::Transform* rig = cam ? cam->transform()->parent() : nullptr;
    if (!rig) return;
    rig->SetPosition(at + Vector3(-15.6f, 20, 15.22f));
    cam->orthographicSize = 19;
  }

  int frames_;
  std::function<void()> atLast_;
  int frame_ = 0;
};

// Runs the game on `save` and checks the picture: at least `least` heads on screen, and most
// of them drawn in skin (a roof or a neighbour may hide a few).
void ShootAndCheck(const std::string& file, int frames, const std::function<void(const std::filesystem::path&)>& save,
                   size_t least, std::function<void()> atLast = {}, std::optional<Vector3> lookAt = {}) {
  std::string why;
  if (!rendertest::GlDisplay(why)) GTEST_SKIP() << "no GL display: " << why;
  const std::filesystem::path shot = rendertest::ShotFile(file);
  TempDir data;
  save(data.path());
  RoadShot road(frames, std::move(atLast));
  road.lookAt = lookAt;
  const int status = rendertest::RunShot(shot, frames, data.path(), [&road](engine::Engine& e) { road(e); });
  ASSERT_EQ(status, 0);
  ASSERT_GE(road.heads.size(), least) << "customers on screen at the shot (" << road.people << " people in all)";
  rendertest::Picture pic;
  ASSERT_TRUE(pic.Load(shot, why)) << why;
  size_t skin = 0;
  std::string misses;
  for (const Head& head : road.heads) {
    ASSERT_TRUE(pic.Inside(head.pixel)) << head.who;
    const glm::ivec4 c = pic.At(head.pixel);
    if (Skin(c.r, c.g, c.b)) ++skin;
    else misses += " " + head.who + "@" + std::to_string(head.pixel.x) + "," + std::to_string(head.pixel.y) + "=" +
                   std::to_string(c.r) + "/" + std::to_string(c.g) + "/" + std::to_string(c.b);
  }
  EXPECT_GE(skin * 3, road.heads.size() * 2) << skin << " of " << road.heads.size() << " heads drawn:" << misses;
}

}  // namespace

TEST(RoadShots, TheFirstWorldEarlyWithAFewCustomers) {
  ShootAndCheck("road_world1_early.png", 1500, [](const std::filesystem::path& d) { roadsave::FirstHour(d); }, 2);
}

TEST(RoadShots, TheFirstWorldLateABusySiteWithTheWingOpen) {
  bool open = false;
  ShootAndCheck(
      "road_world1_late.png", 1500,
      [](const std::filesystem::path& d) { ASSERT_TRUE(roadsave::LateGame(d, 1, STILLWATER_SOURCE_DATA_DIR)); }, 5,
      [&open] { open = Crematorium::IsUnlock(); }, Vector3(8, 0, -30));
  if (IsSkipped()) return;
  EXPECT_TRUE(open) << "the wing is shut in the late first world";
}

TEST(RoadShots, TheSecondWorldLate) {
  ShootAndCheck(
      "road_world2_late.png", 1500,
      [](const std::filesystem::path& d) { ASSERT_TRUE(roadsave::LateGame(d, 2, STILLWATER_SOURCE_DATA_DIR)); }, 5);
}
