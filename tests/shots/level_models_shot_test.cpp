// Window pictures of each facility that shows its building level, at level 1 and at the top of
// its table in the first world, and of the second world's reception at level 3. The building's
// level comes from the save, as after a restart. Each picture is checked at a piece that only the
// later level builds: drawn there in the piece's own colour (under the light) at the higher
// level, and not at level 1. The pictures go to $STILLWATER_SHOT_DIR (default ./shots).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>

#include "config/G.h"
#include "data/TempDir.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/SqlitePrefsStore.h"
#include "facilities/arrivals/SceneBuildBase.h"
#include "render/RenderTestSupport.h"
#include "road/RoadSaves.h"

namespace {

using engine::Vector3;

constexpr int kFrames = 700;  // the world is up and its building models placed
const Vector3 kCameraOffset{-15.6f, 20, 15.22f};

struct Facility {
  const char* file;      // the picture's name stem
  const char* object;    // the facility's object under the scene's "Site"
  int building;          // whose saved level it shows
  Vector3 lookAt;        // from the facility's position
  float viewSize;        // half the view's height, world units
  Vector3 piece;         // a point of a piece the higher level builds, from the facility's position
  const char* colour;    // that piece's colour
};

// The entry road is built up with the lot's level.
const Facility kFacilities[] = {
    {"road", "Road", 10, {-8, 0, -2}, 12, {-11, 3.6f, -4.2f}, "#2E5E8E"},
    {"parking_lot", "ParkingLot", 10, {-7, 0, 9}, 13, {-14.0f, 0.9f, 7.6f}, "#D870A0"},
    {"reception", "Reception", 11, {4, 0, -4}, 14, {3.0f, 12.9f, -3.0f}, "#C8A040"},
    {"vault", "Vault", 16, {0, 0, 0}, 8, {-2.3f, 2.0f, -2.3f}, "#E8D890"},
    {"morgue", "Morgue", 13, {5, 0, 2}, 14, {5.27f, 5.6f, 3.8f}, "#B87333"},
    {"staff_lounge", "StaffLounge", 15, {0, 0, 0}, 8, {3.8f, 1.9f, -1.2f}, "#8CB4C8"},
    // The church's pews are of a darker wood at the top level.
    {"church", "Church", 12, {0, 0, -3}, 10, {2.8f, 0.51f, -4.5f}, "#4A2E1A"},
};

engine::Color Hex(const char* hex) {
  auto byte = [hex](int i) { return static_cast<float>(std::stoi(std::string(hex + 1 + 2 * i, 2), nullptr, 16)) / 255; };
  return {byte(0), byte(1), byte(2), 1};
}

// Drawn in `c` under flat light: the pixel is a scaled copy of it.
bool Lit(const glm::ivec4& px, const engine::Color& c) {
  const float r = c.r * 255, g = c.g * 255, b = c.b * 255;
  const float k = (px.r * r + px.g * g + px.b * b) / (r * r + g * g + b * b);
  if (k < 0.35f || k > 1.3f) return false;
  return std::max({std::abs(px.r - k * r), std::abs(px.g - k * g), std::abs(px.b - k * b)}) < 18;
}

class LevelShot {
 public:
  std::string problem;
  glm::ivec2 pixel{-1, -1};
  int shownLevel = 0;

  explicit LevelShot(const Facility& f) : f_(f) {}

  void operator()(engine::Engine& e) {
    ++frame_;
    if (frame_ < 10) return;
    engine::GameObject* root = engine::GameObject::Find("Site");
    engine::Transform* found = root ? root->transform()->Find(f_.object) : nullptr;
    engine::GameObject* site = found ? found->gameObject() : nullptr;
    engine::Camera* cam = engine::Camera::main();
    engine::Transform* rig = cam ? cam->transform()->parent() : nullptr;
    if (!site || !rig) {
      if (frame_ == kFrames) problem = std::string("no Site/") + f_.object + " or no camera rig at the shot";
      return;
    }
    const Vector3 at = site->transform()->position();
    rig->SetPosition(at + f_.lookAt + kCameraOffset);
    cam->orthographicSize = f_.viewSize;
    if (frame_ != kFrames) return;
    pixel = rendertest::PixelOf(e, at + f_.piece);
    if (auto* facility = site->GetComponent<SceneBuildBase>()) shownLevel = facility->scnenCurLevel;
  }

 private:
  const Facility& f_;
  int frame_ = 0;
};

// The save of a player past the world's tutorial with the building at `level`: level 1 as it
// starts, a late game (every building and unit at the top) otherwise.
void Save(const std::filesystem::path& dir, int world, int building, int level, int top) {
  if (level == top) {
    ASSERT_TRUE(roadsave::LateGame(dir, world, STILLWATER_SOURCE_DATA_DIR));
    return;
  }
  if (level != 1) {
    ASSERT_TRUE(roadsave::LateGame(dir, world, STILLWATER_SOURCE_DATA_DIR));
  }
  engine::Engine e;
  auto s = engine::SqlitePrefsStore::Open(dir);
  roadsave::TutorialDone(*s, world);
  s->Set(std::to_string(world) + "_" + std::to_string(building), level);
  ASSERT_TRUE(s->Commit());
}

// The picture of the facility at `level`, and whether it shows the higher level's piece.
void Shoot(const Facility& f, int world, int level, int top, bool& showsPiece) {
  const std::string file = std::string("level_") + f.file + "_world" + std::to_string(world) + "_level" +
                           std::to_string(level) + ".png";
  const std::filesystem::path shot = rendertest::ShotFile(file);
  TempDir data;
  Save(data.path(), world, f.building, level, top);
  if (::testing::Test::HasFatalFailure()) return;
  LevelShot run(f);
  ASSERT_EQ(rendertest::RunShot(shot, kFrames, data.path(), [&run](engine::Engine& e) { run(e); }), 0);
  ASSERT_TRUE(run.problem.empty()) << run.problem;
  EXPECT_EQ(run.shownLevel, level) << file;
  rendertest::Picture pic;
  std::string err;
  ASSERT_TRUE(pic.Load(shot, err)) << err;
  ASSERT_TRUE(pic.Inside(run.pixel)) << file << ": " << run.pixel.x << "," << run.pixel.y;
  const glm::ivec4 c = pic.At(run.pixel);
  showsPiece = Lit(c, Hex(f.colour));
  std::cout << file << " at " << run.pixel.x << "," << run.pixel.y << ": " << c.r << " " << c.g << " " << c.b
            << "\n";
}

constexpr int kTop = 5;  // the levels of these buildings' tables in both worlds

}  // namespace

TEST(LevelShots, EachFacilityOfTheFirstWorldIsMoreBuiltUpAtTheTopLevelThanAtLevelOne) {
  std::string why;
  if (!rendertest::GlDisplay(why)) GTEST_SKIP() << "no GL display: " << why;
  for (const Facility& f : kFacilities) {
    SCOPED_TRACE(f.file);
    bool atOne = true, atTop = false;
    Shoot(f, 1, 1, kTop, atOne);
    if (HasFatalFailure()) return;
    Shoot(f, 1, kTop, kTop, atTop);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(atOne) << "level 1 already shows the top level's piece";
    EXPECT_TRUE(atTop) << "the top level's piece is not drawn";
  }
}

TEST(LevelShots, TheSecondWorldsReceptionAtLevelThreeShowsItsUpperStorey) {
  std::string why;
  if (!rendertest::GlDisplay(why)) GTEST_SKIP() << "no GL display: " << why;
  // The window band of the upper storey the third level adds, on its face towards the camera.
  const Facility hall{"reception", "Reception", 11, {1, 0, -1}, 11, {0.5f, 5.9f, 3.03f}, "#8CB4C8"};
  bool atThree = false, atOne = true;
  Shoot(hall, 2, 3, kTop, atThree);
  if (HasFatalFailure()) return;
  Shoot(hall, 2, 1, kTop, atOne);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(atThree) << "level 3 does not show its upper storey";
  EXPECT_FALSE(atOne) << "level 1 already shows the upper storey";
}
