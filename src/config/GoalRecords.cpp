/*
 * Finishes repair records once read: rebuilds the point maps and parses the limit name.
 */
#include "config/GoalRecords.h"

#include "core/Log.h"

void RepairTable::OnAfterRead() {
  idRepairPointDic.clear();
  // Emptied first, or a second run would append each point again.
  typeRepairPointDic.clear();
  for (RepairPointData& p : repairPoints) {
    idRepairPointDic[p.id] = &p;
    typeRepairPointDic[p.buildingId].push_back(&p);
  }
}

void RepairEvent::OnAfterRead() {
  if (limitType.empty()) return;
  if (auto t = ParseRepairLimitType(limitType)) {
    m_limitType = *t;
    return;
  }
  Log::Error("RepairEvent {}: limitType \"{}\" is not a requirement kind", id, limitType);
}
