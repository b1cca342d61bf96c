#pragma once
// Opening the customer road's first spaces and desk directly, as their upgrade models would; what
// the models opened at start is set to the test's values instead.
#include "facilities/arrivals/Factory.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/arrivals/Reception.h"
#include "facilities/arrivals/SeatActor.h"

namespace roadtest {

inline SeatActor Unit(int unitId, int charge, float seconds = 0) {
  SeatActor record;
  record.unitId = unitId;
  record.level = 1;
  record.charge = charge;
  record.waitTime = seconds;
  return record;
}

// Spaces 1 to `spaces` at a parking charge of 10, and the first desk.
inline void OpenRoad(ParkingLot& lot, Reception& hall, int spaces, int deskCharge, float serviceSeconds) {
  for (int n = 1; n <= spaces; ++n)
    if (!lot.ParkingUpgrade(Unit(ParkingLot::SpaceId(n), 10))) lot.AddParking(Unit(ParkingLot::SpaceId(n), 10), true);
  const SeatActor desk = Unit(11011, deskCharge, serviceSeconds);
  bool open = false;
  for (const auto& d : hall.seatActors) open = open || d->unitId == desk.unitId;
  if (open) hall.ReceptionistUpgrade(desk);
  else hall.AddReceptionistCount(desk, true);
}

// A new customer every `seconds` (less the star level's offset) from the next one on, whatever
// the shipped billboard's pace: scenes that need a queue at the desk get one.
inline void Arrivals(float seconds) {
  if (Factory* f = Factory::Instance()) f->ReduceSpawntimeTime(seconds);
}

}  // namespace roadtest
