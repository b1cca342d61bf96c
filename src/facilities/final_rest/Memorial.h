#pragma once
// The memorial rooms, the wing's first station. A body the morgue sends for cremation walks in
// with its bearers and family and waits, first come first served, for an open free room; there
// the family sits, the coffin is laid on its stand, the bearers go home, the ceremony runs its
// time, the fee is paid, and the body waits in the room until a furnace's carrier fetches it.
#include <tuple>
#include <vector>

#include "core/CallBack.h"
#include "core/Listed.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "facilities/arrivals/BuildId.h"
#include "facilities/arrivals/SceneBuildBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Actor;

struct MemorialRoom {
  int unitId = 0;
  engine::Ref<engine::Transform> coffinSeat;
  std::vector<engine::Ref<engine::Transform>> seats;  // "Seats" children, then the coffin seat's descendants
  engine::Ref<engine::Transform> door;
  engine::Ref<engine::GameObject> bar;
  engine::Ref<engine::Transform> lockMask;
  bool unlock = false;
  bool use = false;  // from assignment until the furnace's carrier takes the body
  inline static float waitTime = 0;  // ceremony seconds, shared
  int charge = 0;
};

class Memorial : public SceneBuildBase, public Listed<Memorial> {
 public:
  std::vector<BuildId> buildIds;  // one slot per room, in room order
  std::vector<MemorialRoom> memorialRooms;
  std::vector<engine::Ref<Actor>> memorialActorList;  // bodies waiting for a room, oldest first
  engine::Vector3 barPoint{0, 3, 0};
  int unitIdIndex = 17011;
  engine::Ref<engine::Transform> cameraOffsetPoint;
  engine::Vector3 lastTargetPosition{0, 0, 0};

  static constexpr float kFurnaceRetry = 0.5f;  // seconds between asks for a furnace
  static constexpr size_t kMaxSeats = 1000;

  void Init();
  void AddMemorialRoom(int unitId, int charge, bool isInit);
  void InitMemorialRoomCharge(int unitId, int charge);
  void InitMemorialRoomTime(float seconds) { MemorialRoom::waitTime = seconds; }
  void IntoCrematorium(Actor* corpse);
  void ApplyIntoMemorialRoom(Actor* corpse);
  void IntoMemorialRoom();
  engine::Routine MemorialCoroutine(engine::Ref<Actor> corpse, size_t room);
  static int MemorialCharge(int baseCharge);
  // The seats a family takes: of four or more, the one at `drop` is left out.
  static std::vector<engine::Vector3> SeatsFor(const std::vector<engine::Vector3>& seats, int drop);
  bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& targetPosition, float& orthoSize,
                            CallBack& finishCallback);
  bool TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) const;
  bool TryGetTipPosition(int, int, engine::Vector3&) const { return false; }
  MemorialRoom* RoomOf(int unitId);
  int OpenRooms() const;

  static constexpr auto Fields() {
    return std::tuple_cat(BuildFields<Memorial>(), std::tuple{SW_FIELD(Memorial, buildIds),
                                                              SW_FIELD(Memorial, cameraOffsetPoint)});
  }

 protected:
  void Start() override;

 private:
  void AtRoom(engine::Ref<Actor> corpse, size_t room);
};
