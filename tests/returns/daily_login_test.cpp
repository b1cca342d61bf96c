// The daily login across real restarts on a moving clock: one claim per calendar day, counted
// by claims so a missed day skips nothing, the catch-up claim, a clock set back, and event 111
// held back until the panel closes.
#include <map>
#include <string>

#include "ReturnsSession.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/GameEventKey.h"
#include "data/TempDir.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Log.h"
#include "hub/GrantJournal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

using engine::PlayerPrefs;

namespace {
constexpr int64_t kT0 = 1'700'000'000'000;  // day 0 of the install, 22:13 UTC
constexpr int64_t kDay = 86'400'000;
constexpr int kFlight = 120;

enum class Press { Nothing, Claim, Double, Close };

int Count() { return PlayerPrefs::GetInt("dailylogin_reward_gained_count", 0); }
bool Claimed(int day) { return PlayerPrefs::GetInt("dailylogin_reward_" + std::to_string(day), 0) == 1; }

struct Day {
  const char* what;
  int day;  // days after the install
  Press press;
  bool shown;
  int countAfter;
  int coins, diamonds;  // gained by the claim; a chest's are its own (not checked)
  bool chest = false;   // a chest reveal was asked for
};

// One run on `day`: the panel's decision, the press, the flight of what it paid.
void PlayDay(const TempDir& dir, const Day& d, bool firstRun = false) {
  SCOPED_TRACE(d.what);
  ReturnsSession s(dir.path(), kT0 + d.day * kDay + 60'000, firstRun);
  if (firstRun) StampFirstLogin(kT0);
  PlayerPrefs::SetInt("NewbieGuide1", 1);
  s.Start();
  s.Listen({GameEventKey::OnlineFocus, GameEventKey::ShowChestPanel});
  s.Step(30);  // past the decision and the opening tween
  DailyLogin* login = s.Login();
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->IsOpen(), d.shown);
  if (d.shown) {
    EXPECT_TRUE(PanelStatus::IsPopUpShow());
  }
  // Event 111 waits while the panel is open.
  EXPECT_EQ(s.recorder.Of(GameEventKey::OnlineFocus).size(), d.shown ? 0u : 1u);
  const int coins = s.Hub()->curCoin, diamonds = s.Hub()->curDiamonds;
  const size_t reported = GrantsIn(dir.path()).size();
  engine::LogCapture log;
  if (d.press != Press::Nothing) {
    engine::Button* b = d.press == Press::Claim    ? login->claimButton.get()
                        : d.press == Press::Double ? login->doubleButton.get()
                                                   : login->closeButton.get();
    s.Tap(b->transform());
    s.Step(kFlight);
    EXPECT_FALSE(login->IsOpen());
    EXPECT_EQ(s.recorder.Of(GameEventKey::OnlineFocus).size(), 1u);
  }
  EXPECT_EQ(Count(), d.countAfter);
  EXPECT_EQ(s.recorder.Of(GameEventKey::ShowChestPanel).size(), d.chest ? 1u : 0u);
  if (!d.chest) {
    EXPECT_EQ(s.Hub()->curCoin - coins, d.coins);
    EXPECT_EQ(s.Hub()->curDiamonds - diamonds, d.diamonds);
    // Each grant of the claim names its channel in the analytics and in the log.
    const auto grants = GrantsIn(dir.path());
    std::map<std::string, double> paid;
    for (size_t i = reported; i < grants.size(); ++i) {
      EXPECT_EQ(grants[i].channel, "daily_login") << grants[i];
      paid[grants[i].currency] += grants[i].amount;
    }
    EXPECT_EQ(paid["Coin"], d.coins);
    EXPECT_EQ(paid["Diamond"], d.diamonds);
    if (d.coins > 0 || d.diamonds > 0) {
      EXPECT_TRUE(log.Contains("(daily_login)"));
    }
  }
  s.Quit();
}
}  // namespace

TEST(DailyLogin, EightDaysWithAMissedDayAndAClockSetBack) {
  // Week 1 of the table: Coin 20, Diamond 15, Ticket (10 diamonds), Income 30, Coin 50,
  // RareChest, Diamond 40; week 2 starts with Coin 40.
  TempDir dir;
  PlayDay(dir, {"install day, first run: no panel", 0, Press::Nothing, false, 0, 0, 0}, /*firstRun=*/true);
  const Day days[] = {
      {"install day, a later run: the first cell", 0, Press::Claim, true, 1, 20, 0},
      {"install day again: claimed", 0, Press::Nothing, false, 1, 0, 0},
      {"day 1: doubled for free", 1, Press::Double, true, 2, 0, 30},
      // day 2 is missed
      {"day 3: the next cell, not one ahead", 3, Press::Claim, true, 3, 0, 10},
      {"clock set back to day 2: no extra claim", 2, Press::Nothing, false, 3, 0, 0},
      {"day 3 again: claimed", 3, Press::Nothing, false, 3, 0, 0},
      {"day 4: closing claims once", 4, Press::Close, true, 4, 0, 0},
      {"day 5", 5, Press::Claim, true, 5, 50, 0},
      {"day 6: a chest", 6, Press::Claim, true, 6, 0, 0, true},
      {"day 7: the seventh cell", 7, Press::Claim, true, 7, 0, 40},
      {"day 8: the second week", 8, Press::Claim, true, 8, 40, 0},
  };
  for (const Day& d : days) {
    PlayDay(dir, d);
    if (HasFatalFailure()) return;
  }
  ReturnsSession saved(dir.path(), kT0 + 9 * kDay);  // the store as the last run left it
  for (int cell = 0; cell < 8; ++cell) EXPECT_TRUE(Claimed(cell)) << cell;
  EXPECT_FALSE(Claimed(8));
  EXPECT_EQ(PlayerPrefs::GetInt("dailylogin_reward_gained_day", -1), 8);
}

TEST(DailyLogin, AFirstClaimAfterTheInstallDayPaysTheFirstTwoCells) {
  TempDir dir;
  PlayDay(dir, {"install day, first run", 0, Press::Nothing, false, 0, 0, 0}, /*firstRun=*/true);
  {
    ReturnsSession s(dir.path(), kT0 + 3 * kDay);
    s.Start();
    s.Step(30);
    DailyLogin* login = s.Login();
    ASSERT_TRUE(login && login->IsOpen());
    ASSERT_EQ(login->dailyLoginStatuses.size(), 7u);
    // Cells 0 and 1 both show claimable.
    for (int i : {0, 1})
      EXPECT_EQ(login->dailyLoginStatuses[static_cast<size_t>(i)].receiveButton->gameObject()
                    ->GetComponent<engine::Image>()->spritePath(),
                login->rewardBgCanClaim)
          << i;
    const int coins = s.Hub()->curCoin, diamonds = s.Hub()->curDiamonds;
    s.Tap(login->claimButton->transform());
    s.Step(kFlight);
    EXPECT_EQ(Count(), 2);
    EXPECT_TRUE(Claimed(0) && Claimed(1));
    EXPECT_EQ(s.Hub()->curCoin - coins, 20);
    EXPECT_EQ(s.Hub()->curDiamonds - diamonds, 15);
    s.Quit();
  }
  PlayDay(dir, {"the next day offers the third cell", 4, Press::Claim, true, 3, 0, 10});
}

TEST(DailyLogin, AClaimUnderAClockSetFarAheadCountsAsTodays) {
  TempDir dir;
  PlayDay(dir, {"install day, first run: no panel", 0, Press::Nothing, false, 0, 0, 0}, /*firstRun=*/true);
  const Day days[] = {
      {"install day: the first cell", 0, Press::Claim, true, 1, 20, 0},
      {"the clock a year ahead: the next cell", 365, Press::Claim, true, 2, 0, 15},
      {"back to day 1: that claim was today's", 1, Press::Nothing, false, 2, 0, 0},
      {"day 2: the next cell, not a wait for a year", 2, Press::Claim, true, 3, 0, 10},
      {"day 2 again: claimed", 2, Press::Nothing, false, 3, 0, 0},
  };
  for (const Day& d : days) {
    PlayDay(dir, d);
    if (HasFatalFailure()) return;
  }
  ReturnsSession saved(dir.path(), kT0 + 3 * kDay);
  EXPECT_EQ(PlayerPrefs::GetInt("dailylogin_reward_gained_day", -1), 2);
}

TEST(DailyLogin, EveryCellShowsWhatItPaysInAPictureOfItsOwnShape) {
  TempDir dir;
  PlayDay(dir, {"install day, first run", 0, Press::Nothing, false, 0, 0, 0}, /*firstRun=*/true);
  ReturnsSession s(dir.path(), kT0 + kDay);
  s.Start();
  s.Step(30);
  DailyLogin* login = s.Login();
  ASSERT_TRUE(login && login->IsOpen());
  ASSERT_EQ(login->dailyLoginStatuses.size(), 7u);
  for (const DailyLoginItemUI& cell : login->dailyLoginStatuses) {
    engine::Transform* t = cell.receiveButton.get();
    ASSERT_TRUE(t) << cell.day;
    // The money of day 4 is not today's cell; the chest of day 6 has no amount of its own.
    auto* amount = t->Find("RewardText")->gameObject()->GetComponent<engine::Text>();
    EXPECT_FALSE(amount->text().empty()) << "day " << cell.day << " (" << cell.name << ") shows no amount";
    auto* picture = t->Find("GoodsImage")->gameObject()->GetComponent<engine::Image>();
    const engine::Rect drawn = picture->GetDrawingRect();
    const engine::Vector2 native = picture->sprite()->size;
    EXPECT_NEAR(drawn.width / drawn.height, native.x / native.y, 0.02f)
        << "day " << cell.day << " (" << cell.name << ") is drawn " << drawn.width << "x" << drawn.height;
  }
  s.Quit();
}
