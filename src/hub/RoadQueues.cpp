/*
 * Takes one reading of how many entries wait at each facility and adds it to RoadWaits under that
 * queue's name. Facilities with no live instance are skipped and add nothing.
 */
#include "hub/RoadQueues.h"

#include <algorithm>

#include "core/RoadWaits.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/final_rest/Cemetery.h"
#include "facilities/final_rest/CremationIdle.h"
#include "facilities/final_rest/ElectricVehicle.h"
#include "facilities/final_rest/Memorial.h"
#include "facilities/final_rest/WhiteCar.h"

namespace {
// Counts only entries that test true: a queue of five with two empty references gives 3.
template <class List>
double Waiting(const List& queue) {
  return static_cast<double>(std::count_if(queue.begin(), queue.end(), [](const auto& r) { return static_cast<bool>(r); }));
}
}  // namespace

// The sums equal seconds only at one call per second: three waiting entries over ten calls add 30.
void road_queues::Sample() {
  if (Morgue* m = Morgue::FindLive()) {
    RoadWaits::Add("morgue_door", Waiting(m->actors));
    RoadWaits::Add("bearers", Waiting(m->findMen));
  }
  if (Cemetery* c = Cemetery::FindLive()) RoadWaits::Add("graves", Waiting(c->actors));
  if (ElectricVehicle* e = ElectricVehicle::FindLive()) RoadWaits::Add("buses", Waiting(e->applyByBus));
  if (Memorial* m = Memorial::FindLive()) RoadWaits::Add("memorial", Waiting(m->memorialActorList));
  if (CremationIdle* i = CremationIdle::FindLive()) RoadWaits::Add("waiting_room", Waiting(i->cremationIdleActorList));
  if (WhiteCar* w = WhiteCar::FindLive()) RoadWaits::Add("buggies", Waiting(w->actorQueue));
}
