// A window-mode picture of the first world with its upgrade tips: the reception's panel is open
// on its second desk, so the scene's pointer hovers where that desk will stand; the lock sign
// of the reception's next desks names the level they need, and the building markers stand over
// the roofs. The picture goes to $STILLWATER_SHOT_DIR (default ./shots); the test reads it back
// and checks the colours where the camera puts the pointer, a sign's board and a marker.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"
#include "data/TempDir.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/SqlitePrefsStore.h"
#include "render/RenderTestSupport.h"
#include "upgrades/ListenerBuildingStatus.h"
#include "upgrades/UpgradePanel.h"

namespace {

constexpr int kFrames = 900;          // the world scene is up and running well before
constexpr int kOpen = kFrames - 240;  // the reception's panel opens on its second desk

enum class Look { Pointer, Board, Marker };

using Sample = rendertest::LookSample<Look>;

// Flat shading scales a colour, so the test checks its make-up.
bool Matches(Look look, int r, int g, int b) {
  switch (look) {
    case Look::Pointer: return r > b + 100 && g > b + 60 && r >= g;  // gold
    case Look::Board: return b > 140 && std::max({r, g, b}) - std::min({r, g, b}) < 25;  // the pale board
    case Look::Marker: return g > r + 40 && g > b + 30;              // green: something to buy
  }
  return false;
}

struct TipsShot {
  std::string problem;
  std::vector<Sample> samples;
  int frame = 0;

  void operator()(engine::Engine& e) {
    ++frame;
    if (frame == kOpen)
      LogicNodeMgr::Instance()->SendEventNow(GameEventKey::SelectBuilding, ParamList{11, 11012});
    if (frame == kFrames) Measure(e);
  }

  static engine::GameObject* Shown(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go && go->activeInHierarchy() ? go : nullptr;
  }

  void Measure(engine::Engine& e) {
    engine::Camera* cam = engine::Camera::main();
    UpgradePanel* panel = engine::GameObject::FindObjectOfType<UpgradePanel>();
    if (!cam || !panel || !panel->m_bIsShow) {
      problem = "the reception's panel is not open at the shot";
      return;
    }
    const std::string anchors = "Site/Reception/UpgradeAnchors/";
    engine::GameObject* pointer = Shown(anchors + "Pointer_1101");
    engine::GameObject* sign = Shown(anchors + "Sign_L2/LevelTip");
    if (!pointer || !sign || Shown(anchors + "Sign_L3/LevelTip")) {
      problem = std::string("not shown:") + (pointer ? "" : " pointer") + (sign ? "" : " sign") +
                (Shown(anchors + "Sign_L3/LevelTip") ? "; the level-3 sign stands over the level-2 one" : "");
      return;
    }
    auto pixel = [&e](const engine::Vector3& world) { return rendertest::PixelOf(e, world); };
    const engine::Vector3 right = cam->transform()->right();
    samples.push_back({"the pointer's stalk", pixel(pointer->transform()->position() + engine::Vector3(0, 2.7f, 0)),
                       Look::Pointer});
    // The board beside its text, right of the middle line.
    samples.push_back({"the level-2 sign's board", pixel(sign->transform()->position() + right * 1.35f), Look::Board});
    // The first building marker the camera shows above the panel.
    auto* markers = engine::GameObject::FindObjectOfType<ListenerBuildingStatus>(true);
    const int panelTop = e.screenHeight() - 320;
    for (const auto& m : markers ? markers->aimTipRenderers : decltype(markers->aimTipRenderers){}) {
      if (!m || !m->activeInHierarchy()) continue;
      const glm::ivec2 at = pixel(m->transform()->position() + engine::Vector3(0, 1.2f, 0));
      if (at.x < 10 || at.x >= e.screenWidth() - 10 || at.y < 150 || at.y >= panelTop) continue;
      samples.push_back({"a building marker", at, Look::Marker});
      break;
    }
  }
};

}  // namespace

TEST(Shots, TheReceptionWithItsUpgradePointerLockSignsAndMarker) {
  std::string why;
  if (!rendertest::GlDisplay(why)) GTEST_SKIP() << "no GL display: " << why;
  const std::filesystem::path file = rendertest::ShotFile("upgrade_tips.png");

  TempDir data;
  {
    // A player past the tutorial (signs in level mode, markers shown) with money to spend.
    engine::Engine save;
    auto store = engine::SqlitePrefsStore::Open(data.path());
    store->Set("NewbieGuide1", 1);
    store->Set("Money1", 100000);
    store->Commit();
  }
  TipsShot shot;
  ASSERT_EQ(rendertest::RunShot(file, kFrames, data.path(), [&shot](engine::Engine& e) { shot(e); }), 0);
  ASSERT_TRUE(shot.problem.empty()) << shot.problem;
  rendertest::ExpectSamples(file, shot.samples, 3, Matches);
}
