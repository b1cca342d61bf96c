// Window pictures of world one's tutorial from a fresh save, played with the taps a new player is
// shown (tests/fixtures/tutorial_world_one.script): the advisor's first line, the hand over the
// reception, and the forced purchase (the upgrade panel open under the dim that leaves its buy
// button free). The pictures go to $STILLWATER_SHOT_DIR (default ./shots).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameLinks.h"
#include "data/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "goals/NewbieGuide.h"
#include "render/RenderTestSupport.h"

namespace {

enum class Look { Cream, Dim, Lit };
using Sample = rendertest::LookSample<Look>;

bool Matches(Look look, int r, int g, int b) {
  switch (look) {
    case Look::Cream: return std::min({r, g, b}) > 200;
    case Look::Dim: return std::max({r, g, b}) < 150;
    case Look::Lit: return std::max({r, g, b}) > 120;
  }
  return false;
}

enum class Moment { Dialogue, Hand, Purchase };

struct Case {
  const char* file;
  Moment moment;
  int frames;  // the script's taps are timed for these
  size_t samples;
};

bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }

// Checks the tutorial's state at the last frame and picks the pixels the picture must show.
struct TutorialShot {
  explicit TutorialShot(const Case& at) : c(at) {}
  Case c;
  std::string problem;
  std::vector<Sample> samples;
  int frame = 0;

  void operator()(engine::Engine& e) {
    if (++frame != c.frames) return;
    NewbieGuide* guide = engine::GameObject::FindObjectOfType<NewbieGuide>();
    if (!guide) {
      problem = "no tutorial on the HUD";
      return;
    }
    const int h = e.screenHeight();
    auto pixel = [h](engine::Transform* t) {
      const engine::Vector3 p = t->position();
      return glm::ivec2(static_cast<int>(p.x), h - 1 - static_cast<int>(p.y));
    };
    switch (c.moment) {
      case Moment::Dialogue: {
        engine::Transform* frameNode = guide->tallPanel ? guide->tallPanel->transform()->Find("Frame") : nullptr;
        if (!Shown(guide->tallPanel.get()) || !frameNode) {
          problem = "the first line is not on screen";
          return;
        }
        samples.push_back({"the speech frame", pixel(frameNode) + glm::ivec2(0, 40), Look::Cream});
        break;
      }
      case Moment::Hand:
        if (!Shown(guide->guideHand.get()) || Shown(guide->buyHole.get())) problem = "the hand does not point alone";
        break;
      case Moment::Purchase:
        if (!guide->m_bIsBuyShow || !Shown(guide->buyHole.get())) {
          problem = "no forced purchase under way";
          return;
        }
        samples.push_back({"the scene under the dim", {e.screenWidth() / 2, h / 3}, Look::Dim});
        if (engine::Transform* ring = guide->buyHole->transform()->Find("Ring"))
          samples.push_back({"the buy button left free", pixel(ring), Look::Lit});
        break;
    }
  }
};

TEST(Shots, TheTutorialsDialogueHandAndForcedPurchase) {
  std::string why;
  if (!rendertest::GlDisplay(why)) GTEST_SKIP() << "no GL display: " << why;
  const Case cases[] = {{"tutorial_dialogue.png", Moment::Dialogue, 480, 1},
                        {"tutorial_hand.png", Moment::Hand, 2810, 0},
                        {"tutorial_purchase.png", Moment::Purchase, 2880, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::filesystem::path file = rendertest::ShotFile(c.file);
    TempDir data;
    TutorialShot shot(c);
    const int status = rendertest::RunShot(file, c.frames, data.path(), [&shot](engine::Engine& e) { shot(e); },
                                           {"--script", STILLWATER_TEST_FIXTURES "/tutorial_world_one.script"});
    GameLinks::Reset();
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(shot.problem.empty()) << shot.problem;
    rendertest::ExpectSamples(file, shot.samples, c.samples, Matches);
  }
}

}  // namespace
