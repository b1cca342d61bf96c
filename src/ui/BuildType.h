#pragma once

// The facility kinds that tag the overlay's countdown boards and capacity counters (a numbering
// of their own, apart from the building ids).
enum class BuildType {
  ParkingLot = 0,
  Reception = 1,
  Church = 2,
  Morgue = 3,
  Cemetery = 4,
  VipCemetery = 5,
  StaffLounge = 6,
  Memorial = 7,
  Cremation = 8,
  CremationIdle = 9,
  BoneAsh = 10,
  WhiteCar = 11,
};
