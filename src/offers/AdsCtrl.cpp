#include "offers/AdsCtrl.h"

#include <algorithm>

#include "core/GameLinks.h"
#include "core/UIServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void AdsCtrl::InIt() {
  engine::Transform* root = UIServices::Current().HudRoot();
  if (engine::Transform* first = transform()->GetChild(0); first && root) {
    first->SetParent(root, true);
    first->SetSiblingIndex(std::min(1, root->childCount() - 1));
  }
  AdsIsEnable.clear();
}

void AdsCtrl::Update() {
  if (!UIServices::Current().HasHub() || GameLinks::IsNewbieGuide() || IsShowMap) return;
  if (!UIServices::Current().HudRoot()) return;
  IsShowMap = true;
  UIServices::Current().RevealTutorialButtons();
}

void AdsCtrl::ResetAdsNumber() {
  for (auto& offer : adsSceneInteractions)
    if (AdsSceneInteraction* o = offer.get()) o->RefreshAdsNumber();
  for (auto& offer : adsEfficients)
    if (AdsEfficient* o = offer.get()) o->RefreshAdsNumber();
}
