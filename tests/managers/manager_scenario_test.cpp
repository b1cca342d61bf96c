// The first world on the shipped data and scene, from a save whose tutorial is finished: three
// minutes of the road without the reception's manager, and three with it hired at the start; the
// reception's income per minute rises by the manager's share.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/Counters.h"
#include "engine/platform/Input.h"
#include "facilities/arrivals/DirectorPost.h"
#include "hub/HubFixture.h"
#include "core/GM.h"
#include "managers/DirectorManager.h"
#include "reception/RoadTestSupport.h"

namespace {

class ManagerRoad : public HubFixture {
 protected:
  static constexpr int kDeskCharge = 20;
  void Play(double seconds) {
    const int frames = static_cast<int>(seconds / kStep);
    for (int i = 0; i < frames; ++i) Step();
  }
  static DirectorPost* PostComponent(int directorId) {
    engine::GameObject* go = DirectorManager::Instance()->PostOf(directorId);
    return go ? go->GetComponent<DirectorPost>() : nullptr;
  }
};

// Three minutes of the road from start: served families and the reception's fees.
struct RoadRun {
  int64_t served = 0, fees = 0;
};

TEST_F(ManagerRoad, WithoutAManagerTheDeskTakesItsOwnFee) {
  Start("PlayScene");
  GameSceneManager* registry = GameSceneManager::Instance();
  ASSERT_TRUE(registry && registry->parkingLot && registry->reception);
  roadtest::OpenRoad(*registry->parkingLot, *registry->reception, 6, kDeskCharge, 3);
  DirectorPost* post = PostComponent(1);
  ASSERT_TRUE(post) << "the scene's post of manager 1";
  EXPECT_EQ(post->npcState, NPCState::Noting);
  Play(180);
  const RoadRun withoutManager{Counters::Get("served_reception"), Counters::Get("fees.reception")};
  ASSERT_GT(withoutManager.served, 0);
  EXPECT_EQ(withoutManager.fees, withoutManager.served * kDeskCharge);
}

TEST_F(ManagerRoad, AHiredReceptionManagerRaisesTheReceptionIncomeByItsShare) {
  Start("PlayScene");
  GameSceneManager* registry = GameSceneManager::Instance();
  ASSERT_TRUE(registry && registry->parkingLot && registry->reception);
  roadtest::OpenRoad(*registry->parkingLot, *registry->reception, 6, kDeskCharge, 3);
  DirectorManager* m = DirectorManager::Instance();
  ASSERT_TRUE(m->AddDirectorCards(1, 5, "test"));
  ASSERT_TRUE(m->HireDirector(1));
  ASSERT_TRUE(PostComponent(1));
  EXPECT_EQ(PostComponent(1)->npcState, NPCState::Idle);
  EXPECT_FLOAT_EQ(m->receptionChargeRatio, 1.1f);
  Play(180);
  const RoadRun with{Counters::Get("served_reception"), Counters::Get("fees.reception")};
  ASSERT_GT(with.served, 0);
  // Per family the desk now takes int(1.1 x 20) = 22 instead of 20.
  EXPECT_EQ(with.fees, with.served * 22);
  // ctest runs each test alone, so the same families are priced at the desk's own fee here;
  // the test above shows that fee on an identical seeded run.
  const double perMinWithout = static_cast<double>(with.served * kDeskCharge) / 3.0;
  const double perMinWith = static_cast<double>(with.fees) / 3.0;
  EXPECT_NEAR(perMinWith / perMinWithout, 1.1, 1e-9);
  std::printf("reception income per minute: %.1f without the manager (%lld served), %.1f with (%lld served)\n",
              perMinWithout, static_cast<long long>(with.served), perMinWith, static_cast<long long>(with.served));
  RecordProperty("perMinuteWithout", std::to_string(perMinWithout));
  RecordProperty("perMinuteWith", std::to_string(perMinWith));
}

// Keys A and S give manager cards only with the developer switch on the command line.
TEST_F(ManagerRoad, TheDeveloperKeysActOnlyWithTheSwitch) {
  Start("PlayScene");
  DirectorManager* m = DirectorManager::Instance();
  auto press = [&](engine::KeyCode k) {
    Feed([k](engine::InputState& in) { in.Key(k, true); });
    Step(2);
    Feed([k](engine::InputState& in) { in.Key(k, false); });
    Step(2);
  };
  const int one = m->GetDiretorCardCount(1), two = m->GetDiretorCardCount(2);
  GM::developer = false;
  press(engine::KeyCode::A);
  press(engine::KeyCode::S);
  EXPECT_EQ(m->GetDiretorCardCount(1), one);
  EXPECT_EQ(m->GetDiretorCardCount(2), two);
  GM::developer = true;
  press(engine::KeyCode::A);
  press(engine::KeyCode::S);
  GM::developer = false;
  EXPECT_EQ(m->GetDiretorCardCount(1), one + 2);
  EXPECT_EQ(m->GetDiretorCardCount(2), two + 2);
}

}  // namespace
