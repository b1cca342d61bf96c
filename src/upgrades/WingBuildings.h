#pragma once
// The upgrade models of the crematorium wing (world 1): memorial rooms and the ceremony time
// (building 17), furnaces with burn, tidy and cooling times (18), the waiting room's sofa groups
// and fee (19), the columbarium's halls, capacity and cooling (20), and the buggies and their
// fare (21). They start only once the wing is open.
#include "upgrades/FacilityBuilding.h"

class MemorialBuilding : public FacilityBuilding {
 public:
  explicit MemorialBuilding(UpgradeFacilities& facilities);
  void InitShowUnitBuilding() override;
  void UnlockUnit(int dataId, bool isInit);
  void UpdateRoomData(int dataId);
  void UpdateTime(int dataId);
  int m_iRoomCount = 0;

 protected:
  void UnitStep(int dataId, int unitId, int level, CostStatus status) override;
};

class CremationBuilding : public FacilityBuilding {
 public:
  explicit CremationBuilding(UpgradeFacilities& facilities);
  void InitShowUnitBuilding() override;
  void UnlockUnit(int dataId, bool isInit);
  void UpdateRoomData(int dataId);
  void UpdateWaitTime(int dataId);
  void UpdataCremationRoomTidyCorpseTime(int dataId);
  void UpdataCremationRoomCoolTime(int dataId);
  int m_iRoomCount = 0;

 protected:
  void UnitStep(int dataId, int unitId, int level, CostStatus status) override;
};

class CremationIdleBuilding : public FacilityBuilding {
 public:
  explicit CremationIdleBuilding(UpgradeFacilities& facilities);
  void InitShowUnitBuilding() override;
  void Unlock(int dataId);
  void UpdateCharge(int dataId);

 protected:
  void UnitStep(int dataId, int unitId, int level, CostStatus status) override;
};

class BoneAshBuilding : public FacilityBuilding {
 public:
  explicit BoneAshBuilding(UpgradeFacilities& facilities);
  void InitShowUnitBuilding() override;
  void UnlockUnit(int dataId, bool isInit);
  void UpdateRoomData(int dataId);
  void UpdateTime(int dataId);
  void UpdateSize(int dataId, bool isInit);
  int m_iRoomCount = 0;

 protected:
  void UnitStep(int dataId, int unitId, int level, CostStatus status) override;
};

class WhiteCarBuilding : public FacilityBuilding {
 public:
  explicit WhiteCarBuilding(UpgradeFacilities& facilities);
  void InitShowUnitBuilding() override;
  // Opens buggies up to the total of the data id's level: the start value plus what the levels
  // before it added. A purchase opens only what is missing, so play and a restart agree.
  void Unlock(int dataId, bool init);
  void UpdateCharge(int dataId);
  static int BuggyTotal(int dataId);

 protected:
  void UnitStep(int dataId, int unitId, int level, CostStatus status) override;
  // Only the mission: the buggy stand keeps its building model on a level-up.
  void BuildingStep(int level) override;
};
