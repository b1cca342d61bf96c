/*
 * Moves a settable test clock and checks when TimeManager notices a new day since the first login.
 * FirstLoginAt saves the login stamp, a test then shifts the clock, and GetTodayIndex gives the
 * day number. BeforeDawn weighs that number against the saved "game_login_day" and calls
 * GameLinks::dailyRefresh, which the fixture counts. Moving the clock therefore refreshes nothing
 * until BeforeDawn runs, directly or from the per-second tick.
 */
#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "core/BinaryDateTime.h"

using namespace startuptest;
using engine::PlayerPrefs;

namespace {

class DayClock : public StartupTest {
 protected:
  DayClock() {
    GameLinks::dailyRefresh = [this] { ++refreshes; };
  }
  // The clock is set first because NowText stamps the current time; it stays there afterwards.
  void FirstLoginAt(const engine::CivilTime& local) {
    clock->SetLocal(local);
    PlayerPrefs::SetString("first_login_time", BinaryDateTime::NowText());
  }
  TimeManager& Manager() { return *TimeManager::Instance(); }
  int refreshes = 0;
};

TEST_F(DayClock, NoFirstLoginMeansDayZeroAndNoRefresh) {
  EXPECT_EQ(TimeManager::GetTodayIndex(), 0);
  Manager().BeforeDawn();
  EXPECT_EQ(refreshes, 0);
  PlayerPrefs::SetString("first_login_time", "garbage");
  EXPECT_EQ(TimeManager::GetTodayIndex(), 0);
}

TEST_F(DayClock, MidnightStartsTheNextDayAndRefreshesOnce) {
  // Calendar dates count, not spans of 24 hours: these twenty minutes cross midnight, so the index
  // goes from 0 to 1.
  FirstLoginAt(At(2026, 3, 5, 23, 50));
  Manager().BeforeDawn();
  EXPECT_EQ(refreshes, 0);
  clock->SetLocal(At(2026, 3, 6, 0, 10));
  EXPECT_EQ(TimeManager::GetTodayIndex(), 1);
  Manager().BeforeDawn();
  Manager().BeforeDawn();
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("game_login_day"), 1);
}

TEST_F(DayClock, ClockJumpsFireOncePerNewDayIndex) {
  FirstLoginAt(At(2026, 1, 31, 12, 0));
  struct Step {
    engine::CivilTime now;
    int index;
    int refreshesAfter;
  };
  // The rows share one saved day, so their order matters: once day 10 has refreshed, 3 and a
  // second 10 add nothing, and 11 does.
  const Step steps[] = {
      {At(2026, 2, 1, 8, 0), 1, 1},    // across a month's end
      {At(2026, 2, 10, 8, 0), 10, 2},  // ten days at once: one refresh
      {At(2026, 2, 3, 8, 0), 3, 2},    // clock set back: nothing
      {At(2026, 2, 10, 23, 0), 10, 2}, // back to a day already seen
      {At(2026, 2, 11, 0, 0), 11, 3},
  };
  for (const Step& s : steps) {
    clock->SetLocal(s.now);
    EXPECT_EQ(TimeManager::GetTodayIndex(), s.index);
    Manager().BeforeDawn();
    EXPECT_EQ(refreshes, s.refreshesAfter);
  }
}

TEST_F(DayClock, DeveloperDayOffsetMovesTheIndex) {
  FirstLoginAt(At(2026, 3, 1, 9, 0));
  clock->SetLocal(At(2026, 3, 4, 9, 0));
  // March 1 to 4 is index 3, already saved, so the first check stays quiet until the offset makes
  // it 4.
  PlayerPrefs::SetInt("game_login_day", 3);
  Manager().BeforeDawn();
  EXPECT_EQ(refreshes, 0);
  PlayerPrefs::SetInt("GM_ADD_DAY", 1);
  engine::GameObject::Create("GM")->AddComponent<GM>();
  EXPECT_EQ(GM::GmDay, 1);
  Manager().BeforeDawn();
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("game_login_day"), 4);
}

TEST_F(DayClock, StartChecksAtOnceAndThenOnEveryTick) {
  FirstLoginAt(At(2026, 3, 5, 9, 0));
  std::vector<std::function<void()>> tick;
  GameLinks::addPerSecondAction = [&](std::function<void()> a) { tick.push_back(std::move(a)); };
  // Lower than the first day's index of 0, so the check at start fires on the login day itself.
  PlayerPrefs::SetInt("game_login_day", -1);
  engine::GameObject::Create("Clock")->AddComponent<TimeManager>();
  Frames(1);
  EXPECT_EQ(refreshes, 1);
  ASSERT_EQ(tick.size(), 1u);
  clock->SetLocal(At(2026, 3, 6, 0, 0, 1));
  tick[0]();
  EXPECT_EQ(refreshes, 2);
}

TEST_F(DayClock, DurationsAndTheirText) {
  clock->SetLocal(At(2026, 3, 5, 23, 59, 30));
  EXPECT_EQ(Manager().GetToNextDayDistanceTime(), 30);
  const std::string then = BinaryDateTime::NowText();
  clock->AdvanceMs(90500);
  EXPECT_EQ(TimeManager::TimeDistance(then), 90);
  EXPECT_EQ(TimeManager::TimeDistance("not a time"), 0);

  // Fractions are cut, not rounded (59.9 gives 59), and hours run past 24 instead of wrapping into
  // days.
  const std::pair<float, const char*> texts[] = {
      {59.9f, "00:00:59"}, {5, "00:00:05"}, {26 * 3600, "26:00:00"}, {3661, "01:01:01"}, {0, "00:00:00"}};
  for (auto [s, text] : texts) EXPECT_EQ(TimeManager::GetTimeWithHours(s), text) << s;
}

}  // namespace
