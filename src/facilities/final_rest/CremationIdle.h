#pragma once
// The waiting room of the wing. Families the furnaces send here are queued and seated once a
// second on the first open free sofa group; when the ash carrier brings the urn, one member takes
// it, the fee is paid, the group comes free and the family walks to the columbarium room the
// furnace reserved for it.
#include <tuple>
#include <vector>

#include "core/CallBack.h"
#include "core/Listed.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "facilities/arrivals/SceneBuildBase.h"

namespace engine {
class Transform;
}  // namespace engine
class Actor;
struct BoneAshRoom;

struct CrematoriumIdleRoom {
  std::vector<std::vector<engine::Ref<engine::Transform>>> seats;  // one list per sofa group
  std::vector<bool> use;
  std::vector<bool> unlock;
  std::vector<engine::Ref<Actor>> actors;  // the leader last seated in each group
  engine::Ref<engine::Transform> door;
  engine::Ref<engine::Transform> sofa;  // two sofa models per group
  int charge = 0;

  // The group this leader was seated in; -1 when none.
  int SeatOf(const Actor* actor) const;
  // As SeatOf, with 0 for a leader seated nowhere.
  int GetSeat(const Actor* actor) const;
  int Groups() const { return static_cast<int>(seats.size()); }
};

class CremationIdle : public SceneBuildBase, public Listed<CremationIdle> {
 public:
  CrematoriumIdleRoom crematoriumIdleRoom;
  engine::Ref<engine::Transform> cameraOffsetPoint;
  std::vector<engine::Ref<Actor>> cremationIdleActorList;  // leaders waiting for a group, oldest first
  engine::Vector3 lastTargetPosition{0, 0, 0};

  void Init();
  void UpgradeScene(int level, bool isInit) override;
  void InitCrematoriumIdleRoom(int count);
  void InitCrematoriumIdleRoomCharge(int charge) { crematoriumIdleRoom.charge = charge; }
  void ApplyIntoCrematoriumIdleRoom(Actor* actor);
  void IntoCrematoriumIdle(Actor* actor) { ApplyIntoCrematoriumIdleRoom(actor); }
  void IntoCrematoriumIdleRoom();
  void ActorOutCremationIdleRoom(Actor* actor, BoneAshRoom* boneAshRoom, int indexSeat);
  static int CremationIdleCharge(int baseCharge);
  bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& targetPosition, float& orthoSize,
                            CallBack& finishCallback);

  static constexpr auto Fields() {
    return std::tuple_cat(BuildFields<CremationIdle>(), std::tuple{SW_FIELD(CremationIdle, cameraOffsetPoint)});
  }

 protected:
  void Start() override;

 private:
  void ShowSofas(int group, bool shown);
};
