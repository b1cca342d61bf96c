// The offers' cooldowns across a restart: the elapsed time saved every frame, the time away added
// at load (never below nothing when the clock was set back), a cooldown restarted when the time
// away passed it, the boosts' shorter first cooldown, and the day's count lengthening the wait.
#include <string>

#include "offers/OffersFixture.h"

#include "engine/data/PlayerPrefs.h"

namespace {

class OfferCooldownTest : public OffersFixture {
 protected:
  int64_t Now() { return clock_->UtcNowMs(); }
  void LeftAgo(double seconds) {
    engine::PlayerPrefs::SetString("offline_timestamp_1", std::to_string(Now() - static_cast<int64_t>(seconds * 1000)));
  }
};

TEST_F(OfferCooldownTest, AtLoadTheSavedCooldownAdvancesByTheTimeAwayAndNeverBackwards) {
  struct Case {
    const char* what;
    float saved;               // "1reward_<tag>enableData"
    const char* stamp;         // "offline_timestamp_1": seconds ago, "none" or a bad text
    double awaySeconds;
    float planeTimer, boostTimer, boostLength;
  };
  // The money plane waits 300 s; the speed boost 420 s, its first cooldown at a start 180 s.
  const Case cases[] = {
      {"no stamp", 100, "none", 0, 100, 100, 420},
      {"away a little", 100, "ago", 50, 150, 150, 420},
      {"away past the cooldown: it restarts", 100, "ago", 400, 0, 0, 180},
      {"clock set back a day", 100, "ago", -86400, 100, 100, 420},
      {"a stamp that is not a number", 100, "bad", 0, 100, 100, 420},
      {"nothing saved, no stamp", 0, "none", 0, 0, 0, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetFloat("1reward_Ads_ASumOfMoneyenableData", c.saved);
    engine::PlayerPrefs::SetFloat("1reward_Ads_SpeedFastenableData", c.saved);
    if (std::string(c.stamp) == "ago") LeftAgo(c.awaySeconds);
    if (std::string(c.stamp) == "bad") engine::PlayerPrefs::SetString("offline_timestamp_1", "12ab");
    Start();
    AdsSceneInteraction& plane = *Ads().SceneOffer(0);
    AdsEfficient& speed = *Ads().adsEfficients[0];
    ASSERT_EQ(speed.Ads_tag, ADSTag::Ads_SpeedFast);
    EXPECT_FLOAT_EQ(plane.timer, c.planeTimer);
    EXPECT_FLOAT_EQ(plane.restime, 300);
    EXPECT_FLOAT_EQ(speed.timer, c.boostTimer);
    EXPECT_FLOAT_EQ(speed.restime, c.boostLength);
    EXPECT_GE(plane.GetOfflineTime(), 0);
  }
}

TEST_F(OfferCooldownTest, ACountingCooldownIsSavedEveryFrameAndResumedAfterARestart) {
  Start();
  OpenSceneOffers();
  AdsSceneInteraction& plane = *Ads().SceneOffer(3);
  ASSERT_EQ(plane.Ads_tag, ADSTag::Ads_ASumOfCoin);
  Run(10);
  EXPECT_NEAR(engine::PlayerPrefs::GetFloat("1reward_Ads_ASumOfCoinenableData", 0), 10, 0.05);
  // The game is left: the hub's leave stamp, twenty seconds away, then a new start.
  LeftAgo(0);
  clock_->AdvanceSeconds(20);
  Start();
  EXPECT_NEAR(Ads().SceneOffer(3)->timer, 30, 0.05);
  // The clock set back before the stamp: only the saved 10 s count, the wait does not grow.
  clock_->AdvanceSeconds(-3600);
  Start();
  EXPECT_NEAR(Ads().SceneOffer(3)->timer, 10, 0.05);
}

TEST_F(OfferCooldownTest, TheWaitAfterAnOfferGrowsWithTheOffersTakenTodayInBothWorlds) {
  engine::PlayerPrefs::SetInt("Ads_ASumOfMoney_SceneInteraction_AdsNumber", 2);
  Start();
  OpenSceneOffers();
  AdsSceneInteraction& plane = *Ads().SceneOffer(0);
  // 300 s plus 30 s for each taken today; after it falls due the next wait is 300 + 2 x 30 too.
  EXPECT_FLOAT_EQ(plane.restime, 360);
  Due(plane);
  Step();
  EXPECT_FALSE(plane.IsEnable);
  EXPECT_FLOAT_EQ(plane.restime, 360);
  Hud().ResetAdsNumber();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Ads_ASumOfMoney_SceneInteraction_AdsNumber", -1), 0);
}

}  // namespace
