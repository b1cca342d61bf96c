#pragma once
// Sends an event of a facility's camera guide or count on the scene's bus, at once or queued;
// nothing while the scene has no bus (a facility on its own in a test).
#include <cstdint>
#include <utility>

#include "core/LogicNodeMgr.h"

inline void BusSend(uint32_t key, ParamList params, bool now) {
  if (!LogicNodeMgr::IsInitialized()) return;
  if (now)
    LogicNodeMgr::Instance()->SendEventNow(key, std::move(params));
  else
    LogicNodeMgr::Instance()->SendEvent(key, std::move(params));
}
