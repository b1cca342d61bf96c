#pragma once
// The cemetery at the end of the burial road: rows of plots opened by its upgrade model, each
// with a grave digger of its own, the burial queue polled for a free plot, the burial itself
// (dig, coffin flight, fill, fee, tombstone), the family's way home by its row's bus stop or on
// foot, and the timed reset that empties a full row. Beside them the VIP rows, never reset,
// where VIP families are buried without queueing and worship visitors leave tips; the camera
// targets of the cemetery's units and the diggers' work-hard display. Plot state and running
// reset countdowns are saved per world.
#include <memory>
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
class BusStation;
class ElectricVehicle;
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
  engine::Ref<BusStation> busStation;  // none for VIP rows and rows beyond the line's stops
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

class Cemetery : public SceneBuildBase, public Listed<Cemetery> {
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
  std::vector<engine::Ref<engine::GameObject>> vipTombstone;  // one per VIP plot, slot by slot
  engine::Ref<engine::GameObject> vipFences;                  // stands round a free VIP plot
  engine::Ref<engine::Transform> busCameraOffsetPoint;
  engine::Ref<engine::Transform> cemeteryCameraOffsetPoint;

  std::vector<std::unique_ptr<CemeteryList>> cemeteryLists;     // open ordinary rows, in opening order
  std::vector<std::unique_ptr<CemeteryList>> vipCemeteryLists;  // one per VIP slot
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
  engine::Vector3 lastTargetPosition{0, 0, 0};

  static constexpr float kPollDelay = 0.2f;      // seconds between queue polls
  static constexpr float kFlightTime = 2.0f;     // coffin counter: rests one second, flies one
  static constexpr float kTutorialTotal = 14.0f;
  static constexpr float kResetWait = 3.0f;      // a full row closes this long after its last burial
  static constexpr float kWorshipGap = 3.0f;     // seconds before each of a worship visit's tips
  static constexpr int kWorshipTips = 3;
  static constexpr int kWorshipPicks = 10;       // random tries for a VIP row with a grave
  static constexpr float kWorkHardEvery = 2.8f;  // seconds between the work-hard display's passes

  // ---- rows and plots ----------------------------------------------------------------------------
  void InitCemetery(int rows, int columns, int charge, float resetTime, int busCount, float diggingTime,
                    float buryTime, int resetCost);
  void AddCemetery(bool isInit);
  void CemeteryColumnUpgrade(int count);
  void CemetertChargeUpgrade(int charge) { CemeteryList::charge = charge; }
  void CemetertResetTimeUpgrade(float time) { CemeteryList::resetTime = time; }
  // Stores the count and adds one bus; the line's first bus makes its one drive.
  void CemetertBusCountUpgrade(int count);
  void CemeteryDiggingTime(float time) { CemeteryList::diggingTime = time; }
  void CemeteryBuryTime(float time) { CemeteryList::buryTime = time; }
  void SetUnlockIcon(bool show);
  void UnlockIconUpdata(CemeteryList& row);
  void UpgradeScene(int level, bool isInit) override;
  void UsedCemetery(engine::Transform* plot);
  void UnlockCemetery(engine::Transform* plot);
  void ActorInOrOutUpdata();
  void CapacityUpdadta(int use, int max);
  // Busy rows (seated or resetting) of the open ordinary rows.
  int BusyRows() const;
  void ClickCemetery(float x, float y, float z, int tagId) {
    curSelectPos = engine::Vector3(x, y, z);
    curid = tagId;
  }

  // ---- the burial --------------------------------------------------------------------------------
  void GetIntoCemetery(Actor* leader);
  // A VIP family goes straight to the first free VIP plot; with none free it is buried in an
  // ordinary row and leaves the VIP way.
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
  // The bus line's fare of one family now; 0 without a line. (The line's header stays out of
  // the hub's, whose event helper shares the bus's name.)
  int GetBusFare() const;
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

  // ---- VIP rows and worship -----------------------------------------------------------------------
  void InitVIPCemetery();
  int GetVipUsedCount() const;
  int GetVipPlotCount() const;
  // Refreshes the VIP counter; true when every VIP plot is used.
  bool ActorInOrOutUpdataVIP();
  void CapacityUpdadtaVIP(int use, int max);
  bool IsVipRow(const CemeteryList* row) const;
  // A worship visitor drives in, walks to a used VIP grave, tips three times and drives away.
  void ApplyIntoVipWorship(Actor* visitor);
  engine::Routine ActorWorship(engine::Ref<Actor> visitor, CemeteryList* row);
  // The VIP row a worship visitor goes to: a random one with a used first plot, else the first.
  CemeteryList* PickWorshipRow();

  // ---- camera, tip and diggers -------------------------------------------------------------------
  // Always true: a target for every unit, the building and the overview.
  bool TryGetCameraPosition(int unitId, int dataid, engine::Vector3& targetPosition, float& orthoSize,
                            CallBack& finishCallback);
  // Where the next bus to buy stands; false when every bus is bought.
  bool GetNextUpgradeTipPostion(engine::Vector3& position) const;
  void NpcWorkHard();
  void InvokeNpcWorkHard();
  void NpcWorkNormal();
  void SetNpcAniamtionSpeed(float value);

  static std::string PlotKey(int unitId, int plot);
  static std::string ResetKey(int unitId);

  static constexpr auto Fields() {
    return std::tuple_cat(BuildFields<Cemetery>(),
                          std::tuple{SW_FIELD(Cemetery, builds), SW_FIELD(Cemetery, buildsVIP),
                                     SW_FIELD(Cemetery, electricVehicle), SW_FIELD(Cemetery, actorInPath),
                                     SW_FIELD(Cemetery, actorOutPath), SW_FIELD(Cemetery, tombsTones),
                                     SW_FIELD(Cemetery, fences), SW_FIELD(Cemetery, openModel),
                                     SW_FIELD(Cemetery, filledModel), SW_FIELD(Cemetery, vipTombstone),
                                     SW_FIELD(Cemetery, vipFences), SW_FIELD(Cemetery, busCameraOffsetPoint),
                                     SW_FIELD(Cemetery, cemeteryCameraOffsetPoint)});
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine Poll();
  std::vector<engine::Vector3> WalkToPlot(engine::Transform* plot, const engine::Vector3& approach,
                                         const engine::Vector3& end) const;
  void FamilyAtPlot(CemeteryList* row, int index, engine::Ref<Actor> leader);
  void CoffinAtPlot(CemeteryList* row, engine::Ref<Actor> body);
  void DiggerMovesOnOrRowCloses(CemeteryList* row, int index);
  void FamilyLeaves(CemeteryList* row, int index, Actor* leader);
  void VipExit(Actor* leader, CemeteryList* row, int index);
  void WorshipArrived(engine::Ref<Actor> visitor);
  void WorshipAtGrave(engine::Ref<Actor> visitor);
  void PlaceDigger(CemeteryList& row, int restored);
  void SetFenceModel(engine::Transform* tomb);
  bool pollScheduled_ = false;
};
