#include "offers/AdsCtrl.h"

#include <algorithm>

#include "hub/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/PlayUI.h"

PlayUI* AdsCtrl::Hud() const {
  if (GameManager* hub = GameManager::Existing())
    if (PlayUI* hud = hub->playUI.get()) return hud;
  return gameObject()->GetComponentInParent<PlayUI>();
}

void AdsCtrl::InIt() {
  PlayUI* hud = Hud();
  if (engine::Transform* first = transform()->GetChild(0); first && hud) {
    engine::Transform* root = hud->transform();
    first->SetParent(root, true);
    first->SetSiblingIndex(std::min(1, root->childCount() - 1));
  }
  AdsIsEnable.clear();
}

void AdsCtrl::Update() {
  GameManager* hub = GameManager::Existing();
  if (!hub || hub->m_bIsNewbieGuide || IsShowMap) return;
  PlayUI* hud = Hud();
  if (!hud) return;
  IsShowMap = true;
  for (engine::GameObject* go : {hud->settingButton.get(), hud->mapButton.get(), hud->starProgressButton.get()})
    PlayUI::Activate(go, true);
  if (engine::Button* shop = hud->diamondShopBtn.get())
    if (engine::Transform* group = shop->transform()->parent()) group->gameObject()->SetActive(true);
}

void AdsCtrl::ResetAdsNumber() {
  for (auto& offer : adsSceneInteractions)
    if (AdsSceneInteraction* o = offer.get()) o->RefreshAdsNumber();
  for (auto& offer : adsEfficients)
    if (AdsEfficient* o = offer.get()) o->RefreshAdsNumber();
}
