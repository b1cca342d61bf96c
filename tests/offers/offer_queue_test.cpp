// The offer controller's stage: one scene offer at a time in queue order, a VIP offer at the head
// waiting for the VIP being served, the VIP graves' limit on queueing, and the gates that hold the
// offers' counting until their missions are rewarded.
#include "offers/OffersFixture.h"

#include <algorithm>

#include "engine/data/PlayerPrefs.h"
#include "offers/adsplane.h"

namespace {

// Names the scene offers by their index and drives the controller either through a cooldown
// falling due or by queueing directly with GoInLine. AdsIsEnable is the queue, whose head stays in
// it while on stage, and ADS_state tells whether the stage is taken. Leave clears the stage so
// that a later frame can start the next offer.
class OfferQueueTest : public OffersFixture {
 protected:
  // Hides the inherited Money() that returns the hub's balance: in these tests the name means the
  // money plane's offer.
  AdsSceneInteraction& Money() { return *Ads().SceneOffer(0); }
  AdsSceneInteraction& Gems() { return *Ads().SceneOffer(1); }
  AdsSceneInteraction& Vip() { return *Ads().SceneOffer(2); }
};

TEST_F(OfferQueueTest, BothWorldsAuthorEveryOfferInTheControllersOrderAndFlyThePlane) {
  for (const char* scene : {"PlayScene", "PlayScene_2"}) {
    SCOPED_TRACE(scene);
    Start(scene);
    // The size is asserted first because the indexing below, like this class's helpers, relies on
    // four offers in this order.
    ASSERT_EQ(Ads().adsSceneInteractions.size(), 4u);
    const ADSTag order[] = {ADSTag::Ads_ASumOfMoney, ADSTag::Ads_ASumOfDiamonds, ADSTag::Ads_VIP,
                            ADSTag::Ads_ASumOfCoin};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Ads().SceneOffer(i)->Ads_tag, order[i]) << i;
    ASSERT_EQ(Ads().adsEfficients.size(), 3u);
    ASSERT_TRUE(Ads().adsDouble);
    EXPECT_EQ(Ads().adsDouble->PipCount(), 5);
    for (auto& offer : Ads().adsSceneInteractions) EXPECT_GT(offer->restime, 0) << ADSTagName(offer->Ads_tag);
    OpenSceneOffers();
    Due(Money());
    // Two frames cover the offer falling due and going on stage with its plane.
    Step(2);
    adsplane* plane = Money().adsplane_.get();
    ASSERT_TRUE(plane) << "the scene hands the controller its plane template";
    EXPECT_TRUE(RunUntil([plane] { return plane->leg() == adsplane::Leg::Landed; }, 7)) << "landed in 6 s";
  }
}

TEST_F(OfferQueueTest, DueOffersGoOnStageOneAtATimeInTheOrderTheyFellDue) {
  Start();
  OpenSceneOffers();
  // The diamonds offer is made due one frame before the money offer, against their authored order,
  // so the queue can only match if it follows the time they fell due.
  Due(Gems());
  Step();
  Due(Money());
  Step();
  ASSERT_EQ(Ads().AdsIsEnable.size(), 2u);
  EXPECT_EQ(Ads().AdsIsEnable[0].get(), &Gems());
  EXPECT_EQ(Ads().ADS_state, ADSState::ON) << "the head is on stage";
  EXPECT_FALSE(Gems().IsEnable) << "on stage, its cooldown waits";
  ASSERT_TRUE(Gems().adsplane_) << "the diamonds plane took off";
  EXPECT_FALSE(Money().adsplane_) << "the money plane waits its turn";
  Run(3);
  EXPECT_FALSE(Money().adsplane_);
  // Ends the diamonds offer by hand instead of waiting for its plane to leave.
  Ads().Leave();
  Step();
  EXPECT_EQ(Ads().ADS_state, ADSState::ON);
  EXPECT_TRUE(Money().adsplane_) << "the next one starts in the frame after the stage cleared";
  EXPECT_EQ(Ads().AdsIsEnable.front().get(), &Money());
}

TEST_F(OfferQueueTest, AVipAtTheHeadHoldsBackEveryOfferBehindItWhileAVipIsServed) {
  Start();
  OpenSceneOffers();
  // False means that a VIP is still being served.
  Ads().IsVIPEndOfProcess = false;
  int sent = 0;
  // Replaces the link that sends the hearse with a counter. It refers to a local variable, so it
  // must not be called after the test body; the fixture's destructor resets the links.
  VipRoadLinks::sendVip = [&sent] { ++sent; };
  // The VIP has to be queued first, as the point is that a waiting head also blocks the offers
  // behind it.
  Ads().GoInLine(&Vip());
  Ads().GoInLine(&Money());
  Run(2);
  EXPECT_EQ(Ads().ADS_state, ADSState::OFF);
  EXPECT_EQ(sent, 0);
  EXPECT_FALSE(Money().adsplane_) << "the money plane waits behind the VIP";
  Ads().IsVIPEndOfProcess = true;  // the family left the cemetery
  Step();
  EXPECT_EQ(sent, 1) << "the VIP hearse is sent down the road";
  EXPECT_EQ(Ads().ADS_state, ADSState::ON);
}

TEST_F(OfferQueueTest, TheVipGravesLimitWhichVipOffersAreQueued) {
  struct Case {
    const char* what;
    int gravesUsed, vipQueued;
    bool serving;  // "vip_goin1" is 1
    bool queued;
  };
  // The cases fit one rule: graves used, VIPs queued and one more for a VIP being served must add
  // up to less than eight. Six used, one queued and one served make 8, so the offer is refused;
  // without the served one the sum is 7 and it is queued.
  const Case cases[] = {
      {"graves free", 0, 0, true, true},
      {"seven used, a VIP served", 7, 0, true, false},
      {"seven used, none served", 7, 0, false, true},
      {"all eight used", 8, 0, false, false},
      {"six used and one queued, a VIP served", 6, 1, true, false},
      {"six used and one queued, none served", 6, 1, false, true},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The count is copied into the link, so it does not depend on the case variable after this
    // pass.
    GameLinks::vipGraveCount = [n = c.gravesUsed] { return n; };
    engine::PlayerPrefs::SetInt("vip_goin1", c.serving ? 1 : 0);
    // Each case starts from an empty queue, as the previous one left offers in it. No frame runs
    // inside the loop, so the controller cannot take any of them on stage.
    Ads().AdsIsEnable.clear();
    // Added straight to the queue, since GoInLine would apply the very limit under test.
    for (int i = 0; i < c.vipQueued; ++i) Ads().AdsIsEnable.emplace_back(&Vip());
    Ads().GoInLine(&Vip());
    EXPECT_EQ(Ads().AdsIsEnable.size(), static_cast<size_t>(c.vipQueued + (c.queued ? 1 : 0)));
    // A plane offer is never held back by the graves.
    Ads().GoInLine(&Money());
    EXPECT_EQ(Ads().AdsIsEnable.back().get(), &Money());
  }
}

TEST_F(OfferQueueTest, LeaveDropsTheHeadButKeepsAQueuedVipWhenARestoredVipDroveOff) {
  Start();
  // The state is set by hand and no frame runs, so the checks below see the work of Leave alone.
  Ads().AdsIsEnable = {&Vip(), &Money()};
  Ads().IsVIPPrevious = true;
  Ads().ADS_state = ADSState::ON;
  Ads().IsStartTest = false;
  Ads().Leave();
  // With IsVIPPrevious set, the VIP that drove off was not the one queued, so the head must stay;
  // the stage is still cleared.
  EXPECT_EQ(Ads().AdsIsEnable.size(), 2u);
  EXPECT_EQ(Ads().ADS_state, ADSState::OFF);
  EXPECT_TRUE(Ads().IsStartTest);
  // The same queue without the flag: now the head goes and the money offer moves up.
  Ads().IsVIPPrevious = false;
  Ads().Leave();
  ASSERT_EQ(Ads().AdsIsEnable.size(), 1u);
  EXPECT_EQ(Ads().AdsIsEnable.front().get(), &Money());
  Ads().AdsIsEnable.clear();
  Ads().Leave();  // an empty queue only returns the stage to idle
  EXPECT_TRUE(Ads().AdsIsEnable.empty());
}

TEST_F(OfferQueueTest, EachGateHoldsOnlyItsOwnOffersCounting) {
  Start();
  AdsEfficient& speed = *Ads().adsEfficients[0];
  AdsDouble& x2 = *Ads().adsDouble;
  // Gives the x2 a running stock without a take, so there is something that could count down while
  // its gate is closed.
  x2.effecttimer = 100;
  x2.IsEffective = true;
  // Remembered before any gate opens; the later checks compare with these values.
  const float plane = Money().timer, boost = speed.timer;
  Run(1);
  EXPECT_FLOAT_EQ(Money().timer, plane) << "no gate open: nothing counts";
  EXPECT_FLOAT_EQ(speed.timer, boost);
  EXPECT_FLOAT_EQ(x2.effecttimer, 100);
  OpenDouble();
  Run(1);
  EXPECT_FLOAT_EQ(Money().timer, plane) << "the x2 gate leaves the scene offers waiting";
  // The second spent with the gate closed did not count, so one second later 99 of the 100 are
  // left.
  EXPECT_NEAR(x2.effecttimer, 99, 0.05);
  // This one gate releases both the planes' cooldowns and the boosts'.
  OpenSceneOffers();
  Run(1);
  EXPECT_NEAR(Money().timer, plane + 1, 0.05);
  EXPECT_NEAR(speed.timer, boost + 1, 0.05);
}

TEST_F(OfferQueueTest, LeftAloneForFifteenMinutesTheOffersComeAndGoWithoutStickingTheStage) {
  Start();
  OpenSceneOffers();
  OpenDouble();
  int shows = 0, planesAtOnce = 0;
  ADSState last = Ads().ADS_state;
  double onStage = 0, longest = 0;
  for (int i = 0; i < static_cast<int>(900 / kStep); ++i) {
    Step();
    // Counts only the change from OFF to ON, so an offer that stays on stage for many frames is
    // one show.
    if (Ads().ADS_state == ADSState::ON && last == ADSState::OFF) ++shows;
    // Adds up the current unbroken stay and starts again from zero when the stage clears; longest
    // keeps the greatest stay.
    onStage = Ads().ADS_state == ADSState::ON ? onStage + kStep : 0;
    longest = std::max(longest, onStage);
    last = Ads().ADS_state;
    // Planes are sampled every 50th frame, while the shows and the stays are followed in every
    // frame.
    if (i % 50 == 0) {
      int planes = 0;
      // A plane flying out after the stage cleared is no longer on it.
      for (adsplane* p : engine::GameObject::FindObjectsOfType<adsplane>())
        planes += p->leg() != adsplane::Leg::Idle && p->leg() != adsplane::Leg::FlyOut && p->leg() != adsplane::Leg::Gone;
      planesAtOnce = std::max(planesAtOnce, planes);
    }
  }
  EXPECT_GE(shows, 4) << "every scene offer fell due and went on stage";
  EXPECT_LE(planesAtOnce, 1) << "one scene offer on stage at a time";
  EXPECT_LT(longest, 60) << "an ignored offer leaves after its reading time";
  // Wherever the run stops, a boost must be either counting its cooldown or showing its HUD
  // button. One doing neither could not come back by itself.
  for (auto& offer : Ads().adsEfficients)
    EXPECT_TRUE(offer->IsEnable || offer->Btn_Show->gameObject()->activeSelf()) << ADSTagName(offer->Ads_tag);
}

}  // namespace
