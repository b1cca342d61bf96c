#pragma once
// The first world's scene with its offers as authored: helpers that open the offers' gates, make
// an offer fall due, run game time and press the offers' buttons.
#include <string>

#include "../hub/HubFixture.h"

#include "config/G.h"
#include "config/GameData.h"
#include "core/GameLinks.h"
#include "hud/PlayUI.h"
#include "offers/AdsCtrl.h"
#include "offers/VipRoadLinks.h"

class OffersFixture : public HubFixture {
 protected:
  ~OffersFixture() override {
    GameLinks::Reset();
    VipRoadLinks::Reset();
  }
  PlayUI& Hud() { return *Hub()->playUI.get(); }
  AdsCtrl& Ads() { return *Hud().adsCtrl.get(); }
  const MissionUnlockSetting& Unlocks() { return G::dc.gd->missionUnlockSetting; }
  void OpenSceneOffers() { Hud().MissionCompletUpdataUI(Unlocks().vipButtonProgressMissionId); }
  void OpenDouble() { Hud().MissionCompletUpdataUI(Unlocks().showX2ButtonProgressMissionId); }
  void Run(double seconds) { Step(static_cast<int>(seconds / kStep + 0.5)); }
  // Runs until `done` holds or `seconds` of game time have gone; whether it held.
  template <class F>
  bool RunUntil(F done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  // The offer's cooldown runs out in the next frame.
  static void Due(AdsItems& offer) {
    offer.IsEnable = true;
    offer.timer = offer.restime - 0.001f;
  }
  static void Press(const engine::Ref<engine::Button>& b) {
    ASSERT_TRUE(b) << "no button";
    b->onClick.Invoke();
  }
  int Money() { return Hub()->GetCurResources(ResourcesType::Money); }
  int Diamonds() { return Hub()->GetCurResources(ResourcesType::Diamond); }
};
