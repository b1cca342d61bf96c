#pragma once
// A dressing room of the morgue; every room dresses for the same time, which the morgue's
// upgrade model sets.
#include "facilities/arrivals/SeatActor.h"

class DressingRoomSeat : public SeatActor {
 public:
  // Seconds one dressing takes, shared by every room.
  inline static float waitTime = 0;

  DressingRoomSeat() = default;
  DressingRoomSeat(engine::Transform* slot, int id, int lv) : SeatActor(slot, id, lv) { SetLevel(lv); }
  void SetLevel(int curLevel) override { level = curLevel; }
};
