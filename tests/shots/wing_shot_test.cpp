// A window-mode picture of the crematorium wing at work in the first world: a save whose wing is
// open with two memorial rooms, a furnace, a sofa group, a columbarium hall and a buggy bought,
// every ordinary body sent to the wing, and the game run fast until families pass its rooms. The
// picture goes to $STILLWATER_SHOT_DIR (default ./shots) as wing.png; the test reads it back and
// checks the colours where the camera puts an open and a locked memorial room and a lit furnace.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "config/G.h"
#include "config/GameData.h"
#include "core/Counters.h"
#include "core/GameLinks.h"
#include "data/TempDir.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/SqlitePrefsStore.h"
#include "engine/scene/SceneManager.h"
#include "facilities/final_rest/Cremation.h"
#include "facilities/final_rest/Memorial.h"
#include "goals/StarRewardPanel.h"
#include "render/RenderTestSupport.h"

namespace {

constexpr int kFrames = 4200;
constexpr float kFast = 20;  // the road runs this much faster than real time

enum class Look { Open, Locked, Fire };

using Sample = rendertest::LookSample<Look>;

bool Matches(Look look, int r, int g, int b) {
  switch (look) {
    case Look::Open: return std::min({r, g, b}) > 120 && b >= g;        // the lavender floor
    case Look::Locked: return std::max({r, g, b}) < 80;                 // the dark cover
    case Look::Fire: return r > g + 50 && g > b;                        // orange
  }
  return false;
}

void SaveOpenWing(const std::filesystem::path& dataDir) {
  engine::Engine e;
  auto store = engine::SqlitePrefsStore::Open(dataDir);
  for (const char* key : {"NewbieGuide1", "crematorium_unlock", "1_1701_17011", "1_1701_17012", "1_1702_17021",
                          "1_1801_18011", "1_1801_18012", "1_1802_18021", "1_1803_18031", "1_1804_18041",
                          "1_1901_19011", "1_1902_19021", "1_2001_20011", "1_2002_20021", "1_2003_20031",
                          "1_2101_21011", "1_2102_21021"})
    store->Set(key, 1);
  store->Set("Scene_Star1", 5);
  for (int star = 1; star <= 5; ++star) store->Set(StarRewardPanel::kTakenKey + std::string("1") + std::to_string(star), 1);
  store->Commit();
}

class WingShot {
 public:
  std::string problem;
  std::vector<Sample> samples;
  int64_t cremated = 0;

  void operator()(engine::Engine& e) {
    ++frame_;
    if (!ready_) {
      engine::Scene* scene = engine::SceneManager::GetActiveScene();
      const Memorial* m = engine::GameObject::FindObjectOfType<Memorial>();
      // The hub has built the open wing's rooms.
      ready_ = scene && scene->name() == "PlayScene" && m && !m->memorialRooms.empty();
      if (ready_) SetUp();
      else if (frame_ == kFrames) problem = "the first world did not come up";
    }
    if (frame_ == kFrames && problem.empty()) Measure(e);
  }

 private:
  void SetUp() {
    memorial_ = engine::GameObject::FindObjectOfType<Memorial>();
    furnaces_ = engine::GameObject::FindObjectOfType<Cremation>();
    if (!memorial_ || !furnaces_ || !G::dc.gd) {
      problem = "the first world with its wing is not running";
      return;
    }
    if (memorial_->memorialRooms.size() < 4 || furnaces_->cremationRooms.empty()) {
      problem = "the wing's rooms were not built";
      return;
    }
    for (float& r : G::dc.gd->moduleRatiosDict.at(1)->ratio) r = 1;
    // Short ceremonies and burns, so that the first families reach the furnace and the columbarium.
    memorial_->InitMemorialRoomTime(4);
    furnaces_->InitCremationRoomWaitTime(6);
    furnaces_->InitCremationRoomTidyCorpseTime(2);
    engine::Time::SetTimeScale(kFast);
    // The camera over the memorial rooms and the furnaces.
    engine::Camera* cam = engine::Camera::main();
    engine::Transform* rig = cam ? cam->transform()->parent() : nullptr;
    if (!rig) {
      problem = "no camera rig";
      return;
    }
    rig->SetPosition(furnaces_->transform()->position() + engine::Vector3(-6, 0, 3) + engine::Vector3(-15.6f, 20, 15.22f));
    cam->orthographicSize = 19;
  }

  void Measure(engine::Engine& e) {
    engine::Time::SetTimeScale(1);
    cremated = Counters::Get("cremated");
    auto pixel = [&e](const engine::Vector3& world) { return rendertest::PixelOf(e, world); };
    const MemorialRoom& locked = memorial_->memorialRooms[3];
    if (!memorial_->memorialRooms[0].unlock || !memorial_->memorialRooms[1].unlock || locked.unlock ||
        !memorial_->memorialRooms[0].door || !memorial_->memorialRooms[1].door || !locked.door) {
      problem = "memorial rooms 1 and 2 should be open, room 4 locked";
      return;
    }
    // A room taking in a body has its coffin and bearers at the door: the floor shows in one without.
    const MemorialRoom& open = memorial_->memorialRooms[0].use && !memorial_->memorialRooms[1].use
                                   ? memorial_->memorialRooms[1]
                                   : memorial_->memorialRooms[0];
    // Between the room's seats and its door: bare floor when open, the cover when locked.
    const engine::Vector3 floor(0.9f, 0.13f, -1.0f);
    samples.push_back({"an open memorial room's floor", pixel(open.door->position() + floor), Look::Open});
    samples.push_back({"a locked memorial room's cover", pixel(locked.door->position() + engine::Vector3(0, 0.5f, -4.5f)),
                       Look::Locked});
    const CremationRoom& furnace = furnaces_->cremationRooms[0];
    engine::Transform* fire = furnace.furnace ? furnace.furnace->Find("Fx_IncineratorFirePlane_1") : nullptr;
    if (!fire || !fire->gameObject()->activeInHierarchy()) {
      problem = "the first furnace is not lit";
      return;
    }
    samples.push_back({"the first furnace's fire", pixel(fire->position() + engine::Vector3(0.4f, 1.25f, 0.05f)), Look::Fire});
  }

  int frame_ = 0;
  bool ready_ = false;
  Memorial* memorial_ = nullptr;
  Cremation* furnaces_ = nullptr;
};

}  // namespace

TEST(Shots, TheCrematoriumWingAtWork) {
  std::string why;
  if (!rendertest::GlDisplay(why)) GTEST_SKIP() << "no GL display: " << why;
  const std::filesystem::path file = rendertest::ShotFile("wing.png");

  TempDir data;
  SaveOpenWing(data.path());
  WingShot shot;
  const int status = rendertest::RunShot(file, kFrames, data.path(), [&shot](engine::Engine& e) { shot(e); });
  GameLinks::Reset();
  ASSERT_EQ(status, 0);
  ASSERT_TRUE(shot.problem.empty()) << shot.problem;
  EXPECT_GE(shot.cremated, 1) << "a body was cremated before the shot";

  rendertest::ExpectSamples(file, shot.samples, 3, Matches);
}
