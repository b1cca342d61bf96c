#pragma once
// The reception hall: visitors walk in from their cars, queue in the shortest lane, run out of
// patience if they stand too long, are served at a desk for the reception fee (and, once the
// flower stand is open, buy flowers), then go on to the church while the body is queued at the
// morgue door. Also the VIP desk, the flower stand, the passenger-flow billboard, the fee
// estimate, the work-hard display and the position answers for camera, panel and tutorial.
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/CallBack.h"
#include "core/Listed.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "facilities/arrivals/BuildId.h"
#include "facilities/arrivals/ReceptionActor.h"
#include "facilities/arrivals/ReceptionSeat.h"
#include "facilities/arrivals/SceneBuildBase.h"
#include "facilities/arrivals/SeatActor.h"

class Actor;
class NPC;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Reception : public SceneBuildBase, public Listed<Reception> {
 public:
  std::vector<BuildId> builds;  // desk slots; each slot's node is its receptionist (an NPC)
  std::vector<engine::Ref<engine::Transform>> actorInPath;   // one lane per slot, last point at the desk
  std::vector<engine::Ref<engine::Transform>> actorOutPath;  // exit sides 0 and 1
  std::vector<BuildId> ownBuilds;
  std::vector<std::unique_ptr<ReceptionSeat>> seatActors;  // open desks; desk i serves lane i
  std::vector<std::vector<engine::Ref<Actor>>> actors;     // the lanes
  engine::Vector3 barPoint{0, 3, 0};
  std::vector<ReceptionActor> receptionActors;
  ReceptionSeat vipReceptionSeat;
  ReceptionSeat flowerReceptionSeat;
  engine::Ref<NPC> vipNpc;
  engine::Ref<NPC> flowersNpc;  // the stand is open exactly while the seller shows
  engine::Ref<engine::Transform> tableposition, flowerPosion, passengerFlowBillboard;
  std::vector<engine::Ref<engine::GameObject>> flowerOccupiedObject;
  engine::Ref<engine::GameObject> billboard, billboard2, pathDirection;
  int flowerCharge = 0;
  int testid = 1102;
  float waitTime = 30;  // seconds of patience, from the tables at start
  CallBack callBack;    // run once after the next completed service

  static constexpr int kBuilding = 11;
  static constexpr int kMaxLane = 100;  // a lane this long counts as full
  static constexpr float kVipCharge = 1000, kVipTime = 5, kFlowerTime = 0.4f;  // money, seconds
  static constexpr float kTutorialServiceTime = 3, kMaxVipTime = 60;           // seconds
  static constexpr float kEmojiWorking = 5, kEmojiIdle = 3;                    // units above the worker

  // A visitor out of its car at parking space `seat`: picks a lane and walks there.
  bool ApplyIntoReception(engine::Transform* seat, Actor* actor);
  void VipIntoRception(Actor* actor);
  void AddReceptionistCount(const SeatActor& sa, bool isShow);
  bool ReceptionistUpgrade(const SeatActor& sa);
  void AddFlowersNpc(bool isInit);
  void UpdateFlowersNpc(int charge) { flowerCharge = charge; }
  void AddParkingBillboard(bool init);
  void AddParkingBillboard2();
  void UpgreateParkingBillboard(float time);
  void UpgreateParkingBillboard2(float time);
  bool BuyFlower() const;
  static int ReceptionCharge(int base);
  static int FlowerCharge(int base);
  int GetVIpReceptionCharge() const;
  float GetVIpReceptionTime() const;
  std::vector<engine::Vector3> GetIntoReceptionPath(engine::Transform* seat, Actor* actor, int lane) const;
  std::vector<engine::Vector3> GetOutReceptionPath(Actor* actor, int index) const;
  void ReceptionActorsRemove(Actor* actor);
  engine::Vector3 GetReceptionPosition() const;
  // The tutorial's hook: runs once after the next completed service.
  void ReceptionProceduresComple(CallBack once) { callBack = std::move(once); }

  bool TryGetCameraPosition(int unitKey, int purpose, engine::Vector3& point, float& orthoSize, CallBack& callBack);
  bool TryGetTipPosition(int unitId, int dataId, engine::Vector3& position) const;
  bool TryGetUpgradeFxPosition(int unitId, int dataId, engine::Vector3& position);
  void SetNpcAniamtionSpeed(float speed);
  void NpcWorkHard();
  void NpcWorkNormal();

  // The staged service of one visitor at `desk`: `lane` -1 for the VIP, who has none; a lane
  // with no desk yet holds the visitor until its desk opens.
  engine::Routine Wait(SeatActor* desk, engine::Ref<Actor> actor, int lane, std::vector<engine::Vector3> outReceptionPath,
                       bool vip);

  static constexpr auto Fields() {
    return std::tuple_cat(
        BuildFields<Reception>(),
        std::tuple{SW_FIELD(Reception, builds), SW_FIELD(Reception, actorInPath), SW_FIELD(Reception, actorOutPath),
                   SW_FIELD(Reception, barPoint), SW_FIELD(Reception, vipNpc), SW_FIELD(Reception, flowersNpc),
                   SW_FIELD(Reception, tableposition), SW_FIELD(Reception, flowerPosion),
                   SW_FIELD(Reception, passengerFlowBillboard), SW_FIELD(Reception, flowerOccupiedObject)});
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Patience();
  void LeaveAngry(const ReceptionActor& record);
  void Redistribute();
  // The visitor stands at the desk of `lane`: its service begins.
  void ArriveAtDesk(Actor* actor, int lane, int exitSide);
  void MakeBar(SeatActor& desk, const engine::Vector3& at);
  void InvokeNpcWorkHard();
  std::vector<engine::Vector3> LanePoints(int lane) const;
  void RemoveFromLane(Actor* actor, int lane);
  // The empty VIP car drives off along `road` on its own.
  engine::Routine DriveVipCar(engine::Ref<engine::Transform> car, std::vector<engine::Vector3> road);
  void TurnTo(engine::Transform* who, int path) const;
};
