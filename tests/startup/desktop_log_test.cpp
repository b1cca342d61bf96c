// What a desktop player's log says at info level: nothing written for a phone.
#include <gtest/gtest.h>

#include <functional>

#include "StartupFixture.h"
#include "config/G.h"
#include "engine/platform/Log.h"
#include "services/NotificationManager.h"
#include "ui/Haptics.h"

using namespace startuptest;

namespace {
class DesktopLog : public StartupTest {};
}  // namespace

TEST_F(DesktopLog, PhoneLinesStayAtDebug) {
  struct Case {
    const char* text;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"AndroidSDKVersion = ", [] { NotificationManager::Instance()->Initialize(false); }},
      {"Haptics::InitVibratorAndroid!",
       [] {
         engine::PlayerPrefs::SetInt(G::HAPTICS, 1);
         // Feedback logs the line while initialising, so the flag is cleared to make it initialise
         // here whatever ran before.
         Haptics::androidInited = false;
         Haptics::Feedback(HapticIntensity::Medium);
       }},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    c.act();
    // Finding the line at debug level proves it was written; without this, the info check below
    // would also pass if the action had logged nothing at all.
    EXPECT_TRUE(log.Contains(c.text, engine::LogLevel::Debug)) << c.text;
    EXPECT_FALSE(log.Contains(c.text, engine::LogLevel::Info)) << c.text;
  }
}
