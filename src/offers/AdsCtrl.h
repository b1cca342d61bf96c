#pragma once
// The offer controller of the HUD. It owns the offers (boosts, scene offers, the x2 offer), ticks
// them each frame once the missions that unlock them are rewarded, keeps the stage queue so that
// only one scene offer (a plane or the VIP hearse) is on stage at a time, carries the boost flags
// the economy reads, resets the offers' daily counts at the day change, and reveals the HUD's late
// buttons once the tutorial is over.
#include <string>
#include <vector>

#include "core/Listed.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "offers/ADSTag.h"
#include "offers/AdsDouble.h"
#include "offers/AdsEfficient.h"
#include "offers/AdsSceneInteraction.h"

class AdsCtrl : public engine::Behaviour, public Listed<AdsCtrl> {
 public:
  // VIP graves of the cemetery; a VIP offer beyond them is not queued.
  static constexpr int kVipGraves = 8;

  ADSState ADS_state = ADSState::OFF;
  bool IsADSDouble = false;       // the income x2 boost runs
  bool IsADSFlows = false;        // the more-customers boost runs
  bool IsADSReduceCosts = false;  // the cost-cut boost runs
  bool X2BtnProgressComplete = false;   // the x2 offer is unlocked
  bool vipBtnProgressComplete = false;  // the scene and boost offers are unlocked
  std::string star_on = "UI/star_on";   // the HUD's star bar takes its sprites from here
  std::string star_off = "UI/star_off";
  engine::Ref<engine::GameObject> planeperfab;  // the offer plane's template
  std::vector<engine::Ref<AdsEfficient>> adsEfficients;
  // 0, 1 and 3: the plane offers of money, diamonds and coins; 2: the VIP hearse.
  std::vector<engine::Ref<AdsSceneInteraction>> adsSceneInteractions;
  engine::Ref<AdsDouble> adsDouble;
  bool IsStartTest = true;         // the queue may put its head on stage
  bool IsVIPEndOfProcess = true;   // no accepted VIP is still being served
  bool IsVIPPrevious = false;      // the VIP on the road came back with the saved game
  // Scene offers whose cooldown has run out, head first.
  std::vector<engine::Ref<AdsSceneInteraction>> AdsIsEnable;

  // When the play screen starts: the first child goes under the HUD at index 1, the queue
  // empties and every offer initialises (boosts, scene offers, then the x2 offer).
  void InIt();
  // A scene offer whose cooldown ran out joins the queue, unless the VIP graves refuse it.
  void GoInLine(AdsSceneInteraction* offer);
  void ListOneShow();
  void ListOneReMove();
  // The scene offer on stage has ended; the next one may start.
  void Leave();
  void ADSStateON() { ADS_state = ADSState::ON; }
  // The day change: every offer's count of uses today goes back to 0.
  void ResetAdsNumber();
  // Whether the late HUD buttons have been revealed in this scene.
  bool isShowMap() const { return IsShowMap; }
  // The scene offer of a stage index, or null.
  AdsSceneInteraction* SceneOffer(size_t index) const;

  void Update() override;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(AdsCtrl, star_on), SW_FIELD(AdsCtrl, star_off), SW_FIELD(AdsCtrl, planeperfab),
                      SW_FIELD(AdsCtrl, adsEfficients), SW_FIELD(AdsCtrl, adsSceneInteractions),
                      SW_FIELD(AdsCtrl, adsDouble)};
  }

 private:
  bool IsShowMap = false;
};
