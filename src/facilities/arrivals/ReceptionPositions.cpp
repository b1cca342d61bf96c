// Where the reception's parts stand for the camera, the upgrade panel's pointer, the upgrade
// effect and the tutorial.
#include <string>

#include "config/BuildingLevelData.h"
#include "core/GameEventKey.h"
#include "core/Log.h"
#include "core/LogicNodeMgr.h"
#include "core/UIServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/Reception.h"

namespace {
const engine::Vector3 kFrame{-16.91f, 20, 16.87f};  // the framing offset from an anchor

bool Shown(const engine::Transform* t) { return t && t->gameObject()->activeInHierarchy(); }
engine::Vector3 At(const engine::Transform* t) { return t ? t->position() : engine::Vector3(0); }

// After the camera's move: the guide pointer at `guide` next frame, then the unit selected.
CallBack Guide(engine::Vector3 guide, int selection) {
  // The callback runs after the camera's move, so it checks for the event manager at that moment
  // and holds copies of both values.
  return [guide, selection] {
    if (!LogicNodeMgr::IsInitialized()) return;
    LogicNodeMgr::Instance()->SendEvent(GameEventKey::TaskGoGuide, ParamList{guide});
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::SetForceSelecteUnitUI, ParamList{Reception::kBuilding, selection});
  };
}
}  // namespace

// Returns true for unknown keys and purposes too: they keep the default framing of the table at
// size 12.
bool Reception::TryGetCameraPosition(int unitKey, int purpose, engine::Vector3& point, float& orthoSize,
                                     CallBack& finish) {
  const engine::Vector3 table = At(tableposition.get());
  point = table + kFrame;
  orthoSize = 12;
  CallBack extra;
  if (unitKey == kBuilding) {
    const engine::Vector3 overview =
        UIServices::Current().WorldID() == 1 ? engine::Vector3(-13, 20, 5.99f) : engine::Vector3(-7.9f, 20, 6.1f);
    if (purpose == -1 || purpose == 0 || purpose == 1) {
      point = overview;
      // Purpose -1 gives size 20, 0 gives 22 and 1 the closer 16; the point is the same for all
      // three.
      orthoSize = purpose == -1 ? 20 : purpose == 0 ? 22 : 16;
      if (purpose == 1) extra = Guide(table, kBuilding);
    } else {
      Log::Warn(std::string("Reception") + " 无此镜头参数--" + std::to_string(purpose));
    }
  } else if (unitKey == 1101 || unitKey == 1102) {
    if (purpose == 2) {
      // The first slot that has a node but is still hidden gets selected, while the pointer stays
      // at the table. With no hidden slot there is no guide.
      for (const BuildId& slot : builds)
        if (slot.build && !Shown(slot.build.get())) {
          extra = Guide(table, slot.unitId);
          break;
        }
    } else if (purpose == 3) {
      // An id of 0 or less means there is nothing to select, so the camera moves without a guide.
      const int dataId = BuildingLevelData::GetMaxLvDataIdInUnit(unitKey);
      if (dataId > 0) extra = Guide(table, dataId);
    }
  } else if (unitKey == 1103 || unitKey == 1104 || unitKey == 1105) {
    const engine::Transform* marker = unitKey == 1105 ? flowerPosion.get() : passengerFlowBillboard.get();
    const int dataId = unitKey == 1103 ? 11031 : unitKey == 1104 ? 11041 : 11051;
    if (purpose == 1) {
      // A hidden marker leaves both the camera and the pointer at the table, so the two still
      // agree.
      if (Shown(marker)) point = At(marker) + kFrame;
      extra = Guide(Shown(marker) ? At(marker) : table, dataId);
    } else if (purpose != 2 && purpose != 3) {
      // Other purposes frame the marker even while it is hidden; a missing one counts as the world
      // origin.
      point = At(marker) + kFrame;
    }
  }
  // Joins the guide to the callback the caller passed in rather than replacing it.
  finish = Combine(std::move(finish), std::move(extra));
  return true;
}

// A tip belongs to something still hidden, so a part already shown gives false. On false the
// position is left as it was.
bool Reception::TryGetTipPosition(int unitId, int dataId, engine::Vector3& position) const {
  if (unitId == 1101) {
    for (const BuildId& slot : builds)
      if (slot.unitId == dataId && slot.build && !Shown(slot.build.get())) {
        position = slot.build->position();
        return true;
      }
    return false;
  }
  if (unitId == 1103 || unitId == 1104 || unitId == 1105) {
    const engine::Transform* marker = unitId == 1105 ? flowerPosion.get() : passengerFlowBillboard.get();
    if (!marker || Shown(marker)) return false;
    position = marker->position();
    return true;
  }
  return false;
}

// Unlike the tip, this also answers for a part that is already shown, and it takes 1102 as well.
// On false the position is zero, not the caller's old value.
bool Reception::TryGetUpgradeFxPosition(int unitId, int dataId, engine::Vector3& position) {
  position = engine::Vector3(0);
  if (unitId == 1101 || unitId == 1102) {
    for (const BuildId& slot : builds)
      if (slot.unitId == dataId && slot.build) {
        position = slot.build->position();
        return true;
      }
    return false;
  }
  if (unitId == 1103 || unitId == 1104) {
    position = At(passengerFlowBillboard.get()) + 0.3f * engine::Vector3(-1, 0, 0);
    return true;
  }
  if (unitId == 1105) {
    position = At(flowerPosion.get());
    return true;
  }
  return false;
}

// The first slot stands for the whole reception; without one the reception's own position is used.
engine::Vector3 Reception::GetReceptionPosition() const {
  return builds.empty() || !builds.front().build ? At(transform()) : builds.front().build->position();
}
