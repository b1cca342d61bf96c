// Missions in the play scene: a test driver reports progress and presses claims the way the task
// rows do (events 106, 107, 108); the hub pays and the HUD switches the tied feature on.
#include "core/GameEventKey.h"
#include "engine/ui/Button.h"
#include "goals/MissionMgr.h"
#include "hub/HubFixture.h"
#include "hud/PlayUI.h"
#include "offers/AdPlacement.h"

namespace {

class MissionPlayTest : public HubFixture {
 protected:
  void Send(uint32_t key, ParamList p) {
    LogicNodeMgr::Instance()->SendEvent(key, std::move(p));
    Step(3);
  }
  void Report(MissionConditionType kind, int value) { Send(GameEventKey::UpdateMission, ParamList{kind, value}); }
  void Claim(int id) { Send(GameEventKey::GetMissionReward, ParamList{id, 1}); }
};

TEST_F(MissionPlayTest, ClaimsPayTheHubAndOpenTheShop) {
  Start();
  Step(5);
  MissionMgr* missions = MissionMgr::Instance();
  ASSERT_NE(missions->ActiveBatch(), nullptr);
  const int64_t before = MissionMgr::ClaimsPaid();
  const int money0 = Hub()->curMoney;

  Report(MissionConditionType::ClickNewCustomer, 1);
  Claim(101);
  Step(300);  // the reward's coins fly to the counter before they count
  EXPECT_GE(Hub()->curMoney, money0 + 20);

  // Through the first two batches to mission 106, which opens the shop.
  Report(MissionConditionType::UpgradeReceptionist, 2);
  Report(MissionConditionType::EarnMoney, 200);
  Claim(102);
  Claim(103);
  Report(MissionConditionType::MissionComplete, 1);
  Send(GameEventKey::GetBatchMissionReward, ParamList{11, 1});
  Step(5);
  ASSERT_NE(missions->ActiveBatch(), nullptr);
  ASSERT_EQ(missions->ActiveBatch()->id, 12);
  engine::GameObject* shop = Hub()->playUI->shopButton->gameObject();
  EXPECT_FALSE(shop->activeSelf());
  Report(MissionConditionType::EarnMoney, 2000);
  Claim(106);
  EXPECT_TRUE(shop->activeSelf());
  EXPECT_EQ(MissionMgr::ClaimsPaid() - before, 5);
}

TEST_F(MissionPlayTest, TheRewardGateGrantsBeforeItReturns) {
  Start();
  int grants = 0;
  // An action that opens another reward runs to its end inside the first call.
  Hub()->PlayAd(AdPlacement::ADS_BATCHTASK, [&] {
    ++grants;
    Hub()->PlayAd(AdPlacement::Ads_Double, [&] { ++grants; });
  });
  EXPECT_EQ(grants, 2);
  Hub()->PlayAd(AdPlacement::ADS_OFFLine, [&] { ++grants; });
  EXPECT_EQ(grants, 3);  // twice in one frame grants twice
}

}  // namespace
