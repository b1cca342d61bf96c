/*
 * Runs the buses between their bays and the stops. Awake collects both from the scene, and Start
 * hooks two one-second ticks, one serving the oldest request and one counting waits. A request is
 * a stop in applyByBus; ApplyByBus gives it a bus whose driver is Idle, and Fetch then chains the
 * trip through actions queued on the driver and the rider. DropOff closes the trip, and by setting
 * the driver back to Idle it makes the bus available again.
 */
#include "facilities/final_rest/ElectricVehicle.h"

#include <algorithm>
#include <cmath>

#include "config/G.h"
#include "config/GameData.h"
#include "core/Counters.h"
#include "core/Log.h"
#include "core/UIServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/AnimationName.h"
#include "facilities/arrivals/Factory.h"
#include "facilities/arrivals/Fees.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/final_rest/Bus.h"
#include "facilities/final_rest/BusStation.h"
#include "managers/DirectorManager.h"

namespace {
using engine::Transform;
using engine::Vector3;

// The turning point of a right-angled way from s to t: the part of the way that lies along n is
// left for the second leg. From (0,0,0) to (4,0,6) with n = (1,0,0) it gives (0,0,6), so the first
// leg runs along z and the second along x.
Vector3 Corner(const Vector3& s, const Vector3& t, const Vector3& n) {
  return s + engine::Vec3::ProjectOnPlane(t - s, n);
}

// Child i of a route; the origin (logged once per call) when the scene lacks it.
Vector3 RoutePoint(const engine::Ref<Transform>& route, int i) {
  const Transform* r = route.get();
  const Transform* c = r ? r->GetChild(i) : nullptr;
  if (!c) {
    Log::Warn("ElectricVehicle: a route lacks its point " + std::to_string(i));
    return Vector3(0, 0, 0);
  }
  return c->position();
}

// The family that rode goes on to its car; without its space it has nowhere to go.
void ToTheCar(engine::Ref<Actor> rider) {
  Actor* v = rider.get();
  if (!v) return;
  ParkingLot* lot = ParkingLot::FindLive();
  if (lot && lot->GetIntoParkingLotFromCemetery(v, false)) return;
  Log::Warn("ElectricVehicle: a family leaves without its car");
  if (engine::Ref<Actor> body = v->relatedPerson) body->Disable();
  v->Disable();
}
}  // namespace

// Relies on the order of the children: child 0 holds the bays and child 1 the stops. Children
// without the matching component are passed over and take no place in the lists.
void ElectricVehicle::Awake() {
  SceneBuildBase::Awake();
  buses.clear();
  busStations.clear();
  if (Transform* bays = transform()->GetChild(0))
    for (Transform* c : bays->children())
      if (Bus* b = c->gameObject()->GetComponent<Bus>()) buses.emplace_back(b);
  if (Transform* stops = transform()->GetChild(1))
    for (Transform* c : stops->children())
      if (BusStation* s = c->gameObject()->GetComponent<BusStation>()) {
        busStations.emplace_back(s);
        // Taken after the push, so stops count from 1. Fetch uses this number for the driver's
        // weight, while GetBusStation counts from 0: its index 0 is the stop numbered 1.
        s->index = static_cast<int>(busStations.size());
      }
}

void ElectricVehicle::Start() {
  if (const GameData* gd = G::dc.gd.get()) maxWaitTIme = gd->timeSettingData.busWaitTime;
  // The hooks are added once per component; a second pair would count every wait twice.
  if (perSecondHooked_) return;
  perSecondHooked_ = true;
  engine::Ref<ElectricVehicle> self(this);
  UIServices::Current().AddPerSecond(
      [self] {
        if (ElectricVehicle* line = self.get(); line && !line->applyByBus.empty()) line->ApplyByBus();
      },
      this);
  UIServices::Current().AddPerSecond(
      [self] {
        if (ElectricVehicle* line = self.get()) line->CheckElectricVehicle();
      },
      this);
}

// ---- buying buses -------------------------------------------------------------------------------

void ElectricVehicle::InitElectricVehicle(int count) {
  carCount = count;
  for (size_t i = 0; i < buses.size(); ++i) {
    Bus* bus = buses[i].get();
    if (!bus) continue;
    // Goes by position in the list: with a count of 2, buses 0 and 1 are unlocked and the models
    // of the others are hidden.
    if (static_cast<int>(i) < count) {
      bus->unlock = true;
      if (NPC* d = bus->driver.get()) d->meetWeight = static_cast<float>(YieldWeightInBay());
      bus->UnlockBus();
    } else if (Transform* model = bus->busModel.get()) {
      model->gameObject()->SetActive(false);
    }
  }
  if (count > 0) haveCar = true;
}

int ElectricVehicle::AddBus() {
  haveCar = true;
  for (size_t i = 0; i < buses.size(); ++i) {
    Bus* bus = buses[i].get();
    // Takes the first bus still locked, so buses open in list order. That keeps carCount equal to
    // the index of the next one, which GetNextCarPosition reads.
    if (!bus || bus->unlock) continue;
    bus->unlock = true;
    if (NPC* d = bus->driver.get()) d->meetWeight = static_cast<float>(YieldWeightInBay());
    if (Transform* model = bus->busModel.get()) model->gameObject()->SetActive(true);
    bus->UnlockBus();
    ++carCount;
    return static_cast<int>(i);
  }
  return -1;
}

void ElectricVehicle::BusPerform() {
  if (buses.empty() || busStations.empty() || !buses[0] || !busStations[0]) return;
  if (engine::PlayerPrefs::GetInt(FirstBusPerform, 0) == 1) return;
  Bus* bus = buses[0].get();
  // Tells ApplyByBus that this bus is already out on the road, so that its first request does not
  // send it along the way out of the bay again.
  bus->IsPerform = true;
  bus->BusDepart(GetBusOutPath(*bus, *busStations[0]), 0);
  engine::PlayerPrefs::SetInt(FirstBusPerform, 1);
}

BusStation* ElectricVehicle::GetBusStation(int index) {
  if (index < 0 || index >= static_cast<int>(busStations.size())) {
    Log::Error("车站不够");
    return nullptr;
  }
  return busStations[static_cast<size_t>(index)].get();
}

bool ElectricVehicle::GetNextCarPosition(Vector3& position) const {
  // With 3 buses and carCount 2 this reads buses[2]; with carCount 3 none is left. On false the
  // position is not written.
  if (carCount < 0 || static_cast<int>(buses.size()) < carCount + 1) return false;
  const Bus* next = buses[static_cast<size_t>(carCount)].get();
  if (!next) return false;
  position = next->transform()->position();
  return true;
}

int ElectricVehicle::ElectricVehicleCharge(int baseCharge) {
  const DirectorManager* d = DirectorManager::Instance();
  const double ratio = d ? static_cast<double>(d->electricVehicleChargeRatio) * d->allModuleChargeRatio : 1.0;
  // The fraction is dropped: a base of 15 at a ratio of 1.5 gives 22. The clamp comes before the
  // cast because converting a double outside the int range is undefined.
  return static_cast<int>(std::clamp(std::trunc(ratio * static_cast<double>(baseCharge)), -2147483648.0, 2147483647.0));
}

// ---- requests -----------------------------------------------------------------------------------

void ElectricVehicle::CheckElectricVehicle() {
  for (const auto& entry : applyByBus) {
    BusStation* stop = entry.get();
    if (!stop) continue;
    stop->waitTime += 1;
    if (stop->actors.empty()) continue;
    // Only the first in the queue gets the bubble, and only once he has no path left to walk.
    if (Actor* first = stop->actors.front().get(); first && first->PathZero()) first->ShowEmoji(EmojiType::Bus);
  }
}

void ElectricVehicle::ApplyByBus() {
  // A stop that went with its scene no longer asks.
  std::erase_if(applyByBus, [](const engine::Ref<BusStation>& s) { return !s; });
  // Only the front request is tried, so one tick serves at most one stop and later requests cannot
  // overtake the oldest.
  if (!applyByBus.empty()) ApplyByBus(applyByBus.front().get());
}

bool ElectricVehicle::ApplyByBus(BusStation* busStation) {
  if (buses.empty() || !busStation) {
    Log::Debug("没车");
    return false;
  }
  Bus* bus = nullptr;
  for (const auto& b : buses)
    if (b && b->unlock && b->driver && b->driver->npcState == NPCState::Idle) {
      bus = b.get();
      break;
    }
  if (!bus) return false;
  NPC* driver = bus->driver.get();
  // Marks the driver as taken, so the next tick cannot pick the same bus. DropOff sets him back to
  // Idle.
  driver->npcState = NPCState::Walk;
  // The bus of the first drive is not in its bay, so it goes straight to the stop instead of
  // following the route out of the depot.
  if (bus->IsPerform) {
    bus->IsPerform = false;
    driver->SetPath(busStation->transform()->position());
  } else {
    bus->BusDepart(GetBusOutPath(*bus, *busStation), 0);
  }
  Fetch(bus, busStation, busStation->ActorByBus());
  // Drops a single entry, the first for this stop: the same stop may be listed again for another
  // rider, and that request must stay. The early returns above leave the whole line untouched.
  const auto it = std::find_if(applyByBus.begin(), applyByBus.end(),
                               [busStation](const engine::Ref<BusStation>& s) { return s.get() == busStation; });
  if (it != applyByBus.end()) applyByBus.erase(it);
  return true;
}

// Queues the trip step by step: the driver's action at the stop boards the rider, the rider's
// action sends the bus home, and the driver's action in the bay calls DropOff. Each step holds
// Refs and tests them again, since the scene may have lost the line, bus, stop or rider in the
// meantime.
void ElectricVehicle::Fetch(Bus* bus, BusStation* busStation, engine::Ref<Actor> rider) {
  engine::Ref<ElectricVehicle> self(this);
  engine::Ref<Bus> b(bus);
  engine::Ref<BusStation> stop(busStation);
  NPC* driver = bus->driver.get();
  const auto home = [self, b] {
    ElectricVehicle* line = self.get();
    Bus* v = b.get();
    if (!line || !v || !v->driver) return;
    v->BusDepart(line->GetBusInPath(*v), 0.5f);
    v->driver->action.emplace_back([self, b] {
      if (self && b) self->DropOff(b.get());
    });
  };
  driver->action.emplace_back([self, b, stop, rider, home] {
    Bus* v = b.get();
    BusStation* s = stop.get();
    if (!self || !v || !v->driver) return;
    Actor* r = rider.get();
    if (!r || !s) {
      // The rider went with the scene: the bus comes back empty.
      home();
      return;
    }
    v->AddActor(r, s->transform()->position());
    // A farther stop number gives a lower weight: with 6 stops, stop 1 gives 6 and stop 6 gives 1.
    // Both stay below the 7 a driver has in his bay.
    v->driver->meetWeight = static_cast<float>(static_cast<int>(self->busStations.size()) - s->index + 1);
    // Queued on the rider and not on the driver, so the bus leaves after the rider's boarding and
    // not before it.
    r->action.emplace_back(home);
  });
}

void ElectricVehicle::DropOff(Bus* bus) {
  NPC* driver = bus->driver.get();
  Transform* bay = bus->seat.get();
  if (!driver || !bay) return;
  // The driver is freed before the rider is looked at, so a bus that came back empty can serve
  // again too; it returns below without a fare.
  driver->meetWeight = static_cast<float>(YieldWeightInBay());
  driver->npcState = NPCState::Idle;
  driver->transform()->SetEulerAngles(bay->eulerAngles());
  // The Ref is copied before the bus lets go of its rider, because the rest of the method still
  // works on him.
  engine::Ref<Actor> rider = bus->actor;
  bus->actor = nullptr;
  Actor* r = rider.get();
  if (!r) return;
  Factory* factory = Factory::FindLive();
  Transform* away = factory ? factory->visitorCreatePoint.get() : nullptr;
  r->transform()->SetParent(away);
  r->PlayAnimation(AnimationName::Idle);
  // Sets him down beside the bus: with the bay at (10,0,5), forward (0,0,1) and right (1,0,0), he
  // stands at (8,0,6). Done after the change of parent, so the world position holds whatever the
  // new parent is.
  r->transform()->SetPosition(bay->position() + bay->forward() + bay->right() * -2.0f);
  const auto walk = GetGoParkingLogPath(*bus);
  if (r->actorModel) {
    r->actorModel->SetParentFamily(away);
    r->actorModel->FaimlyPlayAnimation(AnimationName::Idle);
    r->actorModel->ShowFamily(r, true, -bay->forward());
  }
  r->SetPath(walk, true, false, true);
  if (r->actorModel) r->actorModel->FamilyFollow(walk, true, true);
  if (profit > 0) fees::Pay(ElectricVehicleCharge(profit), "white_car", bay->position() + Vector3(0, 3, 0), false);
  Counters::Add("rode_bus", 1);
  r->action.emplace_back([rider] { ToTheCar(rider); });
}

// ---- routes -------------------------------------------------------------------------------------

std::vector<Vector3> ElectricVehicle::GetBusOutPath(const Bus& bus, const BusStation& busStation) const {
  const Transform* bay = bus.seat.get();
  const Vector3 home = bay ? bay->position() : bus.transform()->position();
  const Vector3 right = bay ? bay->right() : Vector3(1, 0, 0);
  const Vector3 out0 = RoutePoint(busOutPath, 0), out1 = RoutePoint(busOutPath, 1);
  const Transform* stop = busStation.transform();
  return {Corner(home, out0, right), out0, out1, Corner(out1, stop->position(), stop->right()), stop->position(),
          stop->position() + stop->forward() * 0.2f};
}

// The corner puts the bus in line with the bay before the last leg: from (0,0,0) to a bay at
// (5,0,8) facing (0,0,1) it is (5,0,0), and the bus then drives straight in.
std::vector<Vector3> ElectricVehicle::GetBusInPath(const Bus& bus) const {
  const Transform* bay = bus.seat.get();
  const Vector3 home = bay ? bay->position() : bus.transform()->position();
  const Vector3 forward = bay ? bay->forward() : Vector3(0, 0, 1);
  const Vector3 in0 = RoutePoint(busInPath, 0), in1 = RoutePoint(busInPath, 1);
  return {in0, in1, Corner(in1, home, forward), home};
}

// Uses the world's axes, not the bay's: with the bay at (0,0,0) and the first route point at
// (6,0,9), the base is (1,0,1) and the corner (6,0,1), so the family walks along x first and then
// along z.
std::vector<Vector3> ElectricVehicle::GetGoParkingLogPath(const Bus& bus) const {
  const Transform* bay = bus.seat.get();
  const Vector3 base = (bay ? bay->position() : bus.transform()->position()) + Vector3(1, 0, 1);
  const Vector3 o0 = RoutePoint(actorOutPath, 0), o1 = RoutePoint(actorOutPath, 1);
  return {Corner(base, o0, Vector3(0, 0, 1)), o0, o1};
}
