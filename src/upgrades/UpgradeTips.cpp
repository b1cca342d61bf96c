/*
 * Sorts the scene's anchors by building once, in Start, then answers show and hide calls from
 * those tables. Pointers are scene objects switched on and off in place, while effects are copies
 * drawn from a pool under FX_POOL_NAME. Before Start has run the tables are empty, so the calls do
 * nothing.
 */
#include "upgrades/UpgradeTips.h"

#include "core/ObjectPoolManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"

void UpgradeTips::Start() {
  // Leaving here keeps ready_ false, the effect table empty and the pool uncreated, even when
  // upgradeFxItems has entries.
  if (upgradeTipItems.empty()) return;
  for (const engine::Ref<UpgradeTipItem>& ref : upgradeTipItems) {
    UpgradeTipItem* tip = ref.get();
    if (!tip) continue;
    tip->gameObject()->SetActive(false);
    buildingTipDic[tip->buildingType].push_back(ref);
  }
  for (const engine::Ref<UpgradeTipItem>& ref : upgradeFxItems) {
    UpgradeTipItem* fx = ref.get();
    if (!fx) continue;
    fx->gameObject()->SetActive(false);
    buildingUpgradeFxDic[fx->buildingType].push_back(ref);
    // Turn and scale are stored per unit, so with two anchors for one unit the last one's values
    // count.
    fxRotatesDic[fx->buildingType][fx->focusOnUnitId] = fx->transform()->eulerAngles();
    fxScaleDic[fx->buildingType][fx->focusOnUnitId] = fx->transform()->localScale();
  }
  ready_ = true;
  UpgradeTipItem* first = upgradeFxItems.empty() ? nullptr : upgradeFxItems.front().get();
  if (!first) return;
  auto pool = ObjectPoolManager::instance().CreateObjectPool(FX_POOL_NAME);
  if (!pool) return;
  pool->ResetMaxCount(kFxPoolMax);
  engine::Ref<engine::GameObject> model(first->gameObject());
  // The factory holds a Ref and reads it again at each call, giving null once the template is
  // gone.
  pool->SetPrefab([model](engine::Transform* parent) -> engine::GameObject* {
    engine::GameObject* m = model.get();
    return m ? engine::Instantiate(m, parent) : nullptr;
  });
}

void UpgradeTips::ShowNextUpgradeTip(BuildingType building, int unitId, const engine::Vector3& position) {
  if (!ready_) return;
  auto it = buildingTipDic.find(building);
  if (it == buildingTipDic.end()) return;
  for (const engine::Ref<UpgradeTipItem>& ref : it->second) {
    UpgradeTipItem* tip = ref.get();
    if (!tip || tip->focusOnUnitId != unitId) continue;
    // Moved before it is activated, so it does not appear at its previous spot. Other pointers of
    // the building stay as they are until HideNextUpgradeTip.
    tip->transform()->SetPosition(position);
    tip->gameObject()->SetActive(true);
    return;
  }
}

void UpgradeTips::HideNextUpgradeTip(BuildingType building) {
  auto it = buildingTipDic.find(building);
  if (it == buildingTipDic.end()) return;
  for (const engine::Ref<UpgradeTipItem>& ref : it->second)
    if (UpgradeTipItem* tip = ref.get()) tip->gameObject()->SetActive(false);
}

void UpgradeTips::ShowUpgradeFx(BuildingType building, int unitId, const engine::Vector3& position) {
  auto it = buildingUpgradeFxDic.find(building);
  if (it == buildingUpgradeFxDic.end()) return;
  for (const engine::Ref<UpgradeTipItem>& ref : it->second) {
    UpgradeTipItem* fx = ref.get();
    if (!fx || fx->focusOnUnitId != unitId) continue;
    const engine::Vector3 turn = fxRotatesDic[building][unitId];
    engine::GameObject* shown =
        ObjectPoolManager::instance().GetGameObject(FX_POOL_NAME, position, turn, kFxLifetime);
    // Pooled objects are shared by all units, so the scale is set again at each use.
    if (shown) shown->transform()->SetLocalScale(fxScaleDic[building][unitId]);
    return;
  }
}
