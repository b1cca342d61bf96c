#pragma once
// The slot record of every facility (a parking space, a desk, a dressing room, a pew, a row)
// with its anchor, occupant, workers and tuning values; also the message by which an upgrade
// model tells its facility what was bought.
#include <tuple>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Actor;
class NPC;

class SeatActor {
 public:
  engine::Ref<engine::Transform> seat;
  engine::Ref<Actor> actor;
  engine::Ref<engine::Transform> ornament;
  engine::Ref<engine::GameObject> bar;
  std::vector<engine::Ref<NPC>> npcList;
  int unitId = -1;
  int level = -1;
  float waitTime = -1.0f;  // seconds
  float waitTime2 = 0.0f;  // seconds
  int charge = -1;
  int npcCount = -1;
  int seatCount = 0;
  bool unlock = false;
  bool vip = false;
  int pathIndex = 0;

  SeatActor() = default;
  // Only the three and the level's own values; the -1 defaults do not apply.
  SeatActor(engine::Transform* seatTransform, int unitId, int level);
  SeatActor(const SeatActor&) = default;
  SeatActor& operator=(const SeatActor&) = default;
  virtual ~SeatActor();
  virtual void SetLevel(int curLevel);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(SeatActor, seat),     SW_FIELD(SeatActor, ornament), SW_FIELD(SeatActor, npcList),
                      SW_FIELD(SeatActor, unitId),   SW_FIELD(SeatActor, level),    SW_FIELD(SeatActor, waitTime),
                      SW_FIELD(SeatActor, charge),   SW_FIELD(SeatActor, npcCount), SW_FIELD(SeatActor, seatCount),
                      SW_FIELD(SeatActor, unlock),   SW_FIELD(SeatActor, vip),      SW_FIELD(SeatActor, pathIndex)};
  }
};
