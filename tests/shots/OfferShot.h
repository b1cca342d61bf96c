#pragma once
// The site's offers for a picture, and one called in: the mission that opens the offers counted done
// and the offer's cooldown run out, so it comes in the next frame.
#include "config/G.h"
#include "config/GameData.h"
#include "hub/GameManager.h"
#include "hud/PlayUI.h"
#include "offers/AdsCtrl.h"
#include "offers/AdsSceneInteraction.h"

namespace shots {

// The running hub, its HUD and the HUD's offers; `ads` only once its offers are made.
struct SiteOffers {
  GameManager* hub = nullptr;
  PlayUI* hud = nullptr;
  AdsCtrl* ads = nullptr;
};
inline SiteOffers OffersOfTheSite() {
  SiteOffers s;
  s.hub = GameManager::Existing();
  s.hud = s.hub ? s.hub->playUI.get() : nullptr;
  AdsCtrl* ads = s.hud ? s.hud->adsCtrl.get() : nullptr;
  if (ads && !ads->adsSceneInteractions.empty()) s.ads = ads;
  return s;
}

inline void CallOfferNow(PlayUI& hud, AdsSceneInteraction& offer) {
  hud.MissionCompletUpdataUI(G::dc.gd->missionUnlockSetting.vipButtonProgressMissionId);
  offer.IsEnable = true;
  offer.timer = offer.restime - 0.001f;
}

}  // namespace shots
