// Window-mode pictures of the cemetery and the crematorium wing on a new game, just past the
// tutorial: each building shows one lock sign at most, the next level it needs, under its
// player-facing name, and every sign stands behind the HUD.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "data/TempDir.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "render/RenderTestSupport.h"
#include "upgrades/LockUI.h"

namespace {

const engine::Vector3 kCameraOffset{-15.6f, 20, 15.22f};

// Holds the results as well as the hook, so the run has to call this very object; a copy would
// count into its own boards and texts.
struct SignsShot {
  SignsShot(engine::Vector3 at, float viewSize) : lookAt(at), size(viewSize) {}
  engine::Vector3 lookAt;
  float size;
  int frames = 900;
  std::map<BuildingType, int> boards;  // boards shown, by building
  std::string texts;
  int frame = 0;

  void operator()(engine::Engine&) {
    if (engine::GameObject* rig = engine::GameObject::Find("CameraRig")) rig->transform()->SetPosition(lookAt + kCameraOffset);
    if (engine::Camera* cam = engine::Camera::main()) cam->orthographicSize = size;
    // The camera is set on each call, but the signs are counted once: with frames at 900, on the
    // 899th call.
    if (++frame != frames - 1) return;
    // Goes through the signs registered for all buildings, in the camera's view or not, so the
    // counts don't depend on lookAt.
    for (const auto& [building, signs] : LockUI::buildingLockDic)
      for (const LockUI* sign : signs)
        if (sign->levelTip && sign->levelTip->activeInHierarchy()) {
          // An entry comes into being only with a building's first visible sign, so an empty map
          // means that no sign shows.
          ++boards[building];
          // The separator keeps the end of one sign's text and the start of the next from reading
          // as one name.
          if (auto* t = sign->levelTip->GetComponentInChildren<engine::Text>()) texts += std::string(t->text()) + "|";
        }
  }
};

}  // namespace

TEST(Shots, OneLockSignABuildingNamedAsThePlayerKnowsIt) {
  std::string why;
  if (!rendertest::GlDisplay(why)) GTEST_SKIP() << "no GL display: " << why;
  struct Case {
    const char* file;
    engine::Vector3 lookAt;
    float size;
  };
  const Case cases[] = {{"lock_signs_cemetery.png", {34, 0, 0}, 22}, {"lock_signs_wing.png", {18, 0, -30}, 22}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::filesystem::path file = rendertest::ShotFile(c.file);
    // A fresh directory for each case, so the second picture doesn't start from the first one's
    // save.
    TempDir data;
    rendertest::SaveTutorialDone(data.path());
    SignsShot shot(c.lookAt, c.size);
    ASSERT_EQ(rendertest::RunShot(file, shot.frames, data.path(), [&shot](engine::Engine& e) { shot(e); }), 0);
    // Without a sign the checks below would pass with nothing to look at.
    EXPECT_FALSE(shot.boards.empty()) << "no sign shows";
    for (const auto& [building, count] : shot.boards) EXPECT_EQ(count, 1) << "building " << static_cast<int>(building);
    for (const char* internal : {"BoneAsh", "WhiteCar", "CremationIdle"})
      EXPECT_EQ(shot.texts.find(internal), std::string::npos) << shot.texts;
    EXPECT_TRUE(std::filesystem::exists(file));
  }
}
