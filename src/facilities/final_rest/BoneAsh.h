#pragma once
// The columbarium, the wing's last room: halls of urn places. A furnace reserves a place in the
// first open hall with room; the family brings the urn there, stores it in two seconds and pays.
// A hall whose places are all stored or reserved cools down once a second, smoking, and is then
// emptied (early for diamonds or the offer on its board). Stored counts are saved per hall.
#include <string>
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

struct BoneAshRoom {
  int unitId = 0;
  engine::Ref<engine::Transform> door, storagePoint, lockMaskTop, boxParent, lockMaskParent, sizeText;
  engine::Ref<engine::GameObject> bar, timeText;
  inline static int size = 0;         // places per hall, shared
  inline static float coolTime = 0;   // cooling seconds, shared
  int count = 0;                      // urns stored
  int readyLoadCount = 0;             // places reserved, urn not stored yet
  bool unlock = false;
  bool cooling = false;
  float curCoolingTime = 0;
  int charge = 0;
  std::vector<std::vector<engine::Vector3>> paths;  // 0 in to the storage point, 1 out to the buggies

  bool Full() const { return count + readyLoadCount >= size; }
  void TextUpdata() const;
};

class BoneAsh : public SceneBuildBase, public Listed<BoneAsh> {
 public:
  static constexpr const char* BONE_ASH = "bone_ash_";
  std::vector<BuildId> buildIds;
  std::vector<BoneAshRoom> boneAshRooms;
  engine::Ref<engine::Transform> cameraOffsetPoint;
  engine::Vector3 barPoint{0, 3, 0};
  engine::Vector3 timeTextPoint{0, 6, 0};
  int unitIdIndex = 20011;
  engine::Vector3 lastTargetPosition{0, 0, 0};

  void Init();
  void AddBoneAshRoom(int unitId, int charge, bool isInit);
  void InitBoneAshRoom(int unitId, int charge);
  void InitBoneAshRoomSize(int columns, bool isInit);
  void InitBoneAshRoomCoolTime(float seconds) { BoneAshRoom::coolTime = seconds; }
  void InitBoneAshRoomCount(int) {}
  BoneAshRoom* ApplyIntoBoneAshRoom();
  // Gives a reservation back (its family is gone).
  void CancelReservation(BoneAshRoom* room);
  void IntoBoneAshRoom(Actor* actor, BoneAshRoom* room);
  engine::Routine StorageOfBoneAshe(engine::Ref<Actor> actor, BoneAshRoom* room);
  void BoneAshCooling();
  void ResetBoneAsh(BoneAshRoom& room);
  void UpdataBoxModel(int size, int oldSize, bool isInit);
  engine::Transform* GetBox(const BoneAshRoom& room, int place) const;
  // Labels and counters of every hall; a new capacity also cools each hall it finds full.
  void BoneAshRoomTextUpdta();
  void CapacityUpdadta();
  void UpgradeScene(int level, bool isInit) override;
  bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& targetPosition, float& orthoSize,
                            CallBack& finishCallback);
  bool TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) const;
  bool TryGetTipPosition(int, int, engine::Vector3&) const { return false; }
  static int BoneAshCharge(int baseCharge) { return baseCharge; }
  BoneAshRoom* RoomOf(int unitId);
  static std::string Key(int unitId) { return BONE_ASH + std::to_string(unitId); }

  static constexpr auto Fields() {
    return std::tuple_cat(BuildFields<BoneAsh>(),
                          std::tuple{SW_FIELD(BoneAsh, buildIds), SW_FIELD(BoneAsh, cameraOffsetPoint)});
  }

 protected:
  void Start() override;
};
