#pragma once
// The church: served families wait in its pews while the morgue dresses their body. A family
// gets a free open pew at random and sits in a row along it; when no pew is free the static
// `full` flag holds the reception's counters until a family leaves and pays the church fee.
// The pews follow the level model, and the church frames the camera and the upgrade pointer.
#include <memory>
#include <tuple>
#include <vector>

#include "core/CallBack.h"
#include "core/Listed.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "facilities/arrivals/BuildId.h"
#include "facilities/arrivals/SceneBuildBase.h"
#include "facilities/arrivals/SeatActor.h"

class Actor;

// A pew; `actor` is the visitor seated there, the two family members sit beside.
class ChurchSeat : public SeatActor {
 public:
  ChurchSeat() = default;
  explicit ChurchSeat(engine::Transform* slot) { seat = slot; }
  ChurchSeat(engine::Transform* slot, int id, int lv) : SeatActor(slot, id, lv) { SetLevel(lv); }
  void SetLevel(int curLevel) override;
};

class Church : public SceneBuildBase, public Listed<Church> {
 public:
  std::vector<BuildId> builds;  // the pew slots, in opening order
  std::vector<engine::Ref<engine::Transform>> actorInPath;   // 0: the way in to the aisle head
  std::vector<engine::Ref<engine::Transform>> actorOutPath;  // 0: out of the pews; 1: on after the church
  std::vector<std::unique_ptr<ChurchSeat>> seatActors;       // the open pews, in slot order
  std::vector<BuildId> ownBuilds;
  engine::Ref<engine::Transform> camerOffsetPoint;
  int curSeatCount = 0;

  // No free pew: served visitors wait at their desks.
  inline static bool full = false;

  static constexpr int kBuilding = 12;
  static constexpr int kTutorialPew = 7;
  static constexpr float kRowStep = 1.1f;  // units between the three of a family on a pew

  // The reception asks once a second after service; false: no free pew (and `full` is set).
  bool ApplyIntoChurch(Actor* visitor);
  // The morgue is done with the body: the family leaves and pays.
  void LeaveChurch(Actor* visitor, bool vip);
  std::vector<engine::Vector3> GetOutChurchPath(int index) const;
  std::vector<engine::Vector3> GetOutChurchPath(const Actor* visitor) const;
  // Opens pews in slot order up to `count`; open pews keep their charge.
  void SetChurchSeat(int count, int charge);
  void UpdateCharge(int charge);
  void UpgradeScene(int level, bool isInit) override;
  int GetVIpChurchCharge() const;
  static int ChurchCharge(int base);
  bool TryGetCameraPosition(int unitKey, int purpose, engine::Vector3& point, float& orthoSize, CallBack& callBack);
  bool GetNextUpgradeTipPostion(engine::Vector3& position) const;

  // The walk to a pew: the way in, the aisle beside its row, the pew's front, the pew.
  std::vector<engine::Vector3> GetIntoChurchPath(const engine::Transform* pew) const;
  // +1 for a pew left of the aisle (local x below 0): its family sits towards +right.
  static float SideOf(const engine::Transform* pew);
  int UsedPews() const;

  static constexpr auto Fields() {
    return std::tuple_cat(BuildFields<Church>(),
                          std::tuple{SW_FIELD(Church, builds), SW_FIELD(Church, actorInPath),
                                     SW_FIELD(Church, actorOutPath), SW_FIELD(Church, ownBuilds),
                                     SW_FIELD(Church, camerOffsetPoint)});
  }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  bool UpdataChurchSeat(Actor* visitor, bool vip);
  void ActorInOrOutUpdata();
  void CapacityUpdadta(int use, int max);
};
