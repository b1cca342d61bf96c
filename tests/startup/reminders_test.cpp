/*
 * Checks which local notifications are pending after the app loses focus, and when each one fires,
 * against a clock that the tests set. The fixture loads the configuration and starts the app;
 * LoseFocusAt then moves the clock and toggles focus, and the tests look up the result in
 * LocalNotifications::Scheduled() by the texts of the start configuration. What gets scheduled
 * depends on PlayerPrefs, GameLinks hooks and the app's scene flag, so these are set before focus
 * is lost. The last tests call NotificationManager and LocalNotifications directly, for clearing,
 * refusing and a list file that cannot be rewritten.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <fstream>
#include <iterator>

#include "StartupFixture.h"
#include "config/G.h"
#include "services/NotificationManager.h"

using namespace startuptest;
using engine::PlayerPrefs;

namespace {

class Reminders : public StartupTest {
 protected:
  // The configuration is loaded before AppStart, and sc() reads it through G::dc.gd. EXPECT is
  // used because gtest's ASSERT macros cannot stand in a constructor.
  Reminders() {
    EXPECT_TRUE(G::dc.Load(1));
    app = App::Instance();
    app->AppStart();
    Frames(1);
  }
  // The pointer leads into the scheduled list itself, so look it up again after every change of
  // the schedule. nullptr means that no entry has exactly this title and text.
  const LocalNotifications::Notification* Find(const std::string& title, const std::string& text) const {
    for (const auto& n : LocalNotifications::Scheduled())
      if (n.title == title && n.text == text) return &n;
    return nullptr;
  }
  const LocalNotifications::Notification* Find(const NotificationMsg& m) const { return Find(m.title, m.message); }
  // kOffset is in seconds; adding it in milliseconds before the split into calendar fields lets
  // the tests state their expectations in local time.
  engine::CivilTime LocalFire(const LocalNotifications::Notification& n) const {
    return engine::CivilFromMs(n.fireTimeUtcMs + kOffset * 1000LL);
  }
  // The clock is set first because fire times are counted from it. SetFocus(true) makes the
  // following false a real change, even when an earlier call left the app without focus.
  void LoseFocusAt(const engine::CivilTime& t) {
    clock->SetLocal(t);
    engine->SetFocus(true);
    engine->SetFocus(false);
  }
  const StartConfig& sc() const { return G::dc.gd->startConfig; }
  App* app = nullptr;
};

TEST_F(Reminders, NoonAndEveningRepeatDaily) {
  struct Case {
    engine::CivilTime lost;
    engine::CivilTime noon, evening;
  };
  // At 11:59 both reminders are still due today. At exactly 12:00 noon counts as past and moves to
  // the 6th, while the evening stays on the 5th. At 20:00 on 31 March both move on, across the end
  // of the month.
  const Case cases[] = {
      {At(2026, 3, 5, 11, 59), At(2026, 3, 5, 12, 0), At(2026, 3, 5, 19, 0)},
      {At(2026, 3, 5, 12, 0), At(2026, 3, 6, 12, 0), At(2026, 3, 5, 19, 0)},
      {At(2026, 3, 31, 20, 0), At(2026, 4, 1, 12, 0), At(2026, 4, 1, 19, 0)},
  };
  for (const Case& c : cases) {
    LoseFocusAt(c.lost);
    const auto* noon = Find(sc().onClock12Tips);
    const auto* evening = Find(sc().onClock19Tips);
    ASSERT_TRUE(noon && evening);
    EXPECT_EQ(LocalFire(*noon), c.noon);
    EXPECT_EQ(LocalFire(*evening), c.evening);
    EXPECT_EQ(noon->repeatIntervalMs, 86400000);
    EXPECT_EQ(evening->repeatIntervalMs, 86400000);
    EXPECT_EQ(noon->channel, "channel_id");
  }
  // One set at a time, also on disk.
  EXPECT_EQ(LocalNotifications::Scheduled().size(), 3u);
  std::ifstream in(dir.path() / "notifications.json");
  const auto doc = nlohmann::json::parse(in);
  ASSERT_EQ(doc["scheduled"].size(), 3u);
  EXPECT_EQ(doc["channels"][0]["id"], "channel_id");
  EXPECT_EQ(doc["channels"][0]["importance"], 4);
  // The file holds the last case, lost at 20:00 on 31 March, so its noon entry is for 1 April.
  // Entry 0 is the one that does not repeat, and its interval is written as null, not 0.
  const auto& noon = doc["scheduled"][1];
  EXPECT_EQ(noon["title"], sc().onClock12Tips.title);
  EXPECT_EQ(noon["text"], sc().onClock12Tips.message);
  EXPECT_EQ(noon["fireTime"], "2026-04-01 12:00:00");
  EXPECT_EQ(noon["repeatSeconds"], 86400);
  EXPECT_TRUE(doc["scheduled"][0]["repeatSeconds"].is_null());
}

TEST_F(Reminders, WhatTheScheduleHoldsDependsOnProgress) {
  // The hook answers 1234.9 seconds and the reminder must count 1234: the fraction is cut off, not
  // rounded up to 1235.
  const int64_t vaultFull = 1234;
  GameLinks::vaultSecondsToFull = [] { return std::optional<float>(1234.9f); };
  bool tutorial = false;
  bool crematoriumOpen = false;
  // The hooks capture the locals by reference, so each case only changes the variables.
  GameLinks::isNewbieGuide = [&] { return tutorial; };
  GameLinks::isCrematoriumUnlocked = [&] { return crematoriumOpen; };
  struct Case {
    bool tutorialDone, inGame, tutorialRunning, wingOpen;
    int unlockLeft;
    bool offlineCap, cremation, vault;
  };
  // In these rows the cap reminder follows tutorialDone. The vault needs the game scene and no
  // running tutorial, which is all that separates the third row from the fourth. The last row has
  // 600 seconds left but an open wing and an unfinished tutorial, and gets no cremation reminder.
  const Case cases[] = {
      {false, false, false, false, 0, false, false, false},  // the loading scene
      {true, false, false, false, 0, true, false, false},
      {true, true, false, false, 600, true, true, true},
      {true, true, true, false, 600, true, true, false},
      {false, true, false, true, 600, false, false, true},
  };
  for (const Case& c : cases) {
    PlayerPrefs::SetInt("NewbieGuide1", c.tutorialDone ? 1 : 0);
    PlayerPrefs::SetInt("crematorium_unlock_time", c.unlockLeft);
    app->IsOnGameScene = c.inGame;
    tutorial = c.tutorialRunning;
    crematoriumOpen = c.wingOpen;
    LoseFocusAt(At(2026, 3, 5, 10, 0));
    const int64_t now = clock->UtcNowMs();
    const auto* offline = Find(sc().offlineSecTips);
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->fireTimeUtcMs, now + sc().offlineNotificationSec * 1000LL);
    const auto* cap = Find(sc().offlineMaxTimeTips);
    EXPECT_EQ(cap != nullptr, c.offlineCap);
    if (cap) {
      EXPECT_EQ(cap->fireTimeUtcMs, now + G::dc.gd->offlineConfig.offlineMaxSeconds * 1000LL);
    }
    const auto* cremation = Find(sc().cremationUnlockTips);
    EXPECT_EQ(cremation != nullptr, c.cremation);
    if (cremation) {
      EXPECT_EQ(cremation->fireTimeUtcMs, now + 600000);
    }
    const auto* vault = Find(sc().gratuityMaxTips);
    EXPECT_EQ(vault != nullptr, c.vault);
    if (vault) {
      // The vault starts to fill only after the minimum offline time, so that is added: with a
      // minimum of 60 it would be (1234 + 60) * 1000 = 1294000 ms from now.
      EXPECT_EQ(vault->fireTimeUtcMs, now + (vaultFull + G::dc.gd->offlineConfig.offlineMinSeconds) * 1000LL);
    }
  }
}

TEST_F(Reminders, AVaultThatNeverFillsSetsNoReminder) {
  app->IsOnGameScene = true;
  // The optional does hold a value here, so testing for presence is not enough: converting an
  // infinite float to an integer is undefined in C++ and has to be avoided beforehand.
  GameLinks::vaultSecondsToFull = [] { return std::optional<float>(std::numeric_limits<float>::infinity()); };
  LoseFocusAt(At(2026, 3, 5, 10, 0));
  EXPECT_FALSE(Find(sc().gratuityMaxTips));
}

TEST_F(Reminders, TheStartCancelsWhatWasPendingAndOldSystemsAreLeftAlone) {
  LoseFocusAt(At(2026, 3, 5, 10, 0));
  ASSERT_FALSE(LocalNotifications::Scheduled().empty());
  NotificationManager::Instance()->Initialize(true);
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());

  LoseFocusAt(At(2026, 3, 5, 10, 0));
  // The second loss of focus has filled the list again; with an empty one the comparison below
  // would prove nothing.
  const size_t before = LocalNotifications::Scheduled().size();
  LocalNotifications::SetOperatingSystem("Android OS 7.0 / API-24 (NRD90M)");
  NotificationManager::Instance()->Clear();
  EXPECT_EQ(LocalNotifications::Scheduled().size(), before);  // nothing cancelled either
}

TEST_F(Reminders, AFireTimeInThePastIsRefused) {
  engine::LogCapture log;
  NotificationManager::Instance()->SendNotification("t", "x", At(2026, 3, 5, 9, 0), "", "", "", std::nullopt);
  EXPECT_TRUE(log.Contains("发送时间已经过去了,无法发送！"));
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

}  // namespace

// The list is written beside and renamed over the old one: a write that fails on the way (a full
// disk) must keep the old list and say so.
TEST_F(Reminders, AWriteThatFailsKeepsTheOldListAndIsLogged) {
  const std::filesystem::path path = LocalNotifications::Path();
  ASSERT_FALSE(path.empty());
  const std::filesystem::path tmp = path.string() + ".tmp";
  struct Case {
    const char* what;
    bool fullDisk;  // else a folder stands where the temporary file goes
  };
  const Case cases[] = {{"a full disk", true}, {"a folder in the temporary file's place", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    { std::ofstream(path, std::ios::trunc) << "{\"scheduled\": [\"old\"]}\n"; }
    std::error_code ec;
    std::filesystem::remove(tmp, ec);
    if (!c.fullDisk) std::filesystem::create_directory(tmp);
    // A full disk: no file of the process may grow past a few bytes while the list is written.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops, to 16 bytes; the hard limit stays, so the old value can be put
    // back. The old list is 23 bytes long and therefore has to be written before this.
    const rlimit full{16, limit.rlim_max};
    // By default SIGXFSZ ends the process. Ignored, it turns the oversized write into an ordinary
    // error that the code under test can handle.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    if (c.fullDisk) setrlimit(RLIMIT_FSIZE, &full);
    engine::LogCapture log;
    LocalNotifications::Notification n;
    n.channel = "reminders";
    n.title = "t";
    n.text = "x";
    n.fireTimeUtcMs = clock->UtcNowMs() + 3600 * 1000;
    LocalNotifications::Schedule(n);
    // Restored before any check, so that neither gtest's own output nor the next case runs under
    // the small limit.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "{\"scheduled\": [\"old\"]}\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    // symlink_status does not follow links, so a dangling link would count as present too. In the
    // second case this also requires the folder to be gone.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(tmp)));
    EXPECT_TRUE(log.Contains("is kept as it was", engine::LogLevel::Warn));
  }
}
