/*
 * Keeps two separate facts for each building: whether its marker may show, and which tint it last
 * got. Awake subscribes to the two events and fills the id-to-marker map; after that HandleEvent
 * tints on a status event and reveals the markers on the tutorial event. A marker is active only
 * while shown_ is set and propActive_ holds no false for its id. ShowMarkers and SetPropActive
 * both apply this rule, so they may be called in either order.
 */
#include "upgrades/ListenerBuildingStatus.h"

#include <any>
#include <string>

#include "core/GameEventKey.h"
#include "core/GameLinks.h"
#include "core/LogicNodeMgr.h"
#include "core/Log.h"
#include "core/UIServices.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/graphics/Model.h"

void ListenerBuildingStatus::Awake() {
  LogicNodeMgr* bus = LogicNodeMgr::Instance();
  bus->AttachListener(GameEventKey::BuildingStatus, this);
  bus->AttachListener(GameEventKey::NewbieGuideFinish, this);
  attached_ = true;
  // Twelve or more wired renderers map every building; with fewer, at most the first seven are
  // mapped. Nine entries thus give seven markers and none for the wing.
  const size_t base = 7, all = std::size(kOrder);
  const size_t count = aimTipRenderers.size() >= all ? all : std::min(aimTipRenderers.size(), base);
  for (size_t i = 0; i < count; ++i) buildingIDAimDic[kOrder[i]] = aimTipRenderers[i];
  // Recorded before ShowMarkers runs below, which would otherwise switch on the markers of a wing
  // that is still locked.
  if (count == all && !GameLinks::IsCrematoriumUnlocked())
    for (int id : kWing) propActive_[id] = false;
  // The markers wait for the tutorial's end; a player who finished it in an earlier run sees them
  // at once. The markers themselves are hidden rather than this object, which may hold the site.
  const int world = UIServices::Current().WorldID();
  ShowMarkers(engine::PlayerPrefs::GetInt("NewbieGuide" + std::to_string(world), 0) == 1);
}

void ListenerBuildingStatus::OnDestroy() {
  if (attached_ && LogicNodeMgr::IsInitialized()) {
    LogicNodeMgr::Instance()->DetachListener(GameEventKey::BuildingStatus, this);
    LogicNodeMgr::Instance()->DetachListener(GameEventKey::NewbieGuideFinish, this);
  }
  attached_ = false;
}

void ListenerBuildingStatus::ShowMarkers(bool show) {
  shown_ = show;
  for (const auto& [id, marker] : buildingIDAimDic) {
    auto hidden = propActive_.find(id);
    if (engine::GameObject* m = marker.get()) m->SetActive(show && (hidden == propActive_.end() || hidden->second));
  }
}

void ListenerBuildingStatus::SetPropActive(int buildingId, bool show) {
  // Stored even while the tutorial hides the markers, so that the later ShowMarkers(true) honours
  // it.
  propActive_[buildingId] = show;
  auto it = buildingIDAimDic.find(buildingId);
  if (it == buildingIDAimDic.end()) return;
  if (engine::GameObject* m = it->second.get()) m->SetActive(show && shown_);
}

void ListenerBuildingStatus::SetCrematoriumProp(bool show) {
  for (int id : kWing) SetPropActive(id, show);
}

void ListenerBuildingStatus::Tint(engine::GameObject* marker, bool canBuy) {
  const engine::Color& look = canBuy ? canUpgradeMaterial : notUpgradeMaterial;
  for (auto* r : marker->GetComponentsInChildren<engine::ModelRenderer>(true)) r->tint = look;
  for (auto* r : marker->GetComponentsInChildren<engine::PrimitiveRenderer>(true)) r->color = look;
}

bool ListenerBuildingStatus::HandleEvent(uint32_t key, const ParamList* paramList) {
  if (key == GameEventKey::NewbieGuideFinish) {
    ShowMarkers(true);
    return true;
  }
  if (key != GameEventKey::BuildingStatus || !paramList || paramList->size() < 2) return false;
  // The pointer form of any_cast yields null on a wrong type instead of throwing, so an event with
  // other contents is refused.
  const int* building = std::any_cast<int>(&(*paramList)[0]);
  const bool* canBuy = std::any_cast<bool>(&(*paramList)[1]);
  if (!building || !canBuy) return false;
  buildingStatus[*building] = *canBuy;
  auto it = buildingIDAimDic.find(*building);
  if (it != buildingIDAimDic.end()) {
    if (engine::GameObject* m = it->second.get()) Tint(m, *canBuy);
  } else if (!buildingIDAimDic.empty()) {
    // An empty map means that no markers were wired at all, which is not reported.
    Log::Error("ListenerBuildingStatus: no marker for building {}", *building);
  }
  return true;
}
