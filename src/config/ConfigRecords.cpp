#include "config/ConfigRecords.h"

#include <algorithm>

#include "core/Log.h"
#include "core/NumberCast.h"

void TipMsg::OnAfterRead() {
  if (iconType.empty()) return;
  if (auto t = ParseResourcesType(iconType)) {
    resourcesType = *t;
    return;
  }
  // A name that is no kind: the tip shows without an icon.
  Log::Warn("TipMsg: iconType \"{}\" is not a resource kind", iconType);
  resourcesType = ResourcesType::None;
}

void UnitModle::OnAfterRead() {
  // Units that come in several numbered instances show their instance number.
  IsSingle = !(unitID == 1101 || unitID == 1102 || unitID == 1001 || unitID == 1301);
}

void UpgradeUnlockCountTable::Init() {
  if (isInit) return;
  isInit = true;
  // A row of level L counts what the rows at positions 1 .. L-1 add; position 0 never counts.
  const int size = static_cast<int>(unlockCountTableMsgs.size());
  for (UnlockCountTableMsg& row : unlockCountTableMsgs) {
    long long sum = 0;
    const long long last = std::min<long long>(row.level - 1LL, size - 1);
    for (int p = 1; p <= last; ++p) sum += unlockCountTableMsgs[static_cast<size_t>(p)].count;
    row.curLevelCount = ClampToInt(sum);
  }
}
