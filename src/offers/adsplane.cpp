/*
 * Moves the plane through a chain of timed straight-line legs. StartFly sets the first leg, and
 * Update slides the position from from_ to to_, starting the next leg with Begin when the time is
 * up. The chain stops at Landed, where Update does nothing until EndFly brings the player's answer
 * and starts the wait, climb and flight out. One shared set of leg fields serves the whole flight,
 * so only one leg runs at a time.
 */
#include "offers/adsplane.h"

#include <algorithm>

#include "core/EffectManager.h"
#include "core/UIServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "offers/AdsCtrl.h"
#include "offers/AdsSceneInteraction.h"

namespace {
engine::Transform* Marker(const char* name) {
  engine::Transform* registry = UIServices::Current().SceneRegistry();
  return registry ? registry->Find(std::string("Ads/PlanePos/") + name) : nullptr;
}
void Burst(const engine::Ref<engine::GameObject>& go) {
  engine::GameObject* g = go.get();
  if (!g) return;
  g->SetActive(true);
  if (auto* ps = g->GetComponent<engine::ParticleSystem>()) ps->Play();
}
// The controller's scene offer that a plane of `tag` carries.
AdsSceneInteraction* OfferOf(ADSTag tag) {
  // The numbers are the controller's offer slots: money 0, diamonds 1, coins 3. A tag that no
  // plane carries gives null, as does a missing controller, so callers must check.
  AdsCtrl* ctrl = AdsCtrl::FindLive();
  if (!ctrl) return nullptr;
  switch (tag) {
    case ADSTag::Ads_ASumOfMoney: return ctrl->SceneOffer(0);
    case ADSTag::Ads_ASumOfDiamonds: return ctrl->SceneOffer(1);
    case ADSTag::Ads_ASumOfCoin: return ctrl->SceneOffer(3);
    default: return nullptr;
  }
}
}  // namespace

void adsplane::Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}

void adsplane::Speed(float s) {
  if (engine::Animator* a = planeani.get()) a->SetSpeed(s);
}

// The leg starts wherever the transform is now, so legs join without a jump. A caller that
// repositions the plane must do so before calling this.
void adsplane::Begin(Leg leg, float seconds, const engine::Vector3& to) {
  leg_ = leg;
  legTime_ = 0;
  legLength_ = seconds;
  from_ = transform()->position();
  to_ = to;
}

void adsplane::StartFly(AdsSceneInteraction* offer) {
  StartTrans = Marker("Start");
  airportTrans = Marker("airport");
  EndTrans = Marker("end");
  // Missing markers only warn, because each later use checks its own marker. Without the airport,
  // for example, the plane spends the fly-in leg in place and then descends there.
  if (!StartTrans || !airportTrans || !EndTrans) engine::Log::Warn("adsplane: the scene lacks its plane markers");
  if (StartTrans) transform()->SetPosition(StartTrans->position());
  testcs = offer;
  nowdas1 = offer ? offer->Ads_tag : ADSTag::Ads_Double;
  endcomplete = false;
  Show(Effectfly, true);
  Show(EffectStop, false);
  // Only x and z come from the airport, so the approach stays level and Descend handles the
  // height. From (0, 12, 0) to an airport at (30, 0, 8) the target is (30, 12, 8).
  engine::Vector3 to = transform()->position();
  if (airportTrans) to.x = airportTrans->position().x, to.z = airportTrans->position().z;
  Begin(Leg::FlyIn, time, to);
}

void adsplane::Landed() {
  Speed(0);
  Show(Effectfly, false);
  Show(EffectStop, true);
  const char* tag = nowdas1 == ADSTag::Ads_ASumOfMoney      ? "Planem"
                    : nowdas1 == ADSTag::Ads_ASumOfDiamonds ? "Planed"
                    : nowdas1 == ADSTag::Ads_ASumOfCoin     ? "Planec"
                                                            : nullptr;
  // Set before the early return, so that even a plane without a tagged offer can be sent off by
  // EndFly.
  leg_ = Leg::Landed;
  if (!tag) return;
  if (auto* collider = gameObject()->GetComponentInChildren<engine::Collider>(true)) collider->gameObject()->SetTag(tag);
  if (AdsSceneInteraction* offer = testcs.get()) offer->BtnShow();
}

void adsplane::EndFly(bool taken) {
  if (leg_ != Leg::Landed) return;  // only a landed plane leaves, and only once
  Speed(1);
  Show(Effectfly, true);
  Show(EffectStop, false);
  if (auto* collider = gameObject()->GetComponentInChildren<engine::Collider>(true)) collider->gameObject()->SetTag("Untagged");
  float wait = 0;
  engine::Ref<adsplane> self(this);
  if (taken) {
    // Holds the plane for a second, so the effect due after 0.3 seconds runs before the climb. A
    // declined offer keeps 0 and climbs at once.
    wait = 1;
    if (nowdas1 == ADSTag::Ads_ASumOfMoney) {
      Burst(Effectmoney);
      Invoke("moneyEffect", 0.3f, [self] { if (self) self->moneyEffect(); });
    } else if (nowdas1 == ADSTag::Ads_ASumOfDiamonds) {
      Burst(Effectcoins);
      Invoke("DiamondsEffect", 0.3f, [self] { if (self) self->DiamondsEffect(); });
    }
  } else if (EffectManager* fx = EffectManager::Instance(); fx && emjioTrans) {
    const engine::Vector3 forward = UIServices::Current().CameraForward().value_or(engine::Vector3(0, 0, 1));
    fx->GetAngryExp(emjioTrans.get(), emjioTrans->position() + engine::Vector3(0, 3, 0),
                    engine::Euler(-forward));
  }
  if (AdsSceneInteraction* offer = OfferOf(nowdas1)) offer->StartEnable();
  // The target is the plane's own position, which makes this leg a plain timer.
  Begin(Leg::Wait, wait, transform()->position());
}

void adsplane::moneyEffect() {
  if (EffectManager* fx = EffectManager::Instance()) fx->AdsmoneyShow();
}

void adsplane::DiamondsEffect() {
  if (EffectManager* fx = EffectManager::Instance()) fx->AdsDiamonesShow();
}

void adsplane::Update() {
  if (leg_ == Leg::Idle || leg_ == Leg::Landed) return;
  if (leg_ == Leg::Gone) {
    // One frame after arriving: the made plane object goes.
    engine::Destroy(madeObject ? madeObject.get() : gameObject());
    leg_ = Leg::Idle;
    return;
  }
  legTime_ += engine::Time::deltaTime();
  // After 1.25 of 5 seconds t is 0.25. The cap at 1 lands a long frame exactly on the target, and
  // a zero-length leg finishes at once instead of dividing by zero.
  const float t = legLength_ > 0 ? std::min(1.0f, legTime_ / legLength_) : 1.0f;
  transform()->SetPosition(from_ + (to_ - from_) * t);
  if (t < 1) return;
  switch (leg_) {
    case Leg::FlyIn: {
      Speed(1);
      engine::Vector3 down = transform()->position();
      down.y = 0;
      Begin(Leg::Descend, 1, down);
      break;
    }
    case Leg::Descend: Landed(); break;
    case Leg::Wait: {
      engine::Vector3 up = transform()->position();
      up.y = 5;
      Begin(Leg::Climb, 1, up);
      break;
    }
    case Leg::Climb:
      Speed(2);
      if (AdsCtrl* ctrl = AdsCtrl::FindLive()) ctrl->Leave();
      // Without an end marker the plane stays put for endtime seconds and then finishes as usual.
      Begin(Leg::FlyOut, endtime, EndTrans ? EndTrans->position() : transform()->position());
      break;
    case Leg::FlyOut:
      endcomplete = true;
      if (StartTrans) transform()->SetPosition(StartTrans->position());
      leg_ = Leg::Gone;
      break;
    default: break;
  }
}
