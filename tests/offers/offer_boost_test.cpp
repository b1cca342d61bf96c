// The timed boosts and the income x2 stock, taken through the reward gate from their buttons:
// money doubled only while the stock lasts, the customer flow's shorter spawn interval, the cost
// cut, the x2 cap and its take button, the pips, the claim and its lock, and a refused claim.
#include "offers/OffersFixture.h"

#include <limits>

#include "core/SpeedManager.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "facilities/arrivals/Factory.h"

namespace {

// Each test starts the scene, opens the offers' gate, shortens the durations it cares about and
// presses the offers' own buttons. The effect is then read from the hub's money, the factory's
// spawn time, the service speed or the saved PlayerPrefs. A test that starts the scene a second
// time fetches its offer again instead of using the earlier reference.
class OfferBoostTest : public OffersFixture {
 protected:
  // Searches by tag, since the order of the boosts is not assumed here. An absent tag records a
  // failure and returns the first boost, because a reference must be returned, so the test runs on
  // and the list must not be empty.
  AdsEfficient& Boost(ADSTag tag) {
    for (auto& b : Ads().adsEfficients)
      if (b->Ads_tag == tag) return *b;
    ADD_FAILURE() << "no boost " << ADSTagName(tag);
    return *Ads().adsEfficients[0];
  }
  AdsDouble& X2() { return *Ads().adsDouble; }
  // The last argument allows doubling, so asking for 100 returns 100 normally and 200 while the x2
  // runs.
  int Gain(int amount) {
    const int before = Money();
    Hub()->AddMoney(amount, "test", true);
    return Money() - before;
  }
  // A pip counts as lit when its first child is switched on. activeSelf reads the child's own
  // switch, so a hidden parent does not change the answer.
  static bool Lit(AdsDouble& x2, int pip) { return x2.UnitAdsNumber[static_cast<size_t>(pip)]->transform()->GetChild(0)->gameObject()->activeSelf(); }
  static int LitCount(AdsDouble& x2) {
    int n = 0;
    for (int i = 0; i < x2.PipCount(); ++i) n += Lit(x2, i) ? 1 : 0;
    return n;
  }
};

TEST_F(OfferBoostTest, TheX2TakenFromItsButtonDoublesMoneyGainsForItsTimeAndThenEnds) {
  Start();
  OpenDouble();
  Step();
  AdsDouble& x2 = X2();
  EXPECT_TRUE(x2.Btn_Show->gameObject()->activeInHierarchy()) << "the HUD's x2 button shows";
  // Set before the press, because the take adds this value to the stock. Two seconds keeps the
  // test short.
  x2.EffectiveTime = 2;  // seconds a take adds
  EXPECT_EQ(Gain(100), 100);
  Press(x2.Btn_Show);
  Run(0.5);
  EXPECT_TRUE(x2.Ads_UI->activeSelf()) << "the popup opened";
  Press(x2.Btn_StartAds);
  Step();
  EXPECT_TRUE(Ads().IsADSDouble);
  EXPECT_EQ(Gain(100), 200);
  const int before = Money();
  // Same amount as the doubled gain above, but with the last argument false, so 100 stays 100
  // although the stock is still running.
  Hub()->AddMoney(100, "fee", false);
  EXPECT_EQ(Money() - before, 100) << "a gain whose caller allows no doubling";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("1reward_DoubleOnce", 0), 1) << "hand pointers off for good";
  // Slightly longer than the two seconds taken, so the stock is surely empty.
  Run(2.1);
  EXPECT_FALSE(Ads().IsADSDouble);
  EXPECT_EQ(Gain(100), 100) << "after the stock ran out";
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("1reward_Ads_DoublerecordData", -1), 0);
}

TEST_F(OfferBoostTest, AtTheX2CapTheTakeButtonGreysAndReturnsWhenOnePeriodRanDown) {
  Start();
  OpenDouble();
  AdsDouble& x2 = X2();
  // One second a take against a cap of two: the first take leaves room for another, the second
  // fills the stock.
  x2.EffectiveTime = 1;
  x2.DoubleDUnlockTime = 2;
  Press(x2.Btn_Show);
  Run(0.3);
  Press(x2.Btn_StartAds);
  EXPECT_TRUE(x2.Btn_StartAds->interactable());
  Press(x2.Btn_StartAds);
  EXPECT_FALSE(x2.Btn_StartAds->interactable()) << "the second take reached the cap";
  // No frame runs between the two presses, so the stock is exactly 1 + 1 with nothing counted off
  // yet.
  EXPECT_FLOAT_EQ(x2.effecttimer, 2);
  // About 0.95 s of the stock is left, and 0.95 + 1 fits under the cap of 2 again.
  Run(1.05);
  EXPECT_TRUE(x2.Btn_StartAds->interactable()) << "one period ran down";
}

TEST_F(OfferBoostTest, FiveTakesFillThePipsAndTheClaimPaysTheBonusAndStartsTheLock) {
  Start();
  OpenDouble();
  AdsDouble& x2 = X2();
  const int bonus = static_cast<int>(G::dc.gd->Adsratiomsg.DoubleDiamonds);
  // Two hours in seconds, so one frame after the claim the countdown reads 01:59:59.
  x2.GetDiamonsUnlockTime = 7200;
  Press(x2.Btn_Show);
  Run(0.3);
  for (int take = 1; take <= 5; ++take) {
    Press(x2.Btn_StartAds);
    x2.effecttimer = 0;  // keep the button open: the cap is not what this counts
    EXPECT_EQ(LitCount(x2), take);
    // The claim button must stay hidden for takes one to four and appear with the fifth.
    EXPECT_EQ(x2.UI_GetDiamnodsBtn->gameObject()->activeSelf(), take == 5) << take;
  }
  EXPECT_FALSE(x2.DiamonsParent->activeSelf()) << "the full row gives way to the claim";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("1reward_Data_GetDiamons", 0), 1);
  const int before = Diamonds();
  Press(x2.UI_GetDiamnodsBtn);
  EXPECT_EQ(Diamonds(), before + bonus);
  EXPECT_EQ(LitCount(x2), 0);
  // The saved count is the index of the last lit pip, not the number lit: -1 is an empty row, 0 is
  // one pip.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("1reward_Data_AdsCount", 0), -1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("1reward_Data_DiamonsUnlock", 0), 1);
  EXPECT_TRUE(x2.UI_DiamnodsUnlockTimeObj->activeSelf());
  Step();
  EXPECT_EQ(x2.UI_UnlockTime->GetComponent<engine::Text>()->text(), "01:59:59");
  // The lock survives a restart with its elapsed time.
  Start();
  OpenDouble();
  // Only one frame ran between the claim and the restart, so the restored lock has counted a
  // single kStep.
  EXPECT_NEAR(Ads().adsDouble->unlocktimer, kStep, 1e-3);
}

TEST_F(OfferBoostTest, ASavedPipCountOutsideTheRowIsClampedBeforeATakeLightsThePips) {
  struct Case {
    int saved;
    int litAtOpen, litAfterATake;  // a full row stays full
    int savedAfter;
  };
  // A saved index n lights n + 1 pips: 2 opens with three lit, and a take lights the fourth and
  // saves 3. Values below -1 act as an empty row, so a take saves 0. 99 acts as index 4, and a
  // take leaves the full row at 4.
  const Case cases[] = {{-5, 0, 1, 0}, {-1, 0, 1, 0}, {2, 3, 4, 3}, {99, 5, 5, 4}, {std::numeric_limits<int>::min(), 0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    // Written before Start so that the offers find the value when they load.
    engine::PlayerPrefs::SetInt("1reward_Data_AdsCount", c.saved);
    Start();
    OpenDouble();
    AdsDouble& x2 = X2();
    ASSERT_EQ(x2.PipCount(), 5);
    Press(x2.Btn_Show);
    Run(0.3);
    EXPECT_EQ(LitCount(x2), c.litAtOpen);
    Press(x2.Btn_StartAds);
    x2.effecttimer = 0;
    EXPECT_EQ(LitCount(x2), c.litAfterATake);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("1reward_Data_AdsCount", 0), c.savedAfter);
  }
}

TEST_F(OfferBoostTest, AClaimTheHubRefusesLeavesTheFullRowToClaimLater) {
  Start();
  OpenDouble();
  AdsDouble& x2 = X2();
  Press(x2.Btn_Show);
  Run(0.3);
  // Fills the row. Emptying the stock after each take keeps the cap from greying the button before
  // the fifth.
  for (int take = 0; take < 5; ++take) {
    Press(x2.Btn_StartAds);
    x2.effecttimer = 0;
  }
  x2.DiamnodsNumber = 30000;  // above what the hub grants at once
  const int before = Diamonds();
  Press(x2.UI_GetDiamnodsBtn);
  EXPECT_EQ(Diamonds(), before);
  EXPECT_TRUE(x2.UI_GetDiamnodsBtn->gameObject()->activeSelf());
  // This flag marks a full row whose bonus is still owed. It must outlive the refusal, or the
  // player would lose the claim.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("1reward_Data_GetDiamons", 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("1reward_Data_DiamonsUnlock", 0), 0) << "no lock for a bonus not paid";
  EXPECT_EQ(LitCount(x2), 5);
}

TEST_F(OfferBoostTest, TheFlowBoostShortensTheNextSpawnIntervalOnlyWhileItRuns) {
  Start();
  OpenSceneOffers();
  Factory* factory = Hub()->gameSceneManager->factory.get();
  ASSERT_TRUE(factory);
  // With both bounds at zero the interval comes from reduceSpawntime alone, which makes the
  // expected 12 exact.
  factory->minspawntime = factory->maxspawntime = 0;
  factory->reduceSpawntime = 12;
  factory->InVokeVisitorCrossTheThreshold();
  EXPECT_EQ(factory->SpawnTime, 12);
  AdsEfficient& flows = Boost(ADSTag::Ads_CustomerFlows);
  flows.EffectiveTime = 1;
  Press(flows.Btn_StartAds);
  Step();
  EXPECT_TRUE(Ads().IsADSFlows);
  // The interval is worked out in this call, so it has to be called again after each change of the
  // boost before SpawnTime can be compared.
  factory->InVokeVisitorCrossTheThreshold();
  const float ratio = G::dc.gd->Adsratiomsg.Flowssatio;
  // The cast drops the fraction: a ratio of 0.6 would give 12 / 1.6 = 7.5 and so an interval of 7.
  EXPECT_EQ(factory->SpawnTime, static_cast<int>(12 * (1 / (1 + ratio))));
  Run(1.1);
  EXPECT_FALSE(Ads().IsADSFlows);
  factory->InVokeVisitorCrossTheThreshold();
  EXPECT_EQ(factory->SpawnTime, 12);
}

TEST_F(OfferBoostTest, ABoostIgnoredOnTheHudComesBackAfterItsFirstCooldownAndATakeAddsTime) {
  Start();
  OpenSceneOffers();
  AdsEfficient& cut = Boost(ADSTag::Ads_ReduceCosts);
  Due(cut);
  Step();
  EXPECT_TRUE(cut.Btn_Show->gameObject()->activeInHierarchy()) << "due: its HUD button shows";
  // The cooldown stands still while the button is on offer and counts again once the reading time
  // is over.
  EXPECT_FALSE(cut.IsEnable);
  Run(cut.readingtime + 0.1f);
  EXPECT_FALSE(cut.Btn_Show->gameObject()->activeSelf()) << "the reading time ran out";
  EXPECT_TRUE(cut.IsEnable);
  EXPECT_FLOAT_EQ(cut.restime, cut.firstResurrectionTime);
  cut.EffectiveTime = 3;
  // Press invokes the button's handler directly, so the take works although the HUD button has
  // just been hidden.
  Press(cut.Btn_StartAds);
  Press(cut.Btn_StartAds);
  Step();
  EXPECT_TRUE(Ads().IsADSReduceCosts);
  // Two takes of 3 s make 6; the tolerance covers the frame already counted off.
  EXPECT_NEAR(cut.effecttimer, 6, 0.05) << "a second take adds another period";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Ads_ReduceCosts_Efficient_AdsNumber", 0), 2);
  // Called directly to check the format: 3909 = 1 x 3600 + 5 x 60 + 9.
  cut.EffectCountDown(3909);
  EXPECT_EQ(cut.UI_EffectTimer->GetComponent<engine::Text>()->text(), "01:05:09");
}

TEST_F(OfferBoostTest, TheSpeedBoostRaisesTheServiceSpeedForItsTimeAndSurvivesARestart) {
  Start();
  OpenSceneOffers();
  AdsEfficient& speed = Boost(ADSTag::Ads_SpeedFast);
  speed.EffectiveTime = 2;
  Press(speed.Btn_StartAds);
  Step();
  // The normal speed is 1 and the configured ratio is added on top of it.
  EXPECT_FLOAT_EQ(SpeedManager::serviceSpeed, G::dc.gd->Adsratiomsg.Speedsatio + 1);
  // The remaining time is saved as it runs down, so after one frame the stored value is one kStep
  // short of 2.
  EXPECT_NEAR(engine::PlayerPrefs::GetFloat("1reward_Ads_SpeedFastrecordData", 0), 2 - kStep, 1e-3);
  // The effect time left does not run down while the game is closed.
  clock_->AdvanceSeconds(600);
  Start();
  OpenSceneOffers();
  AdsEfficient& again = Boost(ADSTag::Ads_SpeedFast);
  // Nothing was pressed after the restart: the saved time alone must switch the effect back on.
  EXPECT_TRUE(again.IsEffective);
  EXPECT_NEAR(again.effecttimer, 2 - kStep, 1e-3);
  Run(2.1);
  EXPECT_FALSE(again.IsEffective);
  // The speed is a static value outside the offer, so the boost's end has to put it back to 1.
  EXPECT_FLOAT_EQ(SpeedManager::serviceSpeed, 1);
}

}  // namespace
