#pragma once
// The building markers that show whether something can be bought: one scene marker per building,
// tinted by what each building's event 122 last reported. They appear when the tutorial ends, or
// at once for a player who finished it in an earlier run; the crematorium wing's five show only
// once the wing is open.
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "core/IEventListener.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

class ListenerBuildingStatus : public engine::Behaviour, public IEventListener {
 public:
  // The engine has no materials: the two looks are tints of the marker's renderer.
  engine::Color canUpgradeMaterial{0.35f, 0.8f, 0.4f, 1};
  engine::Color notUpgradeMaterial{0.6f, 0.6f, 0.6f, 1};
  // Hall, morgue, parking, church, cemetery, lounge, vault, then the wing's five.
  std::vector<engine::Ref<engine::GameObject>> aimTipRenderers;
  std::map<int, engine::Ref<engine::GameObject>> buildingIDAimDic;
  // Building id -> something can be bought or levelled there, as last reported.
  std::map<int, bool> buildingStatus;

  static constexpr int kOrder[] = {11, 13, 10, 12, 14, 15, 16, 17, 18, 19, 20, 21};
  static constexpr int kWing[] = {17, 18, 19, 20, 21};

  // 122 [int building id, bool something can be bought]; 114 the tutorial ended.
  bool HandleEvent(uint32_t key, const ParamList* paramList) override;
  int GetListenerPriority(uint32_t /*eventKey*/) override { return 0; }

  void SetCrematoriumProp(bool show);
  void SetPropActive(int buildingId, bool show);
  // The markers are showing (after the tutorial).
  bool MarkersShown() const { return shown_; }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ListenerBuildingStatus, canUpgradeMaterial),
                      SW_FIELD(ListenerBuildingStatus, notUpgradeMaterial),
                      SW_FIELD(ListenerBuildingStatus, aimTipRenderers)};
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Every marker not hidden on its own shows or hides with the tutorial.
  void ShowMarkers(bool show);
  void Tint(engine::GameObject* marker, bool canBuy);

  bool attached_ = false;
  bool shown_ = false;
  std::map<int, bool> propActive_;  // a marker hidden on its own (the locked wing)
};
