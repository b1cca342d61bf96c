/*
 * Resets a desk to its starting values, the same for any level.
 */
#include "facilities/arrivals/ReceptionSeat.h"

void ReceptionSeat::SetLevel(int curLevel) {
  level = curLevel;
  waitTime = 5;
  charge = 5;
}
