/*
 * Ticks the offers and runs a first-come queue for the stage. Offers enter through GoInLine,
 * Update starts the head through ListOneShow, and the head stays in the queue while it is on
 * stage. Leave then removes it and reopens the stage. IsStartTest and ADS_state together gate the
 * next start, so an ending that skips Leave would stall the queue.
 */
#include "offers/AdsCtrl.h"

#include <algorithm>

#include "core/GameLinks.h"
#include "core/UIServices.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"

void AdsCtrl::InIt() {
  engine::Transform* root = UIServices::Current().HudRoot();
  if (engine::Transform* first = transform()->GetChild(0); first && root) {
    // Reparenting comes first so that childCount includes the moved child: alone under the HUD it
    // gets index min(1, 0) = 0.
    first->SetParent(root, true);
    first->SetSiblingIndex(std::min(1, root->childCount() - 1));
  }
  AdsIsEnable.clear();
  for (auto& offer : adsEfficients)
    if (AdsEfficient* o = offer.get()) o->Init();
  for (auto& offer : adsSceneInteractions)
    if (AdsSceneInteraction* o = offer.get()) o->Init();
  if (AdsDouble* x2 = adsDouble.get()) x2->Init();
}

AdsSceneInteraction* AdsCtrl::SceneOffer(size_t index) const {
  return index < adsSceneInteractions.size() ? adsSceneInteractions[index].get() : nullptr;
}

void AdsCtrl::Update() {
  const float dt = engine::Time::deltaTime();
  if (vipBtnProgressComplete) {
    for (auto& offer : adsSceneInteractions)
      if (AdsSceneInteraction* o = offer.get()) o->AdsUpdate(dt);
    for (auto& offer : adsEfficients)
      if (AdsEfficient* o = offer.get()) o->AdsUpdate(dt);
  }
  if (X2BtnProgressComplete)
    if (AdsDouble* x2 = adsDouble.get()) {
      x2->ShowBtn();
      x2->AdsUpdate(dt);
    }
  if (!IsShowMap && UIServices::Current().HasHub() && !GameLinks::IsNewbieGuide() && UIServices::Current().HudRoot()) {
    // Latched so that the buttons are revealed once, not every frame.
    IsShowMap = true;
    UIServices::Current().RevealTutorialButtons();
  }
  // Destroyed offers are dropped first, because front() is dereferenced below without a null
  // check.
  std::erase_if(AdsIsEnable, [](const engine::Ref<AdsSceneInteraction>& o) { return !o; });
  if (!IsStartTest || ADS_state != ADSState::OFF || AdsIsEnable.empty()) return;
  // A VIP at the head waits for the VIP being served, and holds back everything behind it.
  if (AdsIsEnable.front()->Ads_tag != ADSTag::Ads_VIP || IsVIPEndOfProcess) {
    ListOneShow();
    // Cleared only when a head was started; a VIP held back leaves it true, so the test repeats
    // next frame.
    IsStartTest = false;
  }
}

// For a VIP, graves in use and VIPs already queued are counted together, and one being served
// takes a further place. With 8 graves, a count of 7 is accepted when nobody is being served and
// refused otherwise; a count of 8 is always refused.
void AdsCtrl::GoInLine(AdsSceneInteraction* offer) {
  if (!offer) return;
  if (offer->Ads_tag == ADSTag::Ads_VIP) {
    int count = GameLinks::VipGraveCount();
    for (auto& queued : AdsIsEnable)
      if (queued && queued->Ads_tag == ADSTag::Ads_VIP) ++count;
    const bool serving = engine::PlayerPrefs::GetInt("vip_goin" + std::to_string(UIServices::Current().WorldID()), 0) == 1;
    if (count > kVipGraves - 1 || (count == kVipGraves - 1 && serving)) return;
  }
  AdsIsEnable.emplace_back(offer);
}

void AdsCtrl::ListOneShow() {
  if (AdsIsEnable.empty()) return;
  if (AdsSceneInteraction* head = AdsIsEnable.front().get()) head->ListOneTrue(head);
}

void AdsCtrl::ListOneReMove() {
  if (AdsIsEnable.empty()) return;
  // A restored VIP leaving is not the queued VIP offer ending.
  if (AdsIsEnable.front() && AdsIsEnable.front()->Ads_tag == ADSTag::Ads_VIP && IsVIPPrevious) return;
  AdsIsEnable.erase(AdsIsEnable.begin());
}

// The order of the resets does not matter within the call, since Update reads them on a later
// pass; the queue may already be empty here.
void AdsCtrl::Leave() {
  if (!AdsIsEnable.empty()) ListOneReMove();
  IsStartTest = true;
  ADS_state = ADSState::OFF;
}

void AdsCtrl::ResetAdsNumber() {
  for (auto& offer : adsSceneInteractions)
    if (AdsSceneInteraction* o = offer.get()) o->RefreshAdsNumber();
  for (auto& offer : adsEfficients)
    if (AdsEfficient* o = offer.get()) o->RefreshAdsNumber();
}
