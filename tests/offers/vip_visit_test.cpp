// A VIP taken from the road as a player takes it (a tap on the VIP, a tap on the offer's start
// button): the VIP and the family sit at the VIP desk, and the VIP offer counts again from the
// moment the family leaves the grave, not only once the VIP's car has them.
#include "offers/OffersFixture.h"

#include "engine/animation/Animator.h"
#include "engine/data/PlayerPrefs.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ActorModel.h"
#include "facilities/arrivals/HighWay.h"

namespace {

class VipVisitTest : public OffersFixture {
 protected:
  static std::string State(Actor* a) {
    engine::Animator* anim = a ? a->gameObject()->GetComponentInChildren<engine::Animator>(true) : nullptr;
    return anim ? anim->GetCurrentStateName() : "?";
  }
  // Brings the VIP hearse to its stop and takes the offer with two taps; the VIP taken.
  engine::Ref<Actor> TakeVip() {
    AdsSceneInteraction& vip = *Ads().SceneOffer(2);
    Due(vip);
    if (!RunUntil([&] { return vip.IsBtnShow; }, 60)) return {};
    HighWay* road = Hub()->gameSceneManager->highWay.get();
    engine::Ref<Actor> visitor = road->vipActor;
    if (!visitor) return {};
    Tap(ScreenOf(visitor->transform()->position()));
    Run(0.9);
    if (!vip.Ads_UI->activeInHierarchy()) return {};
    Tap(UiCentre(vip.Btn_StartAds.get()));
    Step(2);
    return engine::PlayerPrefs::GetInt("vip_goin1", 0) == 1 ? visitor : engine::Ref<Actor>{};
  }
};

// Each sits down when its arrival is handled, the frame after its last step, with no standing
// frame between the walk and the seat, and stays seated while the desk serves the VIP.
TEST_F(VipVisitTest, TheVipAndTheFamilySitAtTheVipDesk) {
  Start();
  OpenSceneOffers();
  engine::Ref<Actor> visitor = TakeVip();
  ASSERT_TRUE(visitor) << "the VIP was not taken by the taps";
  std::vector<engine::Ref<Actor>> seated{visitor};
  for (const auto& f : visitor->actorModel->familys) seated.push_back(f);
  ASSERT_GE(seated.size(), 2u);
  // Per person: the states played from the frame after its last step until the VIP gets up.
  std::vector<std::vector<std::string>> played(seated.size());
  std::vector<bool> walked(seated.size(), false);
  bool served = false;
  for (int i = 0; i < static_cast<int>(90 / kStep) && !served; ++i) {
    Step();
    for (size_t k = 0; k < seated.size(); ++k) {
      Actor* a = seated[k].get();
      ASSERT_TRUE(a);
      if (!a->pathNode.empty()) {
        walked[k] = true;
        if (k == 0 && !played[0].empty()) served = true;  // the VIP leaves the desk
      } else if (walked[k] && !served) {
        played[k].push_back(State(a));
      }
    }
  }
  ASSERT_TRUE(served) << "the VIP was never served";
  for (size_t k = 0; k < seated.size(); ++k) {
    SCOPED_TRACE(k == 0 ? std::string("the VIP") : "family member " + std::to_string(k - 1));
    ASSERT_GE(played[k].size(), 2u) << "never reached its seat";
    const auto standing = std::find_if(played[k].begin() + 1, played[k].end(), [](const std::string& s) { return s != "Sit"; });
    EXPECT_TRUE(standing == played[k].end()) << "played " << *standing << " on its seat";
  }
}

TEST_F(VipVisitTest, TheVipOfferCountsAgainWhenTheFamilyLeavesTheGrave) {
  Start();
  OpenSceneOffers();
  AdsSceneInteraction& vip = *Ads().SceneOffer(2);
  ASSERT_TRUE(TakeVip()) << "the VIP was not taken by the taps";
  EXPECT_FALSE(vip.IsEnable);
  ASSERT_TRUE(RunUntil([] { return engine::PlayerPrefs::GetInt("vip_goin1", 1) == 0; }, 900)) << "the VIP was not buried";
  EXPECT_TRUE(vip.IsEnable) << "the offer counts from the VIP's exit from the grave";
  EXPECT_FALSE(Ads().IsVIPEndOfProcess) << "the family is still walking to its car";
}

}  // namespace
