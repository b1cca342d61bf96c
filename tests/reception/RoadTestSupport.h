#pragma once
// Opening the customer road's first spaces and desk directly, as their upgrade models would.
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
  for (int n = 1; n <= spaces; ++n) lot.AddParking(Unit(ParkingLot::SpaceId(n), 10), true);
  hall.AddReceptionistCount(Unit(11011, deskCharge, serviceSeconds), true);
}

}  // namespace roadtest
