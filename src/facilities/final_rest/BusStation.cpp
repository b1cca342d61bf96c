/*
 * Queues family leaders at a stop and files one trip request with the line for each registration;
 * ActorByBus later takes the leaders off the queue, oldest first.
 */
#include "facilities/final_rest/BusStation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/final_rest/ElectricVehicle.h"

void BusStation::Awake() {
  if (!electricVehicle) electricVehicle = GetComponentInParent<ElectricVehicle>(true);
  actors.clear();
}

void BusStation::OnDisable() { electricVehicle = nullptr; }

ElectricVehicle* BusStation::Line() {
  // A stop switched off and on again finds its line anew.
  if (!electricVehicle) electricVehicle = GetComponentInParent<ElectricVehicle>(true);
  return electricVehicle.get();
}

void BusStation::ActorArrivalBusStation(Actor* leader) {
  if (!leader) return;
  actors.emplace_back(leader);
  ApplyByBus();
}

void BusStation::ApplyByBus() {
  if (ElectricVehicle* line = Line()) line->applyByBus.emplace_back(this);
}

Actor* BusStation::ActorByBus() {
  waitTime = 0;
  while (!actors.empty()) {
    engine::Ref<Actor> first = actors.front();
    // Leaders that are gone by now are dropped on the way, so one call may remove several entries.
    actors.erase(actors.begin());
    if (first) return first.get();
  }
  return nullptr;
}

std::vector<engine::Vector3> BusStation::GetGotoBusStationPath() const {
  std::vector<engine::Vector3> out;
  if (const engine::Transform* path = gotoBusStationPath.get())
    for (const engine::Transform* c : path->children()) out.push_back(c->position());
  // A missing or childless path still yields one point, the stop itself, so back() below has
  // something to shift.
  if (out.empty()) out.push_back(transform()->position());
  out.back() -= transform()->right();
  return out;
}
