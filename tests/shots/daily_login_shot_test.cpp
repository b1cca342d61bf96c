// A window-mode picture of the daily login: a save installed two days ago with nothing claimed,
// so the first world opens the panel with its first two cells to claim (the catch-up), and the
// drawn frame shows those two cells lit and the third not. The picture goes to
// $STILLWATER_SHOT_DIR (default ./shots) for people to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "core/BinaryDateTime.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "offers/DailyLogin.h"
#include "shots/ShotSupport.h"

namespace {

constexpr int kFrames = 960;  // the first world is up and the panel open well before

struct Watch {
  std::string problem;
  bool open = false;
  shots::PixelBox cells[3];
  engine::Color colours[3];
  int frame = 0;
  std::vector<int> blank, stretched;  // days

  void operator()(engine::Engine& e) {
    if (++frame != kFrames) return;
    DailyLogin* login = engine::GameObject::FindObjectOfType<DailyLogin>(true);
    if (!login || login->dailyLoginStatuses.size() < 3) {
      problem = "no daily login week on the HUD";
      return;
    }
    open = login->IsOpen();
    for (size_t i = 0; i < 3; ++i) {
      engine::Transform* cell = login->dailyLoginStatuses[i].receiveButton.get();
      if (!cell) {
        problem = "a cell without its button";
        return;
      }
      cells[i] = shots::BoxOf(cell, e.screenHeight());
      colours[i] = shots::Painted(cell->gameObject()->GetComponent<engine::Image>());
    }
    // Every cell says what it pays, its picture drawn in its own shape (no stretched gems).
    for (const DailyLoginItemUI& cell : login->dailyLoginStatuses) {
      engine::Transform* t = cell.receiveButton.get();
      auto* amount = t ? t->Find("RewardText") : nullptr;
      auto* goods = t ? t->Find("GoodsImage") : nullptr;
      if (!amount || !goods) continue;
      if (amount->gameObject()->GetComponent<engine::Text>()->text().empty()) blank.push_back(cell.day);
      auto* picture = goods->gameObject()->GetComponent<engine::Image>();
      const engine::Rect drawn = picture->GetDrawingRect();
      const engine::Vector2 native = picture->sprite() ? picture->sprite()->size : engine::Vector2(1, 1);
      if (std::abs(drawn.width / drawn.height - native.x / native.y) > 0.02f) stretched.push_back(cell.day);
    }
  }
};

}  // namespace

TEST(Shots, TheDailyLoginOffersItsFirstTwoCellsTwoDaysAfterTheInstall) {
  SHOTS_SKIP_WITHOUT_GL();
  Watch watch;
  shots::Picture picture;
  std::filesystem::path file;
  shots::TakeShotOnSave(
      "daily_login.png", kFrames, [](engine::PrefsStore& store, int64_t now) { store.Set("first_login_time", BinaryDateTime::ToText(now - 2 * 86'400'000LL)); },
      [&watch](engine::Engine& e) { watch(e); }, picture, file);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(watch.problem.empty()) << watch.problem;
  ASSERT_TRUE(watch.open) << "the panel is not open";
  // Cells 1 and 2 lit, cell 3 not: sampled down the sides, clear of the caption and picture.
  auto same = [](const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.02f;
  };
  EXPECT_TRUE(same(watch.colours[0], watch.colours[1]));
  EXPECT_FALSE(same(watch.colours[0], watch.colours[2]));
  int lit[3] = {0, 0, 0}, samples[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(shots::CountMatching(picture, watch.cells[i], watch.colours[i], {0.35f, 0.65f}, {0.06f, 0.94f},
                                     lit[i], samples[i]));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(lit[i], samples[i]) << "cell " << i + 1;
  EXPECT_TRUE(watch.blank.empty()) << watch.blank.size() << " cells show no amount, the first day " << watch.blank[0];
  EXPECT_TRUE(watch.stretched.empty()) << watch.stretched.size() << " pictures are stretched, the first day "
                                       << watch.stretched[0];
  std::cout << "daily login shot: cells drawn " << lit[0] << "/" << samples[0] << ", " << lit[1] << "/"
            << samples[1] << ", " << lit[2] << "/" << samples[2] << ", " << file.string() << "\n";
}
