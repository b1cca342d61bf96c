#pragma once
// A service point of the reception: a receptionist's desk, the VIP desk or the flower stand.
#include "facilities/arrivals/SeatActor.h"

class ReceptionSeat : public SeatActor {
 public:
  ReceptionSeat() = default;
  ReceptionSeat(engine::Transform* desk, int id, int lv) : SeatActor(desk, id, lv) { SetLevel(lv); }
  // Every new desk starts at 5 s and 5 money; the reception then takes the upgrade's values.
  void SetLevel(int curLevel) override;
};
