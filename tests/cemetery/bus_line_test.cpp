// The cemetery's bus line in world 1 as the scene authors it: which bus fetches whom and when,
// the first bus's one drive out (also after a reload), and a family buried while a bus runs
// riding home and paying its fare.
#include "../hub/HubFixture.h"
#include "CemeterySupport.h"

#include <map>
#include <utility>

#include "core/Counters.h"
#include "core/GameLinks.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/final_rest/Bus.h"
#include "facilities/final_rest/BusStation.h"
#include "facilities/final_rest/Cemetery.h"
#include "facilities/final_rest/ElectricVehicle.h"

namespace {

class BusLineTest : public HubFixture {
 protected:
  // The links are static and outlive the fixture, so they are reset here to keep one test's scene
  // objects out of the next.
  ~BusLineTest() override { GameLinks::Reset(); }
  // Null while no hub is loaded, and Line passes that on, so the tests assert the pointer before
  // using it.
  Cemetery* Ground() { return Hub() ? Hub()->gameSceneManager->cemetery.get() : nullptr; }
  ElectricVehicle* Line() { return Ground() ? Ground()->electricVehicle.get() : nullptr; }
  // A leader standing at a stop's waiting point, with a body of its own.
  Actor* LeaderAt(const BusStation& stop, const char* name) {
    // The last point of the path to the stop is where a family waits, so a leader put there has no
    // way left to walk.
    return MakeFamily(stop.GetGotoBusStationPath().back(), false, name);
  }
  static int BusOf(const ElectricVehicle& line, const Actor* rider) {
    for (size_t i = 0; i < line.buses.size(); ++i)
      if (line.buses[i]->actor.get() == rider) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(BusLineTest, RequestsAreServedOldestFirstOneDispatchASecondByTheFirstFreeBus) {
  // Saved before Start so that the first bus's drive out counts as done; the buses then begin in
  // their bays and the drive cannot blur the dispatch times.
  engine::PlayerPrefs::SetInt(ElectricVehicle::FirstBusPerform, 1);
  Start();
  ElectricVehicle* line = Line();
  ASSERT_TRUE(line);
  ASSERT_EQ(line->buses.size(), 3u);
  ASSERT_GE(line->busStations.size(), 3u);
  EXPECT_FALSE(line->haveCar) << "no bus at start";
  EXPECT_EQ(line->AddBus(), 0);
  EXPECT_EQ(line->AddBus(), 1);
  // The profit set here fixes the fare that is checked at the end, three times the charge for 7.
  line->SetProfit(7);
  Counters::Reset();
  BusStation& stop1 = *line->busStations[0];
  BusStation& stop3 = *line->busStations[2];
  EXPECT_EQ(stop3.index, 3);
  // Two families at the third stop and one at the first, registered in this order.
  Actor* a = LeaderAt(stop3, "A");
  Actor* b = LeaderAt(stop1, "B");
  Actor* c = LeaderAt(stop3, "C");
  stop3.ActorArrivalBusStation(a);
  stop1.ActorArrivalBusStation(b);
  stop3.ActorArrivalBusStation(c);
  ASSERT_EQ(line->applyByBus.size(), 3u);

  // Each dispatch: the bus sent, the rider it takes (the first registered at the stop), when.
  struct Dispatch {
    int bus;
    const Actor* rider;
    double at;
  };
  std::vector<Dispatch> dispatches;
  std::vector<std::pair<int, double>> returns;  // a driver back in its bay: Idle again
  std::map<const Actor*, int> rode;              // whose bus each rider boarded
  // All drivers start Idle. From here on a change from Idle to Walk is read as a dispatch and one
  // from Walk to Idle as a return to the bay.
  std::vector<NPCState> was(line->buses.size(), NPCState::Idle);
  auto waiting = [&] {
    std::vector<const Actor*> w;
    for (const BusStation* s : {&stop1, &stop3})
      for (const auto& r : s->actors) w.push_back(r.get());
    return w;
  };
  std::vector<const Actor*> before = waiting();
  double t = 0;
  // Ends with the third ride or after 120 simulated seconds, so a bus that never comes shows up as
  // a failed check and not as an endless loop.
  for (int f = 0; f < static_cast<int>(120 / kStep) && Counters::Get("rode_bus") < 3; ++f) {
    Step();
    t += kStep;
    const std::vector<const Actor*> now = waiting();
    for (size_t i = 0; i < line->buses.size(); ++i) {
      const NPCState state = line->buses[i]->driver->npcState;
      if (was[i] == NPCState::Idle && state == NPCState::Walk) {
        const Actor* taken = nullptr;
        // The rider taken is the one who was registered before this frame and no longer is. This
        // works because the list from the last frame is replaced only after all buses have been
        // looked at.
        for (const Actor* r : before)
          if (std::find(now.begin(), now.end(), r) == now.end()) taken = r;
        dispatches.push_back({static_cast<int>(i), taken, t});
      }
      if (was[i] == NPCState::Walk && state == NPCState::Idle) returns.emplace_back(static_cast<int>(i), t);
      was[i] = state;
      // Noted on every frame with a rider aboard, because the bus lets go of its rider at the end
      // of the trip and the link is gone by the time of the checks.
      if (const Actor* r = line->buses[i]->actor.get()) rode[r] = static_cast<int>(i);
    }
    before = now;
  }
  ASSERT_EQ(dispatches.size(), 3u);
  EXPECT_EQ(dispatches[0].rider, a);
  EXPECT_EQ(dispatches[0].bus, 0);
  EXPECT_EQ(dispatches[1].rider, b);
  EXPECT_EQ(dispatches[1].bus, 1);
  EXPECT_NEAR(dispatches[1].at - dispatches[0].at, 1.0, 0.05) << "one dispatch a second";
  EXPECT_EQ(dispatches[2].rider, c) << "the second family of a stop waits for the next free bus";
  ASSERT_FALSE(returns.empty());
  EXPECT_EQ(dispatches[2].bus, returns[0].first) << "the first bus back takes it";
  // Requests are looked at once a second, so a bus that comes back just after a look may stand
  // idle for almost a full second before it is sent.
  EXPECT_LE(dispatches[2].at - returns[0].second, 1.0 + 1e-6);
  EXPECT_EQ(rode[a], 0);
  EXPECT_EQ(rode[b], 1);
  EXPECT_EQ(rode[c], dispatches[2].bus);
  EXPECT_FALSE(line->buses[2]->unlock) << "the third bay's bus is not bought and never goes";
  EXPECT_EQ(Counters::Get("rode_bus"), 3);
  EXPECT_EQ(Counters::Get("fees.white_car"), 3 * ElectricVehicle::ElectricVehicleCharge(7));
  EXPECT_TRUE(line->applyByBus.empty());
  // The loop stops as soon as the third ride is counted, when the last bus may still be away; 20 s
  // let it get home.
  Step(static_cast<int>(20 / kStep));
  for (size_t i = 0; i < 2; ++i) {
    const Bus& bus = *line->buses[i];
    EXPECT_EQ(bus.driver->npcState, NPCState::Idle);
    EXPECT_FALSE(bus.actor);
    // The driver is what moves, while the bus's own transform stays at the bay, so no distance
    // between them means it is parked.
    EXPECT_NEAR(engine::Vec3::Distance(bus.driver->transform()->position(), bus.transform()->position()), 0, 1e-3)
        << "back in bay " << i;
  }
}

TEST_F(BusLineTest, TheFirstBusBoughtDrivesOutToTheFirstStopOnceAndFetchesFromThere) {
  // With no saved mark the first purchase has to trigger the drive; the upgrade then writes the
  // mark at once, before the bus has arrived.
  engine::PlayerPrefs::DeleteAll();
  Start();
  Cemetery* ground = Ground();
  ElectricVehicle* line = Line();
  ASSERT_TRUE(ground && line);
  ground->CemetertBusCountUpgrade(1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(ElectricVehicle::FirstBusPerform, 0), 1);
  Bus& first = *line->buses[0];
  EXPECT_TRUE(first.IsPerform);
  EXPECT_EQ(first.driver->npcState, NPCState::Idle) << "free to be sent while it drives out";
  Step(static_cast<int>(40 / kStep));
  const engine::Transform* stop1 = line->busStations[0]->transform();
  EXPECT_NEAR(engine::Vec3::Distance(first.driver->transform()->position(), stop1->position() + stop1->forward() * 0.2f),
              0, 1e-3)
      << "waits at the first stop";
  // A second bus is only a bus: no second drive.
  ground->CemetertBusCountUpgrade(2);
  // Two seconds are enough to see it leave: had a second drive begun, the driver would no longer
  // be at its bay.
  Step(static_cast<int>(2 / kStep));
  const Bus& second = *line->buses[1];
  EXPECT_NEAR(engine::Vec3::Distance(second.driver->transform()->position(), second.transform()->position()), 0, 1e-3);
  // The first request goes straight from the first stop to the asking one.
  Actor* rider = LeaderAt(*line->busStations[4], "R");
  line->busStations[4]->ActorArrivalBusStation(rider);
  // Just over one second, so that one look at the requests is sure to have happened while the bus
  // is still on its way.
  Step(static_cast<int>(1.1 / kStep));
  EXPECT_FALSE(first.IsPerform);
  EXPECT_EQ(first.driver->npcState, NPCState::Walk);
  // A single point remains, the asking stop: the bus neither returns to its bay first nor finishes
  // the drive out.
  EXPECT_EQ(first.driver->pathNode.size(), 1u);
  EXPECT_EQ(second.driver->npcState, NPCState::Idle) << "the first free bus in list order goes";

  // After a reload the bought buses stand in their bays and the drive does not run again.
  Load();
  Step();
  // Loading replaces the scene, so the line is fetched anew; the references taken above belong to
  // the old scene and must not be used from here on.
  line = Line();
  ASSERT_TRUE(line);
  line->InitElectricVehicle(2);
  // Called outright to show that the saved mark alone holds the drive back, even with two buses
  // restored.
  line->BusPerform();
  EXPECT_FALSE(line->buses[0]->IsPerform);
  EXPECT_TRUE(line->buses[0]->driver->pathNode.empty());
  EXPECT_TRUE(line->haveCar);
  engine::Vector3 next;
  // Two buses are owned, so the next position is the third bay, index 2.
  ASSERT_TRUE(line->GetNextCarPosition(next));
  EXPECT_NEAR(engine::Vec3::Distance(next, line->buses[2]->transform()->position()), 0, 1e-4) << "the next to buy";
}

TEST_F(BusLineTest, AFamilyBuriedWhileABusRunsRidesHomeAndPaysTheFare) {
  engine::PlayerPrefs::SetInt(ElectricVehicle::FirstBusPerform, 1);
  Start();
  Cemetery* ground = Ground();
  ElectricVehicle* line = Line();
  ASSERT_TRUE(ground && line);
  ground->CemetertBusCountUpgrade(1);
  line->SetProfit(5);
  Counters::Reset();
  Actor* leader = MakeFamily(ground->transform()->position());
  ASSERT_TRUE(ground->ApllyIntoCemeterySeat(leader));
  BusStation* stop = ground->cemeteryLists[0]->busStation.get();
  ASSERT_TRUE(stop);
  // Held as a Ref because the leader may be destroyed during the run; it then tests false, where
  // the plain pointer would dangle.
  engine::Ref<Actor> rider(leader);
  Bus& bus = *line->buses[0];
  int pointsLeftAtDispatch = -1;
  // The 200 s cover the walk to the plot, the burial and the ride, and the loop leaves on the
  // first ride counted.
  for (int f = 0; f < static_cast<int>(200 / kStep) && Counters::Get("rode_bus") == 0; ++f) {
    Step();
    // Taken once, on the first frame the driver walks; -1 means no dispatch has been seen yet. A
    // count above zero shows that the family was still on its way to the stop.
    if (pointsLeftAtDispatch < 0 && bus.driver->npcState == NPCState::Walk && rider)
      pointsLeftAtDispatch = rider->GetPathCount();
  }
  EXPECT_GT(pointsLeftAtDispatch, 0) << "registered as it sets off: the bus is sent before it reaches the stop";
  EXPECT_EQ(Counters::Get("buried"), 1);
  EXPECT_EQ(Counters::Get("rode_bus"), 1);
  EXPECT_EQ(Counters::Get("fees.white_car"), ElectricVehicle::ElectricVehicleCharge(5));
  ASSERT_TRUE(rider);
  EXPECT_GT(rider->GetPathCount(), 0) << "walks on from the depot";
}

}  // namespace
