/*
 * Posts building selections on the event bus; the handlers differ only in the BuildingType they
 * turn into an id.
 */
#include "devtools/btnTest.h"

#include <any>

#include "core/BuildingType.h"
#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"

// The empty any fills the second slot, so a receiver that expects two parameters still finds both.
void btnTest::SendSelectBuilding(int buildingId) {
  LogicNodeMgr::Instance()->SendEvent(GameEventKey::SelectBuilding, ParamList{buildingId, std::any{}});
}

void btnTest::SendSelectBuildingParking() { SendSelectBuilding(static_cast<int>(BuildingType::Parking)); }
void btnTest::SendSelectBuildingHall() { SendSelectBuilding(static_cast<int>(BuildingType::Hall)); }
void btnTest::SendSelectBuildingFarewell() { SendSelectBuilding(static_cast<int>(BuildingType::Farewell)); }
void btnTest::SendSelectBuildingEmbalming() { SendSelectBuilding(static_cast<int>(BuildingType::Embalming)); }
void btnTest::SendSelectBuildingCemetery() { SendSelectBuilding(static_cast<int>(BuildingType::Cemetery)); }
