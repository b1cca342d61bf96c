#pragma once
// The chests. Declared with the call the game hub's rewards make; opening arrives with the
// chests.
#include "core/CallBack.h"
#include "config/ConfigEnums.h"
#include "core/Singleton.h"

class ChestCtrl : public Singleton<ChestCtrl> {
 public:
  // Not built yet: no chest is opened.
  void OpenChests(ChestType /*type*/, int /*count*/, CallBack /*completion*/) {}
};
