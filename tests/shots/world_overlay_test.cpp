// A window-mode picture of the running game in its first world with the overlay in use: a
// service's progress bar over the reception, a countdown board over the parking lot and a toast
// on the HUD. The picture goes to $STILLWATER_SHOT_DIR (default ./shots) for people to look at;
// the test reads it back and checks the pixels where the camera puts the three.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "hub/GameManager.h"
#include "hub/GameSceneManager.h"
#include "data/TempDir.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/arrivals/Reception.h"
#include "render/RenderTestSupport.h"
#include "ui/SceneCanvas.h"
#include "ui/Toast.h"
#include "ui/ToastManager.h"

namespace {

constexpr int kFrames = 900;           // the world scene is up and running by then
constexpr int kSetUp = kFrames - 30;   // the toast has faded in and still holds at the shot

// A place in the picture and the colour it must show there.
struct Sample {
  std::string what;
  glm::ivec2 pixel;  // top row first
  engine::Color expect;
  float tolerance;   // per channel, 0..255
  bool same = true;  // false: the pixel must differ from `expect` by more than the tolerance
};

// The colour an image paints: its sprite's tinted by the image's own.
engine::Color Painted(const engine::Image* image) {
  const engine::Color tint = image->color();
  const engine::Color base = image->sprite() ? image->sprite()->color : engine::Color::White();
  return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}

// A point of a UI rectangle (fractions across and up) in world units.
engine::Vector3 PointOf(const engine::RectTransform* rect, float across, float up) {
  const auto c = rect->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  return c[0] + (c[3] - c[0]) * across + (c[1] - c[0]) * up;
}

engine::RectTransform* RectOf(engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t); }

// A box of the picture (top-left and bottom-right corners) where a text of a colour stands.
struct Writing {
  std::string text;
  glm::ivec2 topLeft{0, 0}, bottomRight{0, 0};
  engine::Color colour;
};

class WorldOverlayShot : public rendertest::StagedShot<WorldOverlayShot, Sample> {
 public:
  Writing countdown, message;
  WorldOverlayShot() : StagedShot(kSetUp, kFrames) {}

 private:
  friend StagedShot;
  void SetUp() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    GameManager* hub = GameManager::Existing();
    if (!scene || scene->name() != "PlayScene" || !hub || engine::Time::timeScale() != 1.0f ||
        GameSceneManager::InstanceNull()) {
      problem = "the first world is not running after " + std::to_string(kSetUp) + " frames";
      return;
    }
    GameSceneManager* registry = GameSceneManager::Instance();
    SceneCanvas* overlay = registry->sceneCanvas.get();
    if (!overlay || !registry->reception || !registry->parkingLot) {
      problem = "the world scene lacks its overlay, reception or parking lot";
      return;
    }
    // A reception desk at work, a third of its service done (the bar empties as it runs).
    const engine::Vector3 reception = registry->reception->transform()->position();
    bar_ = overlay->CreateBar(reception + engine::Vector3(2.5f, 5.5f, -3.0f));
    bar_->SetActive(true);
    overlay->SetBarProgress(bar_, 0.65f);
    // A countdown that can be skipped for diamonds.
    const engine::Vector3 parking = registry->parkingLot->transform()->position();
    board_ = overlay->CreateTimeText(parking + engine::Vector3(4.5f, 2.5f, 7.0f), 20, 120, [] {},
                                     BuildType::ParkingLot, "parking_resettime", "parking_reset", true);
    board_->SetActive(true);
    overlay->SetTimeText(board_, 95, true);
    ToastManager::Show("Not enough diamond :(", 1);
  }

  void Measure(engine::Engine& e) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !bar_ || !board_ || !ToastManager::curToast) {
      problem = "the camera, the bar, the board or the toast is gone at the shot";
      return;
    }
    const int h = e.screenHeight();
    auto pixel = [&](const engine::Vector3& world) { return rendertest::PixelOf(e, world); };
    auto onScreen = [&](const engine::Vector3& p) { return glm::ivec2(static_cast<int>(p.x), h - 1 - static_cast<int>(p.y)); };

    // The bar's fill runs two thirds of the way; beyond it the track shows.
    auto* fill = RectOf(bar_->transform()->GetChild(1));
    auto* fillImage = fill->GetComponent<engine::Image>();
    samples.push_back({"bar fill", pixel(PointOf(fill, 0.3f, 0.5f)), Painted(fillImage), 14});
    samples.push_back({"bar track past the fill", pixel(PointOf(fill, 0.92f, 0.5f)), Painted(fillImage), 40, false});

    // The board's face, left of its price.
    auto* face = RectOf(board_->transform()->GetChild(0));
    samples.push_back({"board", pixel(PointOf(face, 0.05f, 0.5f)), Painted(face->GetComponent<engine::Image>()), 14});
    auto* time = face->Find("TimeText")->gameObject()->GetComponent<engine::Text>();
    countdown = {time->text(), pixel(PointOf(RectOf(time->transform()), 0, 1)),
                 pixel(PointOf(RectOf(time->transform()), 1, 0)), time->color()};

    // The toast's backdrop, left of its icon, on the screen-space HUD (world units are pixels).
    Toast* toast = ToastManager::curToast.get();
    auto* backdrop = RectOf(toast->transform()->Find("bg"));
    const engine::Color dark = Painted(backdrop->GetComponent<engine::Image>());
    samples.push_back({"toast", onScreen(PointOf(backdrop, 0.03f, 0.5f)), dark, 255 * (1 - dark.a) + 14});
    engine::Text* label = toast->toastText.get();
    message = {label->text(), onScreen(PointOf(RectOf(label->transform()), 0, 1)),
               onScreen(PointOf(RectOf(label->transform()), 1, 0)), label->color()};
  }

  engine::GameObject* bar_ = nullptr;
  engine::GameObject* board_ = nullptr;
};

struct Picture : rendertest::Picture {
  // Whether some pixel of the box shows the colour (text strokes are thin).
  bool Shows(glm::ivec2 topLeft, glm::ivec2 bottomRight, const engine::Color& c, float tolerance) const {
    for (int y = std::max(0, std::min(topLeft.y, bottomRight.y)); y <= std::min(height - 1, std::max(topLeft.y, bottomRight.y)); ++y)
      for (int x = std::max(0, std::min(topLeft.x, bottomRight.x)); x <= std::min(width - 1, std::max(topLeft.x, bottomRight.x)); ++x)
        if (Distance({x, y}, c) <= tolerance) return true;
    return false;
  }
};

}  // namespace

TEST(Shots, WorldOverlay) {
  std::string why;
  if (!rendertest::GlDisplay(why)) GTEST_SKIP() << "no GL display: " << why;
  const std::filesystem::path file = rendertest::ShotFile("world_overlay.png");

  TempDir data;
  rendertest::SaveTutorialDone(data.path());
  WorldOverlayShot shot;
  ASSERT_EQ(rendertest::RunShot(file, kFrames, data.path(), [&shot](engine::Engine& e) { shot(e); }), 0);
  ASSERT_TRUE(shot.problem.empty()) << shot.problem;

  Picture pic;
  std::string err;
  ASSERT_TRUE(pic.Load(file, err)) << err;
  EXPECT_EQ(pic.width, 540);
  EXPECT_EQ(pic.height, 960);
  ASSERT_EQ(shot.samples.size(), 4u);
  for (const Sample& s : shot.samples) {
    SCOPED_TRACE(s.what);
    ASSERT_TRUE(pic.Inside(s.pixel)) << s.pixel.x << "," << s.pixel.y;
    const float d = pic.Distance(s.pixel, s.expect);
    if (s.same)
      EXPECT_LE(d, s.tolerance) << "at " << s.pixel.x << "," << s.pixel.y;
    else
      EXPECT_GT(d, s.tolerance) << "at " << s.pixel.x << "," << s.pixel.y;
  }
  // The countdown and the message are written where they stand.
  EXPECT_EQ(shot.countdown.text, "00:01:35");
  EXPECT_EQ(shot.message.text, "Not enough diamond :(");
  for (const Writing* w : {&shot.countdown, &shot.message})
    EXPECT_TRUE(pic.Shows(w->topLeft, w->bottomRight, w->colour, 40)) << "no strokes of \"" << w->text << "\"";
}
