#pragma once
// The morgue: dressing rooms opened as the player buys them, the door queue of bodies (the VIP
// first, then by meeting weight), one body a second fetched by its room's doctor, the timed
// dressing that earns the fee and may drop a relic, the wait for a crew of bearers, and the
// routing of the coffin to a grave, a VIP grave or the crematorium wing. It also answers the
// camera, the upgrade sparkle and the hub's fee estimate.
//
// `findmening` is held by a scope guard inside the dressing routine, so a routine stopped
// between setting and clearing it (the morgue deactivated or destroyed, the body gone) still
// releases the crew queue; a tutorial lesson stopped while every mover stands lets them walk.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "core/CallBack.h"
#include "core/Listed.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "facilities/arrivals/ActorType.h"
#include "facilities/arrivals/BuildId.h"
#include "facilities/arrivals/DressingRoomSeat.h"
#include "facilities/arrivals/SceneBuildBase.h"
#include "facilities/arrivals/SeatActor.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Actor;
class NPC;
class StaffLounge;

class Morgue : public SceneBuildBase, public Listed<Morgue> {
 public:
  static constexpr float kBodiesEvery = 1.0f;        // seconds between two bodies let in
  static constexpr float kTutorialDressTime = 5.0f;  // seconds
  static constexpr float kCrewAskDelay = 0.5f;       // seconds before the head asks
  static constexpr float kCrewRetry = 1.0f;          // seconds after a refusal
  static constexpr float kCrewArrivalPoll = 0.5f;    // seconds
  static constexpr float kGatherPoll = 0.1f;         // seconds
  static constexpr float kWorkHardEvery = 2.8f;      // seconds
  static constexpr int kFirstRoomId = 13011;
  static constexpr int kTimeUnitDataId = 13021;

  // ---- scene-set -------------------------------------------------------------------------------
  std::vector<BuildId> builds;                              // room slots, in room order
  std::vector<engine::Ref<engine::Transform>> actorInPath;  // 0: the hearse's way in
  // 0 to the cemetery, 1 holding point to the doctor, 2 hearse out, 3 coffin from the room,
  // 4 on to the routing point.
  std::vector<engine::Ref<engine::Transform>> actorOutPath;
  engine::Ref<engine::Transform> blackHouse;  // where a dressed body waits for its bearers
  engine::Ref<StaffLounge> staffLounge;
  engine::Ref<engine::Transform> camerOffsetPoint;
  std::vector<BuildId> upgradePointList;

  // ---- state -----------------------------------------------------------------------------------
  std::vector<std::unique_ptr<DressingRoomSeat>> dressingRooms;  // in opening order
  std::vector<engine::Ref<Actor>> actors;                        // the door queue; 0 is the head
  std::deque<engine::Ref<Actor>> findMen;                        // dressed bodies waiting for a crew
  std::vector<BuildId> ownBuilds;
  bool findmening = false;
  engine::Vector3 barPoint{0, 3.3f, 0};
  CallBack CorpseMakeUpEndCallBack;
  CallBack CorpseGoInCoffinCallBack;
  CallBack newbieGuideTipClickAddSpeed;
  // The tutorial's tap marker of the speed-up hint: put over the coffin (a world point) it is
  // returned, and a tap hides it; the end takes it down.
  std::function<engine::GameObject*(const engine::Vector3& coffin)> newbieGuideShowSpeedHint;
  CallBack newbieGuideEndSpeedHint;
  std::map<int, DressingRoomSeat*> idRoomDic;
  engine::Vector3 lastTargetPosition{0, 0, 0};

  // ---- rooms (the upgrade model) ---------------------------------------------------------------
  void AddMorgueRoom(const SeatActor& sa, bool isInit);
  void MorgueRoomUpgrade(const SeatActor& sa);
  // Despite the name: the dressing time of every room, in seconds.
  void MorgueRoomUpdataCharge(float time);
  void UpgradeScene(int level, bool isInit) override;

  // ---- the customer road -----------------------------------------------------------------------
  void ApplyIntoMorgue(Actor* body);
  void MorgueDoorwayQueue(Actor* body, bool atFront);
  void ApplyGetIntoRoomTime();
  bool ApplyGetIntoRoom();
  bool ApplyGetIntoRoom(Actor* corpse);
  bool GetOutAutopsyRoom(Actor* corpse);
  std::vector<engine::Vector3> GetIntoMorguePath(int index) const;
  std::vector<engine::Vector3> GetOutMorguePath(int index) const;
  int MorgueCharge(int baseCharge) const;
  void ActorInOrOutUpdata();
  void CapacityUpdadta(int use, int max);
  void CorpseMakeUpEnd(CallBack callBack) { CorpseMakeUpEndCallBack = std::move(callBack); }
  void CorpseGoInCoffin(CallBack callBack) { CorpseGoInCoffinCallBack = std::move(callBack); }

  engine::Routine PutOnMakeup(DressingRoomSeat* seatActor, engine::Ref<Actor> corpse, engine::Ref<NPC> npc, bool vip);
  engine::Routine ActorGather(engine::Ref<Actor> corpse);
  // Burial or cremation for a body: only an ordinary body with the wing open may be cremated,
  // when ratio x 100 >= r (r drawn from 0 to 99); otherwise `current` stands.
  static AcotrDemand DrawDemand(bool vip, bool wingOpen, float ratio, int r, AcotrDemand current);
  // The cremation share at the world's star count (0 without tables).
  static float CremationRatio();

  // ---- what the rest of the game asks ----------------------------------------------------------
  bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& point, float& orthoSize, CallBack& callBack);
  bool TryGetTipPosition(int unitID, int dataId, engine::Vector3& tipPosition) const;
  bool TryGetUpgradeFxPosition(int dataId, engine::Vector3& position);
  engine::Vector3 GetReceptionPosition() const;
  void SetNpcAniamtionSpeed(float speed);
  void NpcWorkHard();
  void InvokeNpcWorkHard();
  void NpcWorkNormal();
  int GetVIpMorgueCharge();

  // The doctor of a room: the NPC under its slot's "Doctor" node.
  static NPC* DoctorOf(engine::Transform* slot);
  static constexpr auto Fields() {
    return std::tuple_cat(BuildFields<Morgue>(),
                          std::tuple{SW_FIELD(Morgue, builds), SW_FIELD(Morgue, actorInPath),
                                     SW_FIELD(Morgue, actorOutPath), SW_FIELD(Morgue, blackHouse),
                                     SW_FIELD(Morgue, staffLounge), SW_FIELD(Morgue, camerOffsetPoint),
                                     SW_FIELD(Morgue, upgradePointList)});
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  int workHardRuns_ = 0;  // repetitions of the work show started since the last stop
  int RoomIndex(const DressingRoomSeat* room) const;
  void FetchBody(DressingRoomSeat* room, engine::Ref<Actor> body);
  void CarryCoffinOut(engine::Ref<Actor> body, engine::Ref<NPC> npc);
  void RouteBody(engine::Ref<Actor> body);
  engine::Routine SpeedUpLesson(engine::Ref<Actor> body);
};
