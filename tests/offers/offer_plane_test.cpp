// The scene offers played through in the first world: the money plane flies in, lands, is tapped
// and pays once before it climbs away and frees the stage; a plane left untapped leaves angry and
// comes back after its first cooldown; the VIP hearse offer brings a VIP to the VIP desk and, once
// the family has left the grave, counts again.
#include "offers/OffersFixture.h"

#include "core/Counters.h"
#include "engine/data/PlayerPrefs.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/HighWay.h"
#include "facilities/arrivals/Reception.h"
#include "offers/adsplane.h"
#include "ui/PanelStatus.h"

namespace {

class OfferPlaneTest : public OffersFixture {
 protected:
  // Sends the scene offer `index` on stage and waits for its plane to land.
  adsplane* Landed(size_t index) {
    AdsSceneInteraction& offer = *Ads().SceneOffer(index);
    Due(offer);
    Step(2);
    adsplane* plane = offer.adsplane_.get();
    if (!plane) return nullptr;
    RunUntil([plane] { return plane->leg() == adsplane::Leg::Landed; }, 8);
    return plane;
  }
};

TEST_F(OfferPlaneTest, TheMoneyPlaneLandsIsTappedPaysOnceAndLeavesTheStageTwoSecondsLater) {
  Start();
  OpenSceneOffers();
  AdsSceneInteraction& offer = *Ads().SceneOffer(0);
  adsplane* plane = Landed(0);
  ASSERT_TRUE(plane);
  ASSERT_EQ(plane->leg(), adsplane::Leg::Landed);
  engine::Transform* airport = Hub()->gameSceneManager->transform()->Find("Ads/PlanePos/airport");
  EXPECT_NEAR(glm::length(plane->transform()->position() - airport->position()), 0, 0.01);
  EXPECT_EQ(plane->tag(), "Planem") << "tappable once landed";
  EXPECT_TRUE(offer.Btn_Show->gameObject()->activeInHierarchy());
  // The player taps the landed plane.
  Tap(ScreenOf(plane->transform()->position() + engine::Vector3(0, 1.2f, 0)));
  Run(0.9);
  ASSERT_TRUE(offer.Ads_UI->activeSelf()) << "the tap opened the money offer";
  EXPECT_TRUE(PanelStatus::IsPopUpShow());
  const int before = Money();
  const int reward = static_cast<int>(offer.AdsMoneyResult);
  ASSERT_GT(reward, 0);
  Press(offer.Btn_StartAds);
  Press(offer.Btn_StartAds);  // a second press pays nothing more
  EXPECT_EQ(plane->tag(), "Untagged");
  Run(1.9);
  EXPECT_EQ(Ads().ADS_state, ADSState::ON) << "still climbing";
  Run(0.3);
  EXPECT_EQ(Ads().ADS_state, ADSState::OFF) << "the stage clears as the plane climbs away";
  EXPECT_TRUE(offer.IsEnable) << "the cooldown counts again";
  Run(3);
  EXPECT_EQ(Money(), before + reward) << "paid once, not doubled";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Ads_ASumOfMoney_SceneInteraction_AdsNumber", 0), 1);
  EXPECT_FALSE(PanelStatus::IsPopUpShow());
  Run(8);
  EXPECT_FALSE(offer.adsplane_) << "gone at the end marker";
  EXPECT_TRUE(Ads().AdsIsEnable.empty());
}

TEST_F(OfferPlaneTest, AnUntappedPlaneLeavesAngryAndItsOfferReturnsAfterTheFirstCooldown) {
  Start();
  OpenSceneOffers();
  AdsSceneInteraction& offer = *Ads().SceneOffer(1);
  adsplane* plane = Landed(1);
  ASSERT_TRUE(plane);
  EXPECT_EQ(plane->tag(), "Planed");
  const int before = Diamonds();
  Run(offer.readingtime + 0.1f);
  EXPECT_NE(plane->leg(), adsplane::Leg::Landed) << "it left when the reading time ran out";
  EXPECT_FALSE(offer.Btn_Show->gameObject()->activeSelf());
  EXPECT_TRUE(offer.IsEnable);
  EXPECT_FLOAT_EQ(offer.restime, offer.firstResurrectionTime);
  Run(1.1);
  EXPECT_EQ(Ads().ADS_state, ADSState::OFF) << "a declined plane frees the stage after one second";
  EXPECT_EQ(Diamonds(), before);
}

TEST_F(OfferPlaneTest, AVipOfferTakenBringsTheVipFromTheRoadToTheVipDeskAndOnToAGrave) {
  Start();
  OpenSceneOffers();
  AdsSceneInteraction& vip = *Ads().SceneOffer(2);
  HighWay* road = Hub()->gameSceneManager->highWay.get();
  Reception* hall = Hub()->gameSceneManager->reception.get();
  ASSERT_TRUE(road && hall);
  Counters::Reset();
  Due(vip);
  ASSERT_TRUE(RunUntil([&] { return vip.IsBtnShow; }, 60)) << "the VIP hearse reached its stop";
  EXPECT_EQ(Ads().ADS_state, ADSState::ON);
  ASSERT_TRUE(road->vipActor);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("vip_goin1", 0), 0) << "not yet accepted";
  vip.PanelShow();  // the player taps the VIP on the road
  Run(0.9);
  ASSERT_TRUE(vip.Ads_UI->activeSelf());
  const int before = Diamonds();
  Press(vip.Btn_StartAds);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("vip_goin1", 0), 1);
  EXPECT_FALSE(Ads().IsVIPEndOfProcess);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("1reward_VIPONCE", 0), 1);
  engine::Ref<Actor> visitor = road->vipActor;
  ASSERT_TRUE(visitor);
  // At the desk the VIP sits down and its car drives off, which ends the offer on stage.
  ASSERT_TRUE(RunUntil([&] { return Ads().ADS_state == ADSState::OFF; }, 90)) << "the VIP reached the VIP desk";
  engine::Transform* hallPath = hall->actorPath[0].get();
  ASSERT_TRUE(visitor && hallPath);
  const engine::Vector3 desk = hallPath->GetChild(hallPath->childCount() - 1)->position();
  EXPECT_LT(glm::length(visitor->transform()->position() - desk), 0.5f) << "seated at the VIP desk";
  Run(3);
  EXPECT_EQ(Diamonds(), before + static_cast<int>(G::dc.gd->Adsratiomsg.VIPDiamonds));
  EXPECT_FALSE(Ads().IsVIPEndOfProcess) << "until the family leaves the cemetery";
  EXPECT_FALSE(vip.IsEnable) << "no VIP offer while one is served";
  // Through the church and the morgue to a grave; when the family leaves it the VIP offer counts
  // again and the next VIP may come.
  ASSERT_TRUE(RunUntil([&] { return Ads().IsVIPEndOfProcess; }, 900)) << "the VIP was buried";
  EXPECT_GE(Counters::Get("buried"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("vip_goin1", 1), 0);
  EXPECT_TRUE(vip.IsEnable);
}

TEST_F(OfferPlaneTest, ADeclinedVipDrivesOffAndItsOfferCountsAgain) {
  Start();
  OpenSceneOffers();
  AdsSceneInteraction& vip = *Ads().SceneOffer(2);
  Due(vip);
  ASSERT_TRUE(RunUntil([&] { return vip.IsBtnShow; }, 60));
  vip.PanelShow();
  Run(0.9);
  Press(vip.Btn_close);
  EXPECT_EQ(Ads().ADS_state, ADSState::OFF);
  EXPECT_TRUE(vip.IsEnable);
  EXPECT_FALSE(Hub()->gameSceneManager->highWay->vipActor);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("vip_goin1", 1), 0);
  EXPECT_TRUE(Ads().IsVIPEndOfProcess);
}

}  // namespace
