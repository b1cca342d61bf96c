#pragma once

// The kinds of emoji bubble over people.
enum class EmojiType {
  Time = 0,
  Seat = 1,
  Bus = 2,
  Parking = 3,
  Doctor = 4,
  Gravedigger = 5,
  Lifter = 6,
  Cemetery = 7,
  AngryLevel = 8,
  Angry = 9,
  Work = 10,
  Idle = 11,
};
