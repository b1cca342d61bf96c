/*
 * Drives the timed boosts, with a cooldown before the offer appears and an effect that runs once
 * it is taken. LoadData restores a running effect, AdsUpdate counts it down and saves the
 * remainder each frame, and StartAds begins a new one from the reward callback. The tag selects
 * the popup's texts and the extra work for the speed boost, which also changes the service speed.
 */
#include "offers/AdsEfficient.h"

#include "config/G.h"
#include "config/GameData.h"
#include "core/UIServices.h"
#include "engine/data/PlayerPrefs.h"

namespace {
// Takes a pointer to member so one null check serves any ratio; without game data it gives 0,
// which AdsUpdate turns into normal speed.
float Ratio(float ADSRatioMsg::*field) {
  const GameData* gd = G::dc.gd.get();
  return gd ? gd->Adsratiomsg.*field : 0.0f;
}
}  // namespace

void AdsEfficient::Init() {
  AdsItems::Init();
  // Must be set before LoadData, which uses it to choose the first cooldown and then clears it.
  FirstLogin = true;
  LoadData(DataId);
  if (engine::Button* x = XreturnBtn.get(); x && !xWired_) {
    xWired_ = true;
    engine::Ref<AdsEfficient> self(this);
    x->onClick.AddListener([self] { if (self) self->PanelClose(); });
  }
}

void AdsEfficient::LoadData(int dataId) {
  AdsItems::LoadData(dataId);
  const float left = engine::PlayerPrefs::GetFloat(RecordKey(), 0);
  if (left > 0) {
    effecttimer = left;
    IsEffective = true;
    // A restored speed boost has to hurry the staff again here, because AdsUpdate sets only the
    // service speed while the boost runs.
    if (Ads_tag == ADSTag::Ads_SpeedFast) UIServices::Current().StaffHurried(true);
  }
  IsEnable = true;
  LoadCooldown();
  if (FirstLogin && timer == 0) {
    restime = firstResurrectionTime;
    FirstLogin = false;
  }
}

void AdsEfficient::AdsUpdate(float dt) {
  ProgressFillAmount();
  if (CountCooldown(dt)) BtnShow();
  if (!IsEffective) return;
  UIServices& hub = UIServices::Current();
  effecttimer -= dt;
  EffectCountDown(effecttimer);
  EffectState(true);
  // The ratio is the gain over normal speed: 0.5 gives a speed of 1.5. It is applied again every
  // frame until the end sets it back to 1.
  if (Ads_tag == ADSTag::Ads_SpeedFast) hub.SetServiceSpeed(Ratio(&ADSRatioMsg::Speedsatio) + 1);
  engine::PlayerPrefs::SetFloat(RecordKey(), effecttimer);
  if (effecttimer > 0) return;
  EffectCountDown(0);
  if (Ads_tag == ADSTag::Ads_SpeedFast) {
    hub.SetServiceSpeed(1);
    hub.StaffHurried(false);
  }
  EffectState(false);
  effecttimer = 0;
  IsEffective = false;
  // Storing 0 keeps LoadData from reviving the finished boost, since it restores only values above
  // 0.
  engine::PlayerPrefs::SetFloat(RecordKey(), 0);
}

void AdsEfficient::EffectCountDown(float t) {
  SetActive(UI_EffectTimerObj, t > 0);
  if (t > 0) SetText(UI_EffectTimer, ClockText(t));
}

void AdsEfficient::UILoad() {
  const GameData* gd = G::dc.gd.get();
  if (!gd) return;
  const UITextMsg& t = gd->uitextmsg;
  // The strings start empty, so a tag without a percentage, such as Ads_ReduceCosts, clears the
  // label instead of keeping old text.
  std::string title, explain, percent;
  switch (Ads_tag) {
    case ADSTag::Ads_SpeedFast:
      title = t.AdsSpeedTitle, explain = t.AdsSpeedexplain;
      percent = DefaultNumber(gd->Adsratiomsg.Speedsatio * 100) + "%";
      break;
    case ADSTag::Ads_CustomerFlows:
      title = t.AdsFlowsTitle, explain = t.AdsFlowsexplain;
      percent = DefaultNumber(gd->Adsratiomsg.Flowssatio * 100) + "%";
      break;
    case ADSTag::Ads_ReduceCosts: title = t.AdsDiscountTitle, explain = t.AdsDiscountexplain; break;
    default: break;
  }
  SetText(UI_AdsTitle, title);
  SetText(UI_AdsExplain, explain);
  SetText(UI_Percent, percent);
}

void AdsEfficient::PanelShow() {
  UILoad();
  AdsItems::PanelShow();
  OpenPopup();
}

void AdsEfficient::PanelClose() {
  AdsItems::PanelClose();
  IsEnable = true;
}

// The effect and the daily count change only inside the callback, and the reference is tested
// first because the offer may be gone by the time it runs.
void AdsEfficient::StartAds() {
  engine::Ref<AdsEfficient> self(this);
  UIServices::Current().PlayAd(AdsManageStr(Ads_tag), [self] {
    if (!self) return;
    self->PanelClose();
    self->CountEffectTime();
    self->IsEffective = true;
    engine::PlayerPrefs::SetInt(self->AdsNumberString(), self->TodayCount() + 1);
  });
}
