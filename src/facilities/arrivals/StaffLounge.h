#pragma once
// The staff lounge: rooms of two benches, each the home of a crew of four coffin bearers. The
// morgue sends a rested crew out for every dressed body; the crew lifts the coffin (one lift at a
// time), carries it, walks home, waits for a free bench and rests there before its next job.
// Rest survives time away; the lounge writes the stamp the offline earnings measure from.
//
// The three queue flags are held by scope guards inside their routines, so a routine stopped
// between setting and clearing (its object deactivated or destroyed) still releases them.
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/CallBack.h"
#include "core/Listed.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "facilities/arrivals/BuildId.h"
#include "facilities/arrivals/SceneBuildBase.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class Actor;
class SceneCanvas;

enum class BlackMenState { Idle = 0, Null = 1, GoSeat = 2, Rested = 3 };

// A crew: four bearers; while it carries a coffin the same list is the body's lifters.
using Crew = std::shared_ptr<std::vector<engine::Ref<Actor>>>;

struct LoungeSeat {
  std::array<engine::Ref<engine::Transform>, 4> seat;  // one seat point per bearer
  Crew blackMen;                                        // null while the crew is away
  BlackMenState blackMenState = BlackMenState::Idle;
  engine::Ref<engine::GameObject> timeText;             // the rest countdown board
  float ildeTime = 0;                                   // seconds rested so far
  float restedTime = 3;                                 // seconds of rest after a job
  bool unlock = false;
};

struct Lounge {
  engine::Ref<engine::Transform> room;
  std::vector<LoungeSeat> loungeSeats;  // two benches
  engine::Vector3 timeTextPoint{0, 6, -1};
};

class StaffLounge : public SceneBuildBase, public Listed<StaffLounge> {
 public:
  static constexpr int kBenchesPerRoom = 2;
  static constexpr int kCrewSize = 4;
  static constexpr float kIdleEmojiEvery = 2.5f;  // seconds
  static constexpr float kLiftFollowTime = 1.0f;  // seconds the coffin follows the lift
  static constexpr float kLiftSettleTime = 1.0f;  // seconds more before the lift is free
  static constexpr float kOutWalkSpeed = 5;
  static constexpr float kOutAnimatorSpeed = 3;

  // ---- scene-set -------------------------------------------------------------------------------
  std::vector<BuildId> buildIds;  // one per room
  std::vector<engine::Ref<engine::Transform>> blackMenOutPath;  // per bearer position; children 0, 1
  std::vector<engine::Ref<engine::GameObject>> coffins;        // per lounge level (level - 1)
  engine::Ref<engine::Transform> surplusBlackMenPrent;
  engine::Ref<engine::Animator> coffinAnimator;
  engine::Ref<engine::Transform> masks;
  engine::Ref<engine::Transform> cameraOffsetPoint;
  // The visitor spawner's bearer template (Actor on the root, its look as first child).
  engine::Ref<engine::GameObject> coffinLifter;

  // ---- state -----------------------------------------------------------------------------------
  std::vector<Lounge> lounges;
  std::vector<Crew> blackMen;           // every crew ever made
  std::deque<Crew> blackMenNotSeat;     // crews without a bench, first in first seated
  std::vector<Crew> blackMenNewCreate;  // standing crews that never sat: no rest on first seating
  float speed = 0;
  float runSpeed = 2;
  int charge = 0;
  int unlockRoom = 0;
  int level = 1;
  std::array<std::string, 4> blackMenIdleAnimationTrigger{"sitting", "warming", "drinking", "yawn"};
  bool isBlackMenGoHome = false;
  bool blackMenGoSeat = false;
  bool coffinUp = false;
  SceneCanvas* sceneCanvas = nullptr;
  bool isResetTime = false;
  engine::Vector3 curSelectRoomPos{0, 0, 0};
  int curRoomid = 1;

  float Speed() const;
  float RunSpeed() const;

  // ---- rooms and crews -------------------------------------------------------------------------
  void InitStaffLounge(int roomCount);
  void AddLoungeSeat();
  void SetBlackMenIdleTime(float value);
  void SetBlackMenWalkSpeed(float value);
  void ActorInOrOutUpdata();
  void UpgradeScene(int level, bool isInit) override;
  void ClickRoom(const engine::Vector3& position, int roomId);
  bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& point, float& orthoSize, CallBack& callBack);
  bool GetNextUpgradeTipPostion(engine::Vector3& position) const;
  int StaffCharge(int baseCharge) const;
  void GainStaffLoungeCharge(Actor* corpse, bool vip);

  // ---- the carrying cycle ----------------------------------------------------------------------
  bool GetBlackMen(Actor* actor);
  void BlackMenCarryCoffin(LoungeSeat& bench);
  // The lift runs on the body, so it ends with it (and frees the lift when it does).
  void CoffinRiseAnimation(Actor* actor);
  engine::GameObject* GetCoffin(Actor* actor);
  void BlackMenGoHomeFromCemetery(const Crew& crew) { GoHome(crew); }
  void BlackMenGoHomeFromCrematorium(const Crew& crew) { GoHome(crew); }
  void BlackMenGoSeat();

  // ---- rest ------------------------------------------------------------------------------------
  void BlackMenIdle();
  void BlackMenIdleEmoji();
  std::string IdleTimeKey(int benchIndex) const;
  static std::string OfflineTimeKey();

  LoungeSeat* Bench(int room, int bench);
  int BenchCount() const;

  static constexpr auto Fields() {
    return std::tuple_cat(BuildFields<StaffLounge>(),
                          std::tuple{SW_FIELD(StaffLounge, buildIds), SW_FIELD(StaffLounge, blackMenOutPath),
                                     SW_FIELD(StaffLounge, coffins), SW_FIELD(StaffLounge, surplusBlackMenPrent),
                                     SW_FIELD(StaffLounge, coffinAnimator), SW_FIELD(StaffLounge, masks),
                                     SW_FIELD(StaffLounge, cameraOffsetPoint), SW_FIELD(StaffLounge, coffinLifter)});
  }

 protected:
  void Start() override;

 private:
  void BuildRoom(engine::Transform* room);
  Crew MakeSeatedCrew(LoungeSeat& bench);
  Crew MakeStandingCrew(int slotsAhead);
  Actor* MakeBearer(engine::Transform* parent);
  void OpenBench(int room, int bench);
  void GoHome(const Crew& crew);
  engine::Routine CoffinRise_(engine::Ref<Actor> body);
  engine::Routine GoHome_(Crew crew);
  engine::Routine GoSeat_();
  engine::Routine IdleEmojiLoop();
};
