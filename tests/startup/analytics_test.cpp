/*
 * Sends analytics events and reads them back from the journal file, where the analytics client and
 * the SDK both leave lines marked with their sink. The fixture's recorded SDK calls give a second
 * view, used to count how often an event was pushed. No test here runs frames, so the manual clock
 * stands still and time stamps can be compared exactly. Preferences carry the once-only state
 * between calls within a test.
 */
#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "services/GameGAEvent.h"
#include "services/SDKManager.h"

using namespace startuptest;
using engine::PlayerPrefs;
using nlohmann::json;

namespace {

class Analytics : public StartupTest {
 protected:
  // The journal's lines without their time stamps, after checking each has the clock's time.
  std::vector<json> Lines() {
    std::vector<json> out;
    // Takes a copy of the line, since the time stamp is erased before the line is kept.
    for (json l : Journal()) {
      EXPECT_EQ(l["time"], clock->UtcNowMs());
      l.erase("time");
      out.push_back(l);
    }
    return out;
  }
};

json Design(const std::string& name) { return {{"sink", "analytics"}, {"kind", "design"}, {"event", name}}; }
// Expected lines are compared as whole objects, so a field too many or too few fails as well as a
// wrong value.
json Push(const std::string& name, const std::string& data = "") {
  return {{"sink", "sdk"}, {"event", name}, {"data", data}, {"media", false}};
}

TEST_F(Analytics, EventsReachTheirSinksInTheirFormats) {
  // `lines` holds just what this one send adds to the journal, in the order written.
  struct Case {
    std::function<void()> send;
    std::vector<json> lines;
  };
  json valued = Design("World_1:Task:3");
  valued["value"] = 7.0;
  // A value of zero must still be written as a value, unlike an event sent without one.
  json zero = Design("World_1:NewbieGuide:2");
  zero["value"] = 0.0;
  const Case cases[] = {
      {[] { GameGAEvent::Event("Shop:Click:7"); }, {Design("Shop:Click:7"), Push("Shop:Click:7")}},
      {[] { GameGAEvent::Event(2, "Star:3"); }, {Design("World_2:Star:3"), Push("World_2:Star:3")}},
      {[] { GameGAEvent::Event("World_1:Task:3", 7.0f); },
       {valued, Push("World_1:Task:3", R"({"World_1:Task:3":"7.0"})")}},
      {[] { GameGAEvent::Event("World_1:NewbieGuide:2", 0.0f); },
       {zero, Push("World_1:NewbieGuide:2", R"({"World_1:NewbieGuide:2":".0"})")}},
      {[] { GameGAEvent::GALogStart(0); },
       {{{"sink", "analytics"}, {"kind", "progression"}, {"status", "Start"}, {"progression01", "0"}},
        Push("Level_Start_0")}},
      {[] { GameGAEvent::GALogComplete(2); },
       {{{"sink", "analytics"}, {"kind", "progression"}, {"status", "Complete"}, {"progression01", "2"}},
        Push("Level_Complete_2")}},
      {[] { GameGAEvent::LevelComplete(1); }, {Push("world_1:level_complete")}},
      {[] { GameGAEvent::RetainedEvent(3); }, {Push("d3__retained")}},
      {[] { SDKManager::AddResourcesEvent("Diamond", 25, "shop"); },
       {{{"sink", "analytics"}, {"kind", "resource"}, {"flow", "Source"}, {"currency", "Diamond"}, {"amount", 25.0},
         {"itemType", "Earn"}, {"itemId", "shop"}}}},
  };
  // The journal grows across the cases, so `seen` marks where the new lines begin: the first case
  // adds two, and the second is then checked at indices 2 and 3.
  size_t seen = 0;
  for (const Case& c : cases) {
    c.send();
    const auto lines = Lines();
    // Must stop the test on a mismatch, because the loop below indexes up to this size.
    ASSERT_EQ(lines.size(), seen + c.lines.size());
    for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines[seen + i], c.lines[i]) << lines[seen + i].dump();
    seen = lines.size();
  }
}

TEST(GameGAEventText, OneDecimalWithoutALeadingZero) {
  // 0.25 is an exact tie in binary and must give ".2", so a tie here does not round up.
  const std::pair<float, const char*> cases[] = {{0, ".0"}, {7, "7.0"}, {12, "12.0"}, {0.25f, ".2"}, {1234.56f, "1234.6"}};
  for (auto [v, text] : cases) EXPECT_EQ(GameGAEvent::ValueText(v), text) << v;
}

TEST_F(Analytics, RetentionOncePerDayZeroToSeven) {
  // The second round repeats the same days and must add nothing; days below 0 or above 7 leave
  // neither a push nor a key.
  for (int round = 0; round < 2; ++round)
    for (int day = -3; day <= 9; ++day) GameGAEvent::RetainedEvent(day);
  for (int day = 0; day <= 7; ++day) EXPECT_EQ(Pushes("d" + std::to_string(day) + "__retained"), 1) << day;
  EXPECT_EQ(Pushes("d8__retained"), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("RetainedEvent_8"));
  EXPECT_FALSE(PlayerPrefs::HasKey("RetainedEvent_-3"));
  EXPECT_EQ(Journal().size(), 8u);  // the SDK's pushes only
}

TEST_F(Analytics, RewardedMilestonesAreSentOnce) {
  for (int i = 0; i < 6; ++i) GameGAEvent::WatchRewardedAdEvent();
  EXPECT_EQ(PlayerPrefs::GetInt("WatchRewardedAdCount"), 6);
  EXPECT_EQ(Pushes("watch_rewarded_5"), 1);
  EXPECT_EQ(Journal().size(), 2u);
  // Losing the counter makes it reach 5 again, yet the milestone stays sent, so that memory cannot
  // rest on the counter. Five more calls bring it to 10, a milestone not yet sent.
  PlayerPrefs::DeleteKey("WatchRewardedAdCount");
  for (int i = 0; i < 5; ++i) GameGAEvent::WatchRewardedAdEvent();
  EXPECT_EQ(Pushes("watch_rewarded_5"), 1);
  for (int i = 0; i < 5; ++i) GameGAEvent::WatchRewardedAdEvent();
  EXPECT_EQ(Pushes("watch_rewarded_10"), 1);
}

TEST_F(Analytics, StartingTheClientTwiceAddsNothingTwice) {
  SDKManager::GAInit();
  EXPECT_EQ(AnalyticsClient::customDimension01(), "NewSDK");
  EXPECT_EQ(PlayerPrefs::GetString("GA_CustomDimension01"), "NewSDK");
  AnalyticsClient::SetCustomDimension01("other");
  SDKManager::GAInit();
  EXPECT_EQ(AnalyticsClient::customDimension01(), "other");  // the stored key already says NewSDK
  // Checked after both starts, so entries appended twice would show up here as duplicates.
  EXPECT_EQ(AnalyticsClient::availableCustomDimensions01(), std::vector<std::string>{"NewSDK"});
  EXPECT_EQ(AnalyticsClient::resourceCurrencies(), (std::vector<std::string>{"Money", "Diamond", "Ticket", "Coin"}));
  EXPECT_EQ(AnalyticsClient::resourceItemTypes(), (std::vector<std::string>{"Earn", "Consume"}));
}

}  // namespace
