#pragma once
// The common ground of the building models whose purchases land in one facility of the customer
// road (parking, reception, church, morgue, staff lounge, vault): the values of a data id at its
// stored level, the slot record a facility takes, the upgrade effect, and the level-up step they
// share (mission, the next building model 0.7 s later, the handbook's test).
#include <string>
#include <vector>

#include "core/BuildingType.h"
#include "core/MissionConditionType.h"
#include "engine/core/Math.h"
#include "upgrades/BuildingBase.h"
#include "upgrades/UpgradeFacilities.h"

class SeatActor;
struct UnlockCountTableMsg;

class FacilityBuilding : public BuildingBase {
 public:
  std::string ModelName() const override { return modelName_; }

 protected:
  // Reads the building's row at once, as every model does when it is made.
  FacilityBuilding(UpgradeFacilities& facilities, BuildingType building, MissionConditionType levelMission,
                   std::string handBookWord, std::string modelName);

  static int Level(int dataId);
  static int Charge(int dataId);
  static float Time(int dataId);
  static float Speed(int dataId);
  // The row of `level` in the data id's unlock-count table; null without one.
  static const UnlockCountTableMsg* CountRow(int dataId, int level);
  // The count that row adds (0 without one).
  static int CountOf(int dataId, int level);
  // A facility's slot record: the data id, its level and charge.
  static SeatActor SlotRecord(int dataId);
  static int UnitOf(int dataId);
  // The data ids of the current row, in card order.
  std::vector<int> RowDataIds() const;

  // The facility shows the model of the building's current level, as at start.
  void ShowSceneAtStart();
  // The upgrade effect of (building, unit) where the facility placed it; none when it has no place.
  void Effect(int unitId, bool placed, const engine::Vector3& position);
  void PlayUnlockSound() { facilities_.PlayUnlockSound(); }

  void BuildingStep(int level) override;

  UpgradeFacilities& facilities_;

 private:
  BuildingType building_;
  MissionConditionType levelMission_;
  std::string handBookWord_;
  std::string modelName_;
};
