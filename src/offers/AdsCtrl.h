#pragma once
// The offer controller of the HUD: carries the boost flags the economy reads, the gates that the
// HUD opens when their missions are rewarded, and reveals the HUD's late buttons once the
// tutorial is over. The offers themselves arrive with the offers' subsystem.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "offers/ADSTag.h"
#include "offers/AdsEfficient.h"
#include "offers/AdsSceneInteraction.h"


class AdsCtrl : public engine::Behaviour {
 public:
  ADSState ADS_state = ADSState::OFF;
  bool IsADSDouble = false;       // the income x2 boost runs
  bool IsADSFlows = false;        // the more-customers boost runs
  bool IsADSReduceCosts = false;  // the cost-cut boost runs
  bool X2BtnProgressComplete = false;   // the x2 offer is unlocked
  bool vipBtnProgressComplete = false;  // the scene and boost offers are unlocked
  std::string star_on = "UI/star_on";   // the HUD's star bar takes its sprites from here
  std::string star_off = "UI/star_off";
  std::vector<engine::Ref<AdsEfficient>> adsEfficients;
  // 0, 1 and 3: the plane offers of money, diamonds and coins; 2: the VIP hearse.
  std::vector<engine::Ref<AdsSceneInteraction>> adsSceneInteractions;
  bool IsStartTest = true;         // the queue may put its head on stage
  bool IsVIPEndOfProcess = true;   // no accepted VIP is still being served
  bool IsVIPPrevious = false;      // the VIP on the road came back with the saved game
  // Scene offers whose cooldown has run out, head first.
  std::vector<engine::Ref<AdsSceneInteraction>> AdsIsEnable;

  // When the play screen starts: the first child goes under the HUD at index 1 and the queue
  // empties.
  void InIt();
  // The day change: every offer's count of uses today goes back to 0.
  void ResetAdsNumber();
  // Whether the late HUD buttons have been revealed in this scene.
  bool isShowMap() const { return IsShowMap; }

  void Update() override;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(AdsCtrl, star_on), SW_FIELD(AdsCtrl, star_off), SW_FIELD(AdsCtrl, adsEfficients),
                      SW_FIELD(AdsCtrl, adsSceneInteractions)};
  }

 private:
  bool IsShowMap = false;
};
