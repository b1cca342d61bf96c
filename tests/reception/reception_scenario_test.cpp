// The customer road of the first world, headless on the shipped data, from a save whose tutorial
// is finished: spaces and one desk are opened directly (their upgrade models do it in play), and
// a few minutes pass. Then the same with a slow reception, set up through a test data directory.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <set>
#include <string>

#include "config/G.h"
#include "core/Counters.h"
#include "core/MissionConditionType.h"
#include "data/TempDir.h"
#include "core/GameEventKey.h"
#include "engine/ui/Button.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/Factory.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/arrivals/Reception.h"
#include "facilities/arrivals/WeightResetNode.h"
#include "hub/HubFixture.h"
#include "reception/RoadTestSupport.h"

namespace {

class ReceptionRoad : public HubFixture {
 protected:
  static constexpr int kSpaces = 6;
  static constexpr int kDeskCharge = 20;

  // Opens the lot's first spaces and the first desk, as their upgrade models would.
  void OpenRoad(float serviceSeconds) {
    GameSceneManager* registry = GameSceneManager::Instance();
    ASSERT_TRUE(registry && registry->parkingLot && registry->reception);
    lot = registry->parkingLot.get();
    hall = registry->reception.get();
    roadtest::OpenRoad(*lot, *hall, kSpaces, kDeskCharge, serviceSeconds);
    ASSERT_EQ(hall->seatActors.size(), 1u);
  }
  // Runs `seconds` of play, noting every visitor that left the hall angry (on foot: cars that
  // leave the road angry drive).
  void Play(double seconds) {
    const int frames = static_cast<int>(seconds / kStep);
    for (int i = 0; i < frames; ++i) {
      Step();
      if (i % 10) continue;
      for (Actor* a : engine::GameObject::FindObjectsOfType<Actor>())
        if (a->actorBehavior == ActorBehavior::Angry && a->actorState == ActorState::Walk) angry.insert(a->gameObject()->name());
    }
  }

  ParkingLot* lot = nullptr;
  Reception* hall = nullptr;
  std::set<std::string> angry;
};

TEST_F(ReceptionRoad, CustomersParkAndAreServedAtTheDeskForTheirFees) {
  Start("PlayScene");
  OpenRoad(3);
  const int money = Hub()->curMoney;
  Play(180);
  const int64_t served = Counters::Get("served_reception");
  EXPECT_GE(Counters::Get("spawned"), 3);
  EXPECT_GE(Counters::Get("parked"), 3);
  EXPECT_GE(served, 3);
  // Each served family paid its desk once; the road's other fees come on top, and the money
  // rose by every fee.
  EXPECT_EQ(Counters::Get("fees.reception"), served * kDeskCharge);
  EXPECT_EQ(Hub()->curMoney - money, Counters::Get("fees"));
  EXPECT_TRUE(angry.empty());
  std::printf("road: %lld parked, %lld served, fees %lld\n", static_cast<long long>(Counters::Get("parked")),
              static_cast<long long>(served), static_cast<long long>(Counters::Get("fees")));
  RecordProperty("parked", std::to_string(Counters::Get("parked")));
  RecordProperty("served", std::to_string(served));
  RecordProperty("fees", std::to_string(Counters::Get("fees")));
}

// Cars coming in on the road take the next right-of-way weight as they pass its zone: every
// visitor who walks up to the hall's lanes carries a number of its own, the numbers rise in the
// order the visitors reach the lanes, and the zone counted each of them.
TEST_F(ReceptionRoad, VisitorsComingInOnTheRoadTakeRisingWeightsOfTheirOwn) {
  Start("PlayScene");
  OpenRoad(3);
  WeightResetNode* zone = engine::GameObject::FindObjectOfType<WeightResetNode>();
  ASSERT_TRUE(zone) << "no weight zone on the road";
  std::vector<std::string> order;  // visitors as they reach the lanes
  std::map<std::string, float> weightAtLanes;
  const engine::Vector3 at = hall->transform()->position();
  for (int i = 0; i < static_cast<int>(120 / kStep); ++i) {
    Step();
    for (Actor* a : engine::GameObject::FindObjectsOfType<Actor>()) {
      if (a->actorType != ActorType::Visitor || a->actorState != ActorState::Walk) continue;
      const engine::Vector3 p = a->transform()->position() - at;
      const bool inLanes = p.x > -5.5f && p.x < 3.0f && p.z > 5.5f && p.z < 10.5f;
      const std::string& name = a->gameObject()->name();
      if (inLanes && !weightAtLanes.contains(name)) {
        order.push_back(name);
        weightAtLanes[name] = a->meetWeight;
      }
    }
  }
  ASSERT_GE(order.size(), 3u);
  for (size_t k = 0; k < order.size(); ++k) {
    const float w = weightAtLanes[order[k]];
    EXPECT_EQ(w, std::floor(w)) << order[k];
    EXPECT_GE(w, 1.0f) << order[k];
    EXPECT_LT(w, static_cast<float>(zone->weight)) << order[k] << ": a number the zone has not given out";
    if (k > 0) {
      EXPECT_GT(w, weightAtLanes[order[k - 1]]) << order[k];
    }
  }
  EXPECT_GE(zone->weight, static_cast<int>(order.size()) + 1) << "the zone missed visitors who came in";
}

// A copy of the shipped data whose reception patience is 6 s; with a 40 s service the queue
// runs out of patience, and those who leave pay nothing: no reception fee, no parking fee.
TEST_F(ReceptionRoad, ASlowReceptionSendsVisitorsAwayAngryWithoutAFee) {
  TempDir data;
  std::filesystem::copy(STILLWATER_SOURCE_DATA_DIR, data.path(), std::filesystem::copy_options::recursive);
  const std::filesystem::path table = data / "GameData/game_scene_data_1.json";
  std::stringstream text;
  text << std::ifstream(table).rdbuf();
  std::string json = text.str();
  const std::string from = "\"receptionWaitTime\":30.0";
  ASSERT_NE(json.find(from), std::string::npos);
  json.replace(json.find(from), from.size(), "\"receptionWaitTime\":6.0");
  std::ofstream(table, std::ios::trunc) << json;
  engine_.SetResourceRoot(data.path().string());
  G::dc.gameDataId = 0;  // the tables of this process's earlier runs are not these

  Start("PlayScene");
  OpenRoad(40);
  roadtest::Arrivals(18);
  EXPECT_EQ(hall->waitTime, 6);
  Play(180);
  const int64_t served = Counters::Get("served_reception");
  EXPECT_GE(angry.size(), 2u);
  EXPECT_GE(Counters::Get("left_angry"), static_cast<int64_t>(angry.size()));
  EXPECT_GE(served, 1);
  // Those who left angry paid neither the desk nor the lot.
  EXPECT_EQ(Counters::Get("fees.reception"), served * kDeskCharge);
  EXPECT_LE(Counters::Get("fees.parking"), served * 10);
  std::printf("slow reception: %zu left angry, %lld served, fees %lld\n", angry.size(), static_cast<long long>(served),
              static_cast<long long>(Counters::Get("fees")));
  RecordProperty("angry", std::to_string(angry.size()));
  RecordProperty("served", std::to_string(served));
  G::dc.gameDataId = 0;  // later tests read the shipped tables again
}

}  // namespace

namespace {

// The HUD's "New guest" button brings a customer at once and counts the task of tapping it.
TEST_F(ReceptionRoad, TheNewGuestButtonBringsACustomerAndCountsItsTask) {
  Start("PlayScene");
  Factory* factory = GameSceneManager::Instance()->factory.get();
  ASSERT_TRUE(factory && factory->addCarBtn);
  engine::Button* button = factory->addCarBtn->GetComponent<engine::Button>();
  ASSERT_TRUE(button);
  Listen({GameEventKey::UpdateMission});
  const int64_t spawned = Counters::Get("spawned");
  button->onClick.Invoke();
  Step(2);
  EXPECT_EQ(Counters::Get("spawned"), spawned + 1);
  EXPECT_FALSE(factory->addCarBtn->activeSelf()) << "hidden until its cooldown ends";
  int taps = 0;
  for (const auto& e : recorder_.Of(GameEventKey::UpdateMission))
    if (const int* kind = std::any_cast<int>(&e.params[0])) taps += *kind == static_cast<int>(MissionConditionType::ClickNewCustomer);
  EXPECT_EQ(taps, 1);
}

}  // namespace
