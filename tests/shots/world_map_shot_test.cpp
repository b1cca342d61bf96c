// A window-mode picture of the world map: a save past the first world's tutorial with four stars
// there, and a scripted tap on the HUD's map button. The drawn frame shows both worlds' cards,
// the first with four of its five star slots lit, the second open with its go button, and the
// header "4/10". The picture goes to $STILLWATER_SHOT_DIR (default ./shots).
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <string>

#include "data/TempDir.h"
#include "engine/core/GameObject.h"
#include "engine/data/SqlitePrefsStore.h"
#include "goals/StarRewardPanel.h"
#include "goals/WorldMapPanel.h"
#include "shots/ShotSupport.h"

namespace {

constexpr int kFrames = 960;     // the shot: a second after the tap
constexpr double kTapAt = 15.0;  // seconds
// The map button's centre on the 540x960 window (origin bottom left), as the HUD lays it out.
constexpr int kTapX = 498, kTapY = 722;

struct Part {
  shots::PixelBox box;
  engine::Color colour;
};

struct Watch {
  std::string problem;
  bool buttonUnderTap = false;
  bool open = false, secondLocked = true;
  std::string header;
  Part window, lit, unlit, go;
  int frame = 0;

  static Part Of(engine::Transform* t, int screenHeight) {
    return {shots::BoxOf(t, screenHeight), shots::Painted(t->gameObject()->GetComponent<engine::Image>())};
  }

  void operator()(engine::Engine& e) {
    ++frame;
    if (frame != static_cast<int>(kTapAt * 60) - 1 && frame != kFrames) return;
    WorldMapPanel* map = engine::GameObject::FindObjectOfType<WorldMapPanel>(true);
    if (!map || !map->showBtn) {
      problem = "the HUD has no world map";
      return;
    }
    if (frame != kFrames) {
      buttonUnderTap = shots::UnderTap(map->showBtn.get(), kTapX, kTapY);
      return;
    }
    open = map->IsOpen();
    if (map->worldSelecteItems.size() != 2) {
      problem = "the map holds " + std::to_string(map->worldSelecteItems.size()) + " cards, not 2";
      return;
    }
    WorldSelecteItem& first = *map->worldSelecteItems[0].get();
    WorldSelecteItem& second = *map->worldSelecteItems[1].get();
    header = map->allStarText->text();
    secondLocked = second.lockObj->activeSelf();
    const int h = e.screenHeight();
    window = Of(map->panelRoot->transform()->Find("Window"), h);
    lit = Of(first.showStar->GetChild(3), h);
    unlit = Of(first.starObjs->transform()->Find("Back/star4"), h);
    go = Of(second.selecteBtn->transform(), h);
  }
};

}  // namespace

TEST(Shots, TheWorldMapShowsBothWorldsWithTheSecondOpenAtFourStars) {
  SHOTS_SKIP_WITHOUT_GL();
  TempDir data;
  {
    engine::Engine e;
    auto store = engine::SqlitePrefsStore::Open(data.path());
    store->Set("NewbieGuide1", 1);
    store->Set("Scene_Star1", 4);
    // Its star rewards collected, so their pop-up does not take the tap.
    for (int star = 1; star <= 4; ++star) store->Set(StarRewardPanel::kTakenKey + std::string("1") + std::to_string(star), 1);
    ASSERT_TRUE(store->Commit());
  }
  const std::filesystem::path script = data.path() / "tap.txt";
  std::ofstream(script) << kTapAt << " tap " << kTapX << " " << kTapY << "\n";
  Watch watch;
  const std::filesystem::path file = rendertest::ShotFile("world_map.png");
  ASSERT_EQ(rendertest::RunShot(file, kFrames, data.path(), [&watch](engine::Engine& e) { watch(e); },
                                {"--script", script.string()}),
            0);
  shots::Picture picture;
  std::string err;
  ASSERT_TRUE(picture.Load(file, err)) << err;
  ASSERT_TRUE(watch.problem.empty()) << watch.problem;
  ASSERT_TRUE(watch.buttonUnderTap) << "the scripted tap misses the map button";
  ASSERT_TRUE(watch.open) << "the tap did not open the map";
  EXPECT_EQ(watch.header, "4/10");
  EXPECT_FALSE(watch.secondLocked) << "four stars open the second world";

  // The window's edges (clear of the header, the cards and the close button), the fourth star
  // slot lit, the fifth not, and the second world's go button away from its caption.
  const std::string win = shots::ExpectShows(picture, watch.window.box, watch.window.colour, {0.5f, 0.7f},
                                             {0.015f, 0.985f}, "the window");
  const std::string lit = shots::ExpectShows(picture, watch.lit.box, watch.lit.colour, {0.5f}, {0.5f},
                                             "the fourth star slot");
  const std::string unlit = shots::ExpectShows(picture, watch.unlit.box, watch.unlit.colour, {0.5f}, {0.5f},
                                               "the fifth star slot");
  const std::string go = shots::ExpectShows(picture, watch.go.box, watch.go.colour, {0.15f, 0.85f}, {0.1f, 0.9f},
                                            "the go button");
  std::cout << "world map shot: " << win << " window, " << lit << " lit slot, " << unlit << " unlit slot, " << go
            << " go button pixels, " << file.string() << "\n";
}
