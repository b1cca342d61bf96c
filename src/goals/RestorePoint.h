#pragma once
// A renovation point on a building: it walks its point's steps in order, showing its marker while
// the current step's requirement holds (and no other marker of its building shows), and saves the
// last finished step under "<world>_<pointId>_Index". A tap on the marker's object tagged
// "repairPoint" opens the renovation dialog (event 214).
#include <optional>
#include <string>
#include <tuple>

#include "config/GoalRecords.h"
#include "core/BuildingType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

class RestorePoint : public engine::Behaviour {
 public:
  static constexpr float kEvaluateDelay = 0.2f;  // seconds from initialisation to the first test

  engine::Ref<engine::GameObject> showPoint;  // the marker; holds the tappable "repairPoint" object
  BuildingType buildingType = BuildingType::Parking;
  RepairPointData pointData;              // a copy: the tables may be reloaded under it
  std::optional<RepairEvent> repairEvent;  // the current step
  int repairIndex = 0;
  bool isRepairFinish = false;
  std::string msgSaveKey;  // empty until initialised

  // `index`: the point's place among its building's points, which picks its record.
  void InitValue(size_t index);
  void UpdateRepairPointStatus();
  void UpdateStatus();
  void UpdateRepairEvent(const RepairEvent* step);
  void FinishCurEvent();

  const std::string& GetName() const { return pointData.name; }
  int GetCurLv() const { return repairIndex + 1; }
  const RepairEvent* GetMsg() const { return repairEvent ? &*repairEvent : nullptr; }
  bool IsShowPoint() const;
  bool IsNeedUpdate(RepairLimitType kind) const {
    return repairEvent && !isRepairFinish && repairEvent->m_limitType == kind;
  }
  // The saved key of a point: "<world>_<pointId>_Index".
  static std::string SaveKey(int world, int pointId) {
    return std::to_string(world) + "_" + std::to_string(pointId) + "_Index";
  }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(RestorePoint, showPoint), SW_FIELD(RestorePoint, buildingType)};
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool RequirementMet(const RepairEvent& step) const;
  void ShowMarker(bool on);
};
