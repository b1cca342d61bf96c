#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "core/BinaryDateTime.h"
#include "core/Scenes.h"
#include "engine/data/SqlitePrefsStore.h"

using namespace startuptest;
using engine::PlayerPrefs;

namespace {

class PlayClock : public StartupTest {
 protected:
  // What the first scene does at start-up: its Prepare runs on the first frame.
  void StartUp() {
    engine::GameObject::Create("Prepare")->AddComponent<Prepare>();
    Frames(2);
  }
  int64_t Stored(const char* key) { return std::stoll(PlayerPrefs::GetString(key)); }
};

TEST_F(PlayClock, FirstRunStampsTheLoginKeys) {
  StartUp();
  for (const char* key : {"first_login_time", "login_time", "day_login_time"}) {
    ASSERT_TRUE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_LT(Stored(key), 0) << key;  // local-kind date-time
  }
  EXPECT_EQ(PlayerPrefs::GetInt("login_count"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("sum_day_time"));
  EXPECT_TRUE(TimeManager::isFirstLogin);
  auto first = BinaryDateTime::ParseLocal(PlayerPrefs::GetString("first_login_time"));
  ASSERT_TRUE(first);
  first->millisecond = 0;
  EXPECT_EQ(*first, At(2026, 3, 5, 10, 0, 0));
  EXPECT_TRUE(App::Instance()->IsStart);
}

TEST_F(PlayClock, ANewLocalDateEmptiesTodaysPlayTime) {
  struct Case {
    engine::CivilTime startUp;
    bool cleared;
  };
  const Case cases[] = {
      {At(2026, 3, 5, 23, 59), false},
      {At(2026, 3, 6, 0, 1), true},
      {At(2026, 4, 5, 10, 0), true},  // same day of the month, a month later
      {At(2027, 3, 5, 10, 0), true},
  };
  for (const Case& c : cases) {
    clock->SetLocal(At(2026, 3, 5, 10, 0));
    PlayerPrefs::SetString("day_login_time", BinaryDateTime::NowText());
    PlayerPrefs::SetString("sum_day_time", "321");
    clock->SetLocal(c.startUp);
    Prepare p;
    p.DayLogin();
    EXPECT_EQ(PlayerPrefs::GetString("sum_day_time"), c.cleared ? "" : "321") << c.startUp.month << "/" << c.startUp.day;
    EXPECT_EQ(BinaryDateTime::ParseLocal(PlayerPrefs::GetString("day_login_time")),
              c.cleared ? c.startUp : At(2026, 3, 5, 10, 0));
  }
}

TEST_F(PlayClock, TenFocusedMinutesAddSixHundredSeconds) {
  StartUp();
  App* app = App::Instance();
  engine->SetFocus(false);
  const int64_t day0 = Stored("sum_day_time"), all0 = Stored("sum_all_time");
  engine->SetFocus(true);
  Run(600);
  engine->SetFocus(false);
  EXPECT_EQ(Stored("sum_day_time"), day0 + 600);
  EXPECT_EQ(Stored("sum_all_time"), all0 + 600);

  // Time away from the game does not count.
  clock->AdvanceSeconds(3600);
  Frames(10);
  engine->SetFocus(true);
  Run(60);
  engine->SetFocus(false);
  EXPECT_EQ(Stored("sum_all_time"), all0 + 660);
  EXPECT_FALSE(app->FocusStatus);
}

TEST_F(PlayClock, PlayTimeSurvivesARestartButNotTheDaysOffline) {
  engine->SetPrefsStore(engine::SqlitePrefsStore::Open(dir.path(), clock.get()));
  StartUp();
  Run(120);
  engine->Quit();  // closing the window keeps the play time
  const int64_t all = Stored("sum_all_time");
  EXPECT_GE(all, 120);

  // The next session, a day later, on the same store.
  clock->AdvanceSeconds(86400);
  NewProcess();
  engine->SetPrefsStore(engine::SqlitePrefsStore::Open(dir.path(), clock.get()));
  ASSERT_EQ(Stored("sum_all_time"), all);
  StartUp();
  Run(30);
  App* app = App::Instance();
  EXPECT_NEAR(static_cast<double>(app->sumAllTimeMS), static_cast<double>(all + 30), 1.0);
  EXPECT_LE(app->sumDayTimeMS, 31);  // a new day: today's count starts again
  EXPECT_EQ(PlayerPrefs::GetInt("login_count"), 2);
}

TEST_F(PlayClock, ASecondAppStartDoesNotReloadTheClock) {
  StartUp();
  App* app = App::Instance();
  const int64_t base = app->loginTime;
  PlayerPrefs::SetString("login_time_stamp", "12345");
  app->AppStart();
  EXPECT_EQ(app->loginTime, base);
  app->AppResetStart();  // the developer reset does reload it
  EXPECT_EQ(app->loginTime, 12345);
}

TEST(SceneNames, WorldTwoHasItsOwnScene) {
  for (int w : {1, 0, 7, -1}) EXPECT_EQ(Scenes::GetSceneName(w), "PlayScene") << w;
  EXPECT_EQ(Scenes::GetSceneName(2), "PlayScene_2");
}

TEST_F(PlayClock, RetentionIsReportedOncePerCalendarDayFromTheFirstLogin) {
  clock->SetLocal(At(2026, 1, 31, 20, 0));
  StartUp();
  App* app = App::Instance();
  app->SendLoadStartMessage();
  Run(3);
  EXPECT_EQ(Pushes("d0__retained"), 1);
  // Across the month's end: the 1st of February is day 1 (its day of the month is 30 less).
  clock->SetLocal(At(2026, 2, 1, 9, 0));
  Run(1800);
  EXPECT_EQ(Pushes("d1__retained"), 1);
  EXPECT_EQ(Pushes("d0__retained"), 1);
  Run(1800);  // the same day again: nothing more
  EXPECT_EQ(Pushes("d1__retained"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("RetainedEvent_1"), 1);
}

}  // namespace
