/*
 * Keeps the login record in PlayerPrefs and brings up the services behind it. Start runs the steps
 * in a fixed order, with the time stamps written before the SDKs are initialised. The first-login
 * stamp is written once, the login stamp on each start, and the day stamp only when the local date
 * has changed.
 */
#include "hub/Prepare.h"

#include "hub/App.h"
#include "core/BinaryDateTime.h"
#include "core/TimeManager.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Log.h"
#include "services/MyZorvikSDK.h"
#include "services/SDKManager.h"

using engine::PlayerPrefs;

void Prepare::Start() {
  App::Instance()->AppStart();
  FirstLoginMark();
  LoginMark();
  DayLogin();
  SDKManager::FBInit();
  SDKManager::GAInit();
  MyZorvikSDK::Instance()->InitSdk();
  LoginCount();
}

void Prepare::FirstLoginMark() {
  if (PlayerPrefs::HasKey("first_login_time")) return;
  const std::string now = BinaryDateTime::NowText();
  PlayerPrefs::SetString("first_login_time", now);
  // Reached only when the key was missing, so later starts leave the flag untouched.
  TimeManager::isFirstLogin = true;
  const engine::CivilTime t = engine::CivilFromMs(BinaryDateTime::LocalNowMs());
  engine::Log::Info("Saving first login time:{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour,
                    t.minute, t.second);
}

void Prepare::LoginMark() { PlayerPrefs::SetString("login_time", BinaryDateTime::NowText()); }

void Prepare::DayLogin() {
  const std::string now = BinaryDateTime::NowText();
  if (!PlayerPrefs::HasKey("day_login_time")) {
    PlayerPrefs::SetString("day_login_time", now);
    return;
  }
  // The whole local date, not only the day of the month: the 5th of next month is a new day.
  auto last = BinaryDateTime::ParseLocal(PlayerPrefs::GetString("day_login_time"));
  const engine::CivilTime today = engine::CivilFromMs(BinaryDateTime::LocalNowMs());
  // Text that doesn't parse leaves last empty; the && chain then stops before dereferencing it,
  // and the day counts as new.
  const bool sameDate = last && last->year == today.year && last->month == today.month && last->day == today.day;
  if (!sameDate) {
    PlayerPrefs::SetString("day_login_time", now);
    // The day's sum is cleared together with the new stamp, so it belongs to the stamped date.
    PlayerPrefs::SetString("sum_day_time", "");
  }
}

void Prepare::LoginCount() { PlayerPrefs::AddInt("login_count", 1); }
