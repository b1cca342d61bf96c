#pragma once
// The building markers that show whether something can be bought. So far they only keep what
// each building's event 122 reported; the markers' looks arrive with the upgrade panel.
#include <cstdint>
#include <map>

#include "core/IEventListener.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class ListenerBuildingStatus : public engine::Behaviour, public IEventListener {
 public:
  // Building id -> something can be bought or levelled there, as last reported.
  std::map<int, bool> buildingStatus;

  // 122 [int building id, bool something can be bought].
  bool HandleEvent(uint32_t key, const ParamList* paramList) override;
  int GetListenerPriority(uint32_t /*eventKey*/) override { return 0; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool attached_ = false;
};
