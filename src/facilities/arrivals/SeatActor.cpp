#include "facilities/arrivals/SeatActor.h"

#include "engine/core/Transform.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/NPC.h"

SeatActor::SeatActor(engine::Transform* seatTransform, int unitId_, int level_)
    : seat(seatTransform), unitId(unitId_), level(level_), waitTime(0), charge(0), npcCount(0) {
  // A derived record's own level values are applied by its constructor, once it is complete.
}

SeatActor::~SeatActor() { npcList.clear(); }

void SeatActor::SetLevel(int /*curLevel*/) {}
