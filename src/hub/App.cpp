#include "hub/App.h"

#include <algorithm>
#include <limits>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/BinaryDateTime.h"
#include "config/G.h"
#include "core/MathUtilLite.h"
#include "core/TimeManager.h"
#include "engine/core/Engine.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Log.h"
#include "services/GameGAEvent.h"
#include "core/GameLinks.h"
#include "services/NotificationManager.h"

using engine::PlayerPrefs;

namespace {
constexpr int64_t kMaxSavedMs = 1'000'000'000'000'000;
// A stored number of seconds or milliseconds; the store is a file the player can edit, so a
// text that is not a whole number reads as absent.
std::optional<int64_t> ReadInt64(const char* key) {
  const std::string s = PlayerPrefs::GetString(key);
  int64_t v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  // Times and sums are added to; beyond the year 30,000 a value is an edit, not a time.
  return std::clamp<int64_t>(v, 0, kMaxSavedMs);
}
}  // namespace

void App::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  FocusStatus = true;
  NotificationManager::Instance()->Initialize(true);
}

void App::Start() {
  // A phone tells a starting game that it has focus; this desktop engine does not, so the
  // first frame counts as that focus gain (otherwise the time the game was closed would count
  // as play time).
  if (engine::Application::isFocused()) FocusGained();
}

void App::AppStart() {
  if (IsStart) return;
  LoadTime();
  IsStart = true;
}

void App::AppResetStart() {
  if (!IsStart) return;
  loginTime = 0;
  m_startAllTime = 0;
  m_startDayTime = 0;
  LoadTime();
}

void App::LoadTime() {
  std::optional<int64_t> first;
  if (std::string s = PlayerPrefs::GetString("first_login_time"); !s.empty())
    first = BinaryDateTime::ParseLocalMs(s);
  firstLoginTime = first ? *first : BinaryDateTime::LocalNowMs();

  if (std::optional<int64_t> stamp = ReadInt64("login_time_stamp")) {
    loginTime = *stamp;
    if (auto all = ReadInt64("sum_all_time")) m_startAllTime = *all;
    if (auto day = ReadInt64("sum_day_time")) m_startDayTime = *day;
  } else {
    loginTime = MathUtilLite::GetTimeStamp();
    PlayerPrefs::SetString("login_time_stamp", std::to_string(loginTime));
  }
}

void App::SendLoadStartMessage() { StartRoutine(SendToday(), "SendToday"); }

engine::Routine App::SendToday() {
  co_await engine::WaitForSeconds(2);
  for (;;) {
    // The day index of the day clock: days since the first login by the calendar, right across
    // a month's end.
    GameGAEvent::RetainedEvent(TimeManager::GetTodayIndex());
    co_await engine::WaitForSeconds(1800);
  }
}

void App::UpdateGameTime() {
  const int64_t e = (MathUtilLite::GetTimeStamp() - loginTime) / 1000;
  sumDayTimeMS = m_startDayTime + e;
  sumAllTimeMS = m_startAllTime + e;
}

void App::Update() {
  if (IsStart && FocusStatus) UpdateGameTime();
}

void App::FocusGained() {
  PlayerPrefs::SetString("login_time_stamp", std::to_string(MathUtilLite::GetTimeStamp()));
  if (IsStart) {
    loginTime = 0;
    m_startAllTime = 0;
    m_startDayTime = 0;
    LoadTime();
  }
}

void App::FocusLost() {
  // Before the clock has loaded the saved sums, these would overwrite them with nothing.
  if (IsStart) {
    if (FocusStatus) UpdateGameTime();  // up to this moment, not to the last frame
    PlayerPrefs::SetString("sum_day_time", std::to_string(sumDayTimeMS));
    PlayerPrefs::SetString("sum_all_time", std::to_string(sumAllTimeMS));
  }
  NotificationMsgs();
}

void App::OnApplicationFocus(bool focus) {
  if (focus) FocusGained();
  else FocusLost();
  FocusStatus = focus;
}

void App::OnApplicationQuit() {
  // Closing the window is leaving the game: keep the play time and set the reminders, as a
  // phone's focus loss before the end would.
  if (FocusStatus) FocusLost();
  FocusStatus = false;
}

void App::Fatal(const std::string& message, int status) {
  engine::Log::Error("{}", message);
  exitStatus_ = status;
  if (engine::Engine* e = engine::Engine::TryGet(); e && !e->quitRequested()) e->Quit();
}

void App::NotificationMsgs() {
  NotificationManager* nm = NotificationManager::Instance();
  nm->Clear();
  const GameData* gd = G::dc.gd.get();
  if (!gd) {
    engine::Log::Warn("App::NotificationMsgs -> no configuration loaded; no reminders");
    return;
  }
  const StartConfig& sc = gd->startConfig;
  using Span = NotificationManager::TimeSpan;
  auto after = [nm](const NotificationMsg& m, int64_t seconds) {
    nm->SendNotification(m.title, m.message, Span(seconds * 1000), "", "", "", std::nullopt);
  };

  after(sc.offlineSecTips, sc.offlineNotificationSec);
  const int world = PlayerPrefs::GetInt(G::WORLD, 1);
  if (PlayerPrefs::GetInt(G::NEWBIEGUIDE + std::to_string(world), 0) == 1)
    after(sc.offlineMaxTimeTips, gd->offlineConfig.offlineMaxSeconds);

  const engine::Clock& clock = engine::Engine::Get().clock();
  const engine::CivilTime now = clock.LocalNow();
  auto daily = [&](const NotificationMsg& m, int hour) {
    engine::CivilTime at = now;
    at.hour = hour;
    at.minute = at.second = at.millisecond = 0;
    if (clock.UtcFromLocal(at) <= clock.UtcNowMs()) {
      int64_t days = engine::DaysFromCivil(at.year, at.month, at.day) + 1;
      engine::CivilFromDays(days, at.year, at.month, at.day);
    }
    nm->SendNotification(m.title, m.message, at, "", "", "", Span(86400000));
  };
  daily(sc.onClock12Tips, 12);
  daily(sc.onClock19Tips, 19);

  const int unlockLeft = PlayerPrefs::GetIntIn("crematorium_unlock_time", 0, 0, std::numeric_limits<int>::max());
  if (unlockLeft >= 1 && !GameLinks::IsCrematoriumUnlocked()) after(sc.cremationUnlockTips, unlockLeft);

  if (IsOnGameScene && !GameLinks::IsNewbieGuide()) {
    // A vault that never fills (no tips) sets no reminder.
    if (std::optional<float> full = GameLinks::VaultSecondsToFull(); full && std::isfinite(*full) && *full >= 0) {
      const double seconds = std::floor(std::min<double>(*full, 1e9)) + gd->offlineConfig.offlineMinSeconds;
      if (seconds >= 1) after(sc.gratuityMaxTips, static_cast<int64_t>(seconds));
    }
  }
}
