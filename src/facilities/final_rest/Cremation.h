#pragma once
// The furnace rooms. When a ceremony ends, the first open free furnace sends its carrier to fetch
// the body on a barrow; the family follows to mourn in front of the furnace and then goes to the
// waiting room. The body burns, the fee is paid, the ash is tidied, a columbarium place is
// reserved, and the furnace cools on the once-a-second tick while its ash carrier takes the urn
// to the family (once the family has its sofa group). A cooling furnace can be reset from its
// board.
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
class NPC;
struct MemorialRoom;
struct BoneAshRoom;

// Where a furnace room stands in its cycle.
enum class FurnaceState { Locked, Free, Fetching, Burning, Tidying, WaitingForAsh, Cooling };

struct CremationRoom {
  int unitId = 0;
  engine::Ref<engine::Transform> stoveSeat, door, cryNode, lockMask, furnace;
  engine::Ref<NPC> npcCoffin, npcBoneAsh;
  engine::Ref<engine::GameObject> bar, timeText;
  bool unlock = false;
  bool use = false;      // from the dispatch until cooling ends
  bool cooling = false;
  FurnaceState state = FurnaceState::Locked;
  inline static float waitTime = 0;        // burn seconds, shared
  inline static float coolTime = 0;        // cooling seconds, shared
  inline static float tidyCorpseTime = 0;  // ash-tidying seconds, shared
  float curCoolingTime = 0;
  int charge = 0;
  std::vector<std::vector<engine::Vector3>> npcPath;  // 0 to the memorial, 1 back, 2 towards the waiting room
};

class Cremation : public SceneBuildBase, public Listed<Cremation> {
 public:
  std::vector<BuildId> buildIds;
  std::vector<CremationRoom> cremationRooms;
  engine::Ref<engine::Transform> cameraOffsetPoint;
  engine::Vector3 barPoint{0, 3, 0};
  engine::Vector3 timeTextPoint{0, 6, 0};
  int unitIdIndex = 18011;
  engine::Vector3 lastTargetPosition{0, 0, 0};

  static constexpr float kAshRetry = 1.0f;  // seconds between asks for a columbarium place

  void Init();
  void UpgradeScene(int level, bool isInit) override;
  void AddCremationRoom(int unitId, int charge, bool isInit);
  void InitCremationCharge(int unitId, int charge);
  void InitCremationRoomWaitTime(float seconds) { CremationRoom::waitTime = seconds; }
  void InitCremationRoomTidyCorpseTime(float seconds) { CremationRoom::tidyCorpseTime = seconds; }
  void InitCremationRoomCoolTime(float seconds);
  // Takes a free furnace and sends its carrier for the body; false when none is free.
  bool ApplyIntoCremationRoom(Actor* corpse, MemorialRoom* memorialRoom);
  engine::Routine Burn(engine::Ref<Actor> corpse, size_t room);
  static int CremationFurnaceCharge(int baseCharge);
  void FurnaceCooling();
  void FurnaceCooled(CremationRoom& room);
  bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& targetPosition, float& orthoSize,
                            CallBack& finishCallback);
  bool TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) const;
  bool TryGetTipPosition(int unitID, int dataId, engine::Vector3& tipPosition) const;
  CremationRoom* RoomOf(int unitId);
  // The ash carrier of furnace `room` takes the urn to the family of `visitor` once the carrier is
  // free and the family has its sofa group.
  engine::Routine DeliverAsh(engine::Ref<Actor> visitor, size_t room, BoneAshRoom* ashRoom);

  static constexpr auto Fields() {
    return std::tuple_cat(BuildFields<Cremation>(), std::tuple{SW_FIELD(Cremation, buildIds),
                                                               SW_FIELD(Cremation, cameraOffsetPoint)});
  }

 protected:
  void Start() override;

 private:
  void PickUp(engine::Ref<Actor> corpse, size_t room, MemorialRoom* memorialRoom);
  void LayIn(engine::Ref<Actor> corpse, size_t room);
  void LightOpenFurnaces();
};
