#pragma once
// The airplane that carries a plane offer (money, diamonds or coins) into the scene: it flies in
// from the start marker, lands at the airport marker and becomes tappable; once the player took
// or declined the offer it climbs away to the end marker and is destroyed. Stepped each frame.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "offers/ADSTag.h"

class AdsSceneInteraction;

class adsplane : public engine::Behaviour {
 public:
  // The flight's legs, in order.
  enum class Leg { Idle, FlyIn, Descend, Landed, Wait, Climb, FlyOut, Gone };

  engine::Ref<engine::Transform> airportTrans, EndTrans, StartTrans;  // looked up at StartFly
  engine::Ref<engine::Animator> planeani;
  engine::Ref<engine::GameObject> Effectfly, EffectStop, Effectmoney, Effectcoins;
  engine::Ref<engine::Transform> emjioTrans;  // the angry emoji's anchor
  bool endcomplete = true;
  float time = 5;       // seconds to the landing spot
  float endtime = 7.5f; // seconds of the departure flight
  ADSTag nowdas1 = ADSTag::Ads_Double;  // no plane offer
  engine::Ref<AdsSceneInteraction> testcs;
  engine::Ref<engine::GameObject> madeObject;  // the copy of the template this plane sits in

  void StartFly(AdsSceneInteraction* offer);
  void EndFly(bool taken);
  void moneyEffect();
  void DiamondsEffect();
  bool EndFlyComplete() const { return endcomplete; }
  void EndComplete() { endcomplete = true; }
  void EndFlyNotComplete() { endcomplete = false; }
  Leg leg() const { return leg_; }

  void Update() override;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(adsplane, planeani),    SW_FIELD(adsplane, Effectfly),
                      SW_FIELD(adsplane, EffectStop),  SW_FIELD(adsplane, Effectmoney),
                      SW_FIELD(adsplane, Effectcoins), SW_FIELD(adsplane, emjioTrans),
                      SW_FIELD(adsplane, time),        SW_FIELD(adsplane, endtime)};
  }

 private:
  void Begin(Leg leg, float seconds, const engine::Vector3& to);
  void Landed();
  void Speed(float s);
  static void Show(const engine::Ref<engine::GameObject>& go, bool on);

  Leg leg_ = Leg::Idle;
  float legTime_ = 0, legLength_ = 0;
  engine::Vector3 from_{0, 0, 0}, to_{0, 0, 0};
};
