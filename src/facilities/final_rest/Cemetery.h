#pragma once
// The cemetery at the end of the burial road: rows of plots opened by its upgrade model, each
// with a grave digger of its own, the burial queue polled for a free plot, the burial itself
// (dig, coffin flight, fill, fee, tombstone), the family's way back to its car, and the timed
// reset that empties a full row. Plot state and running reset countdowns are saved per world.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/CallBack.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "facilities/arrivals/BuildId.h"
#include "facilities/arrivals/SceneBuildBase.h"
#include "facilities/final_rest/ElectricVehicle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Actor;
class NPC;

enum class CemeteryListState { Idle = 0, Occupy = 1, Resetting = 2 };

// One row of plots and its digger. The shared values are the same for every row.
class CemeteryList {
 public:
  std::vector<engine::Ref<engine::Transform>> seats;       // the plots, in child order
  std::vector<engine::Ref<engine::Transform>> tombsTones;  // per plot, hidden while free
  std::vector<bool> used;
  std::vector<bool> unlock;
  engine::Ref<engine::GameObject> bar;       // dig and fill progress on the overlay
  engine::Ref<engine::GameObject> timeText;  // reset countdown board
  engine::Ref<engine::Transform> fence;
  engine::Ref<Actor> actor;  // the family leader served here
  engine::Ref<NPC> npc;
  CemeteryListState state = CemeteryListState::Idle;
  int unitId = 0;
  int level = 0;

  inline static float diggingTime = 0;
  inline static float buryTime = 0;
  inline static int charge = 0;
  inline static int column = 0;
  inline static float resetTime = 10;
  inline static int resetCost = 10;
  inline static int busCount = 0;

  // The digger comes from the scene's visitor factory; none without one (logged).
  explicit CemeteryList(int level);

  int PlotCount() const { return static_cast<int>(seats.size()); }
  // First plot in plot order that is not used; -1 when every plot is.
  int FirstFreePlot() const;
  int UnlockedCount() const;
};

class Cemetery : public SceneBuildBase {
 public:
  // Number of used VIP graves; indexes the VIP money factors.
  inline static int VIPnumber = 0;

  std::vector<BuildId> builds;     // ordinary row slots; row k opens on slot k
  std::vector<BuildId> buildsVIP;  // VIP row slots
  engine::Ref<ElectricVehicle> electricVehicle;
  std::vector<engine::Ref<engine::Transform>> actorInPath;   // 0: the walk in from the gate
  std::vector<engine::Ref<engine::Transform>> actorOutPath;  // 0: families out, 1: bearers out
  std::vector<engine::Ref<engine::GameObject>> tombsTones;   // templates; row k uses k mod size
  std::vector<std::string> fences;                           // tombstone fence model per building level
  std::string openModel = "Model/Placeholder/GraveOpen";
  std::string filledModel = "Model/Placeholder/GraveFilled";
  engine::Ref<engine::Transform> cemeteryCameraOffsetPoint;

  std::vector<std::unique_ptr<CemeteryList>> cemeteryLists;     // open ordinary rows, in opening order
  std::vector<std::unique_ptr<CemeteryList>> vipCemeteryLists;  // no VIP rows are built yet
  std::vector<engine::Ref<Actor>> actors;                       // the burial queue (family leaders)

  engine::Vector3 lockSpritePoint{0, 0, 0};
  const engine::Vector3 barPoint{0, 4, -2};
  const engine::Vector3 timeTextPoint{0, 7, 0};
  const engine::Vector3 coffinBuryPoint{2, 1, 1.75f};
  const engine::Vector3 actorBuryPoint{3, 1, -3};
  const float cemeterySpacing = 3.85f;
  int level = 1;
  CallBack CorpseBuryCallBack;
  CallBack CorpseBuryEndCallBack;
  engine::Vector3 curSelectPos{0, 0, 0};
  int curid = 1;

  static constexpr float kPollDelay = 0.2f;      // seconds between queue polls
  static constexpr float kFlightTime = 2.0f;     // coffin counter: rests one second, flies one
  static constexpr float kTutorialTotal = 14.0f;
  static constexpr float kResetWait = 3.0f;      // a full row closes this long after its last burial

  // ---- rows and plots ----------------------------------------------------------------------------
  void InitCemetery(int rows, int columns, int charge, float resetTime, int busCount, float diggingTime,
                    float buryTime, int resetCost);
  void AddCemetery(bool isInit);
  void CemeteryColumnUpgrade(int count);
  void CemetertChargeUpgrade(int charge) { CemeteryList::charge = charge; }
  void CemetertResetTimeUpgrade(float time) { CemeteryList::resetTime = time; }
  // The bus line is not built: the count is kept for it.
  void CemetertBusCountUpgrade(int count) { CemeteryList::busCount = count; }
  void CemeteryDiggingTime(float time) { CemeteryList::diggingTime = time; }
  void CemeteryBuryTime(float time) { CemeteryList::buryTime = time; }
  void SetUnlockIcon(bool show);
  void UnlockIconUpdata(CemeteryList& row);
  void UpgradeScene(int level, bool isInit) override;
  void UsedCemetery(engine::Transform* plot);
  void UnlockCemetery(engine::Transform* plot);
  void ActorInOrOutUpdata();
  // Busy rows (seated or resetting) of the open ordinary rows.
  int BusyRows() const;
  void ClickCemetery(float x, float y, float z, int tagId) {
    curSelectPos = engine::Vector3(x, y, z);
    curid = tagId;
  }

  // ---- the burial --------------------------------------------------------------------------------
  void GetIntoCemetery(Actor* leader);
  // No VIP plot is built, so a VIP family is buried in an ordinary row and leaves the VIP way.
  void IntoVipCemeterySeat(Actor* leader);
  void ApplyGetIntoCemetery();
  bool ApllyIntoCemeterySeat(Actor* leader);
  engine::Routine Bury(CemeteryList* row, int index, bool vip);
  std::vector<engine::Vector3> GetIntoCemeteryPath1(engine::Transform* plot) const;
  std::vector<engine::Vector3> GetIntoCemeteryPath2(engine::Transform* plot) const;
  std::vector<engine::Vector3> GetGraveDiggerOutPath(engine::Transform* plot) const;
  std::vector<engine::Vector3> GetGotoBusStation(const CemeteryList& row, engine::Transform* plot) const;
  std::vector<engine::Vector3> GetOutCemetery() const;
  static int CemeteryCharge(int baseCharge);
  int GetVIpCemetreyCharge();
  void CorpseBury(CallBack callBack) { CorpseBuryCallBack = std::move(callBack); }
  void CorpseBuryEnd(CallBack callBack) { CorpseBuryEndCallBack = std::move(callBack); }
  // The countdowns of one burial phase: digging (or filling) seconds, and the tutorial's.
  static float PhaseTime(float upgraded, float flightLeft, bool tutorial);
  // Seconds a full row of `unlocked` plots counts down before it empties.
  static float ResetSeconds(float perPlot, int unlocked, float efficiency);

  // ---- row reset ---------------------------------------------------------------------------------
  engine::Routine CemeteryListClean(CemeteryList* row);
  void CemeteryListReset(CemeteryList* row);
  void ShowCemeteryFence(CemeteryList& row);
  void HideCemeteryFence(CemeteryList& row);

  // ---- not built yet -----------------------------------------------------------------------------
  void SetNpcAniamtionSpeed(float /*speed*/) {}
  void NpcWorkHard() {}
  void NpcWorkNormal() {}
  // No framing yet: the camera stays where it is.
  bool TryGetCameraPosition(int /*unitId*/, int /*purpose*/, engine::Vector3& /*point*/, float& /*orthoSize*/,
                            CallBack& /*callBack*/) {
    return false;
  }

  static std::string PlotKey(int unitId, int plot);
  static std::string ResetKey(int unitId);

  static constexpr auto Fields() {
    return std::tuple_cat(BuildFields<Cemetery>(),
                          std::tuple{SW_FIELD(Cemetery, builds), SW_FIELD(Cemetery, buildsVIP),
                                     SW_FIELD(Cemetery, electricVehicle), SW_FIELD(Cemetery, actorInPath),
                                     SW_FIELD(Cemetery, actorOutPath), SW_FIELD(Cemetery, tombsTones),
                                     SW_FIELD(Cemetery, fences), SW_FIELD(Cemetery, openModel),
                                     SW_FIELD(Cemetery, filledModel),
                                     SW_FIELD(Cemetery, cemeteryCameraOffsetPoint)});
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine Poll();
  std::vector<engine::Vector3> WalkToPlot(engine::Transform* plot, const engine::Vector3& approach,
                                         const engine::Vector3& end) const;
  void FamilyAtPlot(CemeteryList* row, int index, engine::Ref<Actor> leader);
  void CoffinAtPlot(CemeteryList* row, engine::Ref<Actor> body);
  void DiggerMovesOnOrRowCloses(CemeteryList* row, int index);
  void FamilyLeaves(CemeteryList* row, int index, Actor* leader);
  void VipExit(Actor* leader);
  void PlaceDigger(CemeteryList& row, int restored);
  void SetFenceModel(engine::Transform* tomb);
  bool pollScheduled_ = false;
};
