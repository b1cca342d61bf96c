#pragma once
// The data side of one building's upgrades: reads the row of the building's current level and
// the configuration of every data id on it, keeps the building card's view model and one unit
// card view model per data id, recomputes their costs, texts and flags on request, sends the
// panel events (201, 205) and the building status (122), and spends money on unit purchases and
// coins on building level-ups.
//
// One plain object per building, owned by the upgrade controller. A building's own model derives
// from this one, calls InitValue with its building id in its constructor, and fills UnitStep and
// BuildingStep: they run only after a purchase or level-up that really happened.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigEnums.h"
#include "core/MissionConditionType.h"
#include "core/Timer.h"
#include "upgrades/CostStatus.h"
#include "upgrades/UpgradePanelMsg.h"

struct BuildingDataTable;
struct BuildingModle;

class BuildingBase {
 public:
  BuildingBase();
  virtual ~BuildingBase();
  BuildingBase(const BuildingBase&) = delete;
  BuildingBase& operator=(const BuildingBase&) = delete;

  int curMoney = 0;  // the money balance as last read
  const BuildingModle* buildingDataBuffer = nullptr;
  // The configuration's own row of the current level (shared, not a copy); null past the table.
  BuildingDataTable* buildingDataTable = nullptr;
  bool m_bIsBuildingMaxLevel = false;
  bool m_bIsBuildingCanUpgrade = false;
  bool m_bIsUnitCanUpgrade = false;
  std::map<int, int> unitDataIDMinLevelDic;
  std::map<int, int> unitDataIDMaxLevelDic;
  std::vector<float> unitCostList;  // costs of the cards that are unlocked and below their top
  std::shared_ptr<BuildingViewModle> buildingViewModle;
  std::shared_ptr<UnitViewModle> unitViewModle;  // the card being filled by UpdateUnitValue
  UnitViewModles unitViewModles;                 // one per data id of the row, in row order
  std::map<int, std::shared_ptr<UnitViewModle>> dataIDModleDict;
  int m_iCurAllLevel = 0;  // the shown levels of the row's data ids, summed

  // ---- overridable, in slot order ----
  // Reads the row of the building's level and builds every view model anew.
  virtual void InitValue(int buildingId);
  // Puts the bought units into the scene at start. Base: nothing.
  virtual void InitShowUnitBuilding() {}
  // The first unlocked data id of the unit still at level 0, else the last unlocked one.
  virtual bool TryGetBuildingUnlockDataIdByUnitId(int unitId, int& dataId);
  // The unlocked data id of the unit with the highest level (the first on ties; the last when
  // all are at 0).
  virtual bool TryGetBuildingMaxLevelDataIdByUnitId(int unitId, int& dataId);
  // Refreshes every card and sends 201 (isShow) or 205, both at once.
  virtual void UpdateUIView(bool isShow, int selectUnitTag, bool isSelecteMangager);
  // Buys or raises one data id. False, with nothing changed, when the card is busy or capped,
  // the data id is at its top or unknown, or the money does not cover the charge.
  virtual bool UpgardeUnit(int dataId, CostStatus status);
  // Raises the building level. False, with nothing changed, at the last level, on a view model
  // that has paid already, or when the coins do not cover the row's cost.
  virtual bool Upgarde();

  int GetBuildingID() const;
  void UpdateMaxMinLevelDic();
  std::shared_ptr<UnitViewModle> GetViewModle(int dataId, int& level);
  // Fills the working card for the data id; answers its level clamped into the row's range.
  int UpdateUnitValue(int dataId);
  std::string CurEarn(DataType type, int tableId, int level, int unitId) const;
  std::string NextAdd(DataType type, int tableId, int level) const;
  static std::string GetSymbol(float cur, float next);
  // Whether a manager's level still lets the unit rise above `level`; when not, the manager
  // and its level that lift the cap.
  static bool IsCanUpgrade(int limitId, int level, int& managerLv, int& managerId);
  void UpdateBuilingValue();
  void UpdateViewValue();
  void UpdateBuildingMessage();
  // Sends 122 with whether anything can be bought or levelled now.
  void UpdateBuildingStatus();
  // Overwrites the current row's coin cost in the shared configuration (a diamond payment).
  void SetBuildingCost(int cost);
  // The name the level-up's analytics event carries.
  virtual std::string ModelName() const { return "BuildingBase"; }

 protected:
  // The model's own step after a unit purchase that raised the level; `level` is the new one.
  virtual void UnitStep(int /*dataId*/, int /*unitId*/, int /*level*/, CostStatus /*status*/) {}
  // The model's own step after a building level-up; `level` is the new one.
  virtual void BuildingStep(int /*level*/) {}
  // The building's next model swaps in 0.7 s after a level-up, with the level of that moment.
  void DelaySceneSwap(std::function<void(int level)> swap);
  static void SendMission(MissionConditionType type, int amount);

 private:
  static int Stars();
  void StarFlight() const;
  // Event 125, while the renovation points listen.
  static void SendValueUpdate();
  void AddToStarSum(float value) const;
  std::shared_ptr<Timer> sceneSwap_;
  // Delayed steps check it: a model may go before they run.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
