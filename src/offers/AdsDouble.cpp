/*
 * Runs the x2 offer as two independent clocks, both advanced in AdsUpdate. effecttimer counts down
 * the stock of boosted time, and unlocktimer counts up while the diamond bonus is locked. A take
 * goes from StartAds through PlayAds to AddEffectTime, which adds time and lights a pip; the last
 * pip brings up the claim button, and a granted claim empties the row and starts the lock.
 * Progress is written to preferences under per-world keys as it changes, and LoadData, UILoad and
 * SavedPips read it back.
 */
#include "offers/AdsDouble.h"

#include <cstdio>

#include "config/G.h"
#include "config/GameData.h"
#include "core/AudioManager.h"
#include "core/ResourcesChannel.h"
#include "core/UIServices.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "offers/AdPlacement.h"

namespace {
int GetInt(const char* name, int fallback) { return engine::PlayerPrefs::GetInt(AdsDouble::Key(name), fallback); }
void SetInt(const char* name, int v) { engine::PlayerPrefs::SetInt(AdsDouble::Key(name), v); }
void Light(engine::Image* pip, bool on) {
  if (!pip) return;
  if (engine::Transform* lit = pip->transform()->GetChild(0)) lit->gameObject()->SetActive(on);
}
}  // namespace

// The world number leads the key, so world 2 stores DoubleOnce as "2reward_DoubleOnce". Changing
// this format loses saved progress.
std::string AdsDouble::Key(const char* name) {
  return std::to_string(UIServices::Current().WorldID()) + "reward_" + name;
}

// The keys are rebuilt when the world number differs from the cached one, so a world change cannot
// leave the countdown writing to the previous world's keys.
const AdsDouble::UnlockKeys& AdsDouble::FrameKeys() {
  if (const int world = UIServices::Current().WorldID(); world != unlockKeys_.world) {
    unlockKeys_ = {world, engine::PrefsKey(Key(Data_DiamonsUnlock)), engine::PrefsKey(Key(Data_DiamonsUnlockTime))};
  }
  return unlockKeys_;
}

void AdsDouble::Init() {
  AdsItems::Init();
  LoadData(DataId);
  // Init can run again on the same object: the row is collected afresh, and claimWired_ below
  // keeps the claim button from getting a second listener, which would run the claim twice per
  // click.
  UnitAdsNumber.clear();
  if (engine::GameObject* row = DiamonsParent.get())
    for (engine::Image* pip : row->GetComponentsInChildren<engine::Image>(true))
      if (pip->transform()->childCount() > 0) UnitAdsNumber.emplace_back(pip);  // a pip lights its first child
  if (engine::Button* claim = UI_GetDiamnodsBtn.get()) {
    claim->gameObject()->SetActive(false);
    if (!claimWired_) {
      claimWired_ = true;
      engine::Ref<AdsDouble> self(this);
      claim->onClick.AddListener([self] { if (self) self->GetDiamnodsBtnClick(); });
    }
  }
}

void AdsDouble::LoadData(int dataId) {
  AdsItems::LoadData(dataId);
  const float left = engine::PlayerPrefs::GetFloat(RecordKey(), 0);
  if (left > 0) {
    effecttimer = left;
    IsEffective = true;
  }
  if (const GameData* gd = G::dc.gd.get()) {
    DoubleDUnlockTime = gd->Adsratiomsg.DoubleUpperTimeLimit;
    GetDiamonsUnlockTime = gd->Adsratiomsg.DoubleGetDiamondsUnlockTime;
    DiamnodsNumber = gd->Adsratiomsg.DoubleDiamonds;
  }
  // This is time already elapsed, not time left, so the countdown resumes from it.
  const float lock = engine::PlayerPrefs::GetFloat(Key(Data_DiamonsUnlockTime), 0);
  if (lock > 0) unlocktimer = lock;
}

// Called every frame while unlocked. StateUI runs each time, but IsShowBtn limits the rest to the
// first call. The hand hint shows only until the first take sets DoubleOnce.
void AdsDouble::ShowBtn() {
  StateUI();
  if (IsShowBtn) return;
  IsShowBtn = true;
  if (engine::Button* show = Btn_Show.get()) show->gameObject()->SetActive(true);
  SetActive(Btn_HandAni, GetInt(DoubleOnce, 0) == 0);
}

void AdsDouble::TimeBox(bool running) {
  engine::GameObject* box = UI_timeObj.get();
  if (!box) return;
  if (auto* rt = box->GetComponent<engine::RectTransform>()) rt->SetSizeDelta({216, running ? 92.0f : 56.0f});
  if (engine::Transform* first = box->transform()->GetChild(0)) first->gameObject()->SetActive(running);
}

void AdsDouble::TakeButton(bool enabled) {
  engine::Button* take = Btn_StartAds.get();
  if (!take) return;
  take->SetInteractable(enabled);
  auto* face = take->gameObject()->GetComponent<engine::Image>();
  if (!face) return;
  if (!enabled) face->SetSprite(AdsBtnOFF);
  else if (lookCaptured) face->SetSprite(LookAdsBtnSprite);
}

// The boost part and the lock part are separate: the lock advances even when no boost is running,
// and returns early when its saved flag is not 1.
void AdsDouble::AdsUpdate(float dt) {
  if (IsEffective) {
    effecttimer -= dt;
    SetActive(UI_EffectTimerObj, true);
    SetText(UI_EffectTimer, ClockText(effecttimer));
    EffectState(true);
    engine::PlayerPrefs::SetFloat(RecordKey(), effecttimer);
    TimeBox(true);
    // The stock is zeroed and saved here, so the bar and clock below show 0 instead of a small
    // negative value.
    if (effecttimer <= 0) {
      SetText(UI_EffectTimer, ClockText(0));
      EffectState(false);
      effecttimer = 0;
      IsEffective = false;
      engine::PlayerPrefs::SetFloat(RecordKey(), 0);
      TimeBox(false);
    }
    // The take button returns once a whole period fits under the cap again: with a cap of 3600 and
    // a period of 600, at 3000 seconds or less.
    if (effecttimer <= DoubleDUnlockTime - EffectiveTime) TakeButton(true);
    if (engine::Image* bar = UI_TimeProgress.get(); bar && DoubleDUnlockTime > 0)
      bar->SetFillAmount(effecttimer / DoubleDUnlockTime);
    // The fraction is cut off: 125.7 seconds becomes 125 and shows as "02:05".
    const int s = static_cast<int>(effecttimer);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02d:%02d", s / 60, s % 60);
    SetText(UI_Time, buf);
  }
  const UnlockKeys& keys = FrameKeys();
  if (engine::PlayerPrefs::GetInt(keys.flag, 0) != 1) return;
  unlocktimer += dt;
  engine::PlayerPrefs::SetFloat(keys.time, unlocktimer);
  SetText(UI_UnlockTime, ClockText(GetDiamonsUnlockTime - unlocktimer));
  if (unlocktimer < GetDiamonsUnlockTime) return;
  unlocktimer = 0;
  SetActive(UI_DiamnodsUnlockTimeObj, false);
  Cumulative = -1;
  SetActive(UI_DiamnodsAdsNumberObj, true);
  engine::PlayerPrefs::SetFloat(Key(Data_DiamonsUnlockTime), 0);
  SetInt(Data_DiamonsUnlock, 0);
}

void AdsDouble::PanelShow() {
  UILoad();
  SetActive(keepoutMask, true);
  AdsItems::PanelShow();
  OpenPopup();
  SetActive(Btn_HandAni, false);
  SetActive(UI_HandAni, GetInt(DoubleOnce, 0) == 0);
}

// The result is the index of the last lit pip, not a count: for six pips it lies between -1 (none
// lit) and 5 (full).
int AdsDouble::SavedPips(int fallback) const {
  // A row without pips has nothing to light; the saved count waits for the row.
  if (PipCount() == 0) return -1;
  return engine::PlayerPrefs::GetIntIn(Key(Data_AdsCount), fallback, -1, PipCount() - 1);
}

void AdsDouble::LightPips() {
  for (int i = 0; i < PipCount(); ++i) Light(UnitAdsNumber[static_cast<size_t>(i)].get(), i <= Cumulative);
}

void AdsDouble::UILoad() {
  if (const GameData* gd = G::dc.gd.get()) {
    SetText(Title, gd->uitextmsg.AdsDoubleTitle);
    SetText(MaxTime, DefaultNumber(DoubleDUnlockTime / 60) + "min");
    SetText(UI_MoneyExplain, gd->uitextmsg.AdsDoubleMoneyexplain);
    SetText(UI_DiamonsExplain, gd->uitextmsg.AdsDoubleDiamondsexplain);
    SetText(Diamons, G::FormatNum(static_cast<int>(DiamnodsNumber)));
  }
  // The current face is remembered only when it is not the greyed one; otherwise TakeButton(true)
  // would put the grey face back. Without a captured face, TakeButton leaves the sprite alone.
  if (engine::Button* take = Btn_StartAds.get())
    if (auto* face = take->gameObject()->GetComponent<engine::Image>();
        face && face->spritePath() != AdsBtnOFF) {
      LookAdsBtnSprite = face->spritePath();
      lookCaptured = true;
    }
  // Takes continue from this value, so the saved pips must be loaded before AddEffectTime moves on
  // to the next one.
  Cumulative = SavedPips(-1);
  LightPips();
  if (GetInt(Data_DiamonsUnlock, 0) == 1) {
    SetActive(UI_DiamnodsUnlockTimeObj, true);
    SetActive(UI_DiamnodsAdsNumberObj, false);
  }
  if (GetInt(Data_GetDiamons, 0) == 1) DiamnodsUI();
}

void AdsDouble::PanelClose() {
  AdsItems::PanelClose();
  IsEnable = true;
}

void AdsDouble::StartAds() {
  engine::Ref<AdsDouble> self(this);
  UIServices::Current().PlayAd(AdPlacement::Ads_Double, [self] {
    if (self) self->PlayAds();
  });
}

void AdsDouble::PlayAds() {
  AddEffectTime();
  IsEffective = true;
  SetInt(DoubleOnce, 1);
  SetActive(UI_HandAni, false);
  SetActive(Btn_HandAni, false);
}

// Time beyond the cap is lost: 3000 seconds left plus a period of 1800 under a cap of 3600 gives
// 3600. A take with the row already full still adds time but lights no pip.
void AdsDouble::AddEffectTime() {
  effecttimer += EffectiveTime;
  if (effecttimer >= DoubleDUnlockTime) {
    effecttimer = DoubleDUnlockTime;
    TakeButton(false);
  }
  engine::PlayerPrefs::SetFloat(RecordKey(), effecttimer);
  if (Cumulative >= PipCount() - 1) return;
  ++Cumulative;
  Light(UnitAdsNumber[static_cast<size_t>(Cumulative)].get(), true);
  // Saved before DiamnodsUI runs, because that method reads the count back from preferences and
  // would otherwise see the row one pip short.
  SetInt(Data_AdsCount, Cumulative);
  if (Cumulative + 1 == PipCount()) {
    SetInt(Data_GetDiamons, 1);
    DiamnodsUI();
  }
}

void AdsDouble::DiamnodsUI() {
  Cumulative = SavedPips(Cumulative);
  if (Cumulative < PipCount() - 1) return;
  if (engine::Button* claim = UI_GetDiamnodsBtn.get()) claim->gameObject()->SetActive(true);
  SetActive(DiamonsParent, false);
}

// The grant comes first and the saved state changes only after it succeeds, so a refused claim can
// be tried again. Clearing Data_GetDiamons stops UILoad from offering the same bonus again, and
// setting Data_DiamonsUnlock is what makes AdsUpdate start counting the lock.
void AdsDouble::GetDiamnodsBtnClick() {
  const int amount = static_cast<int>(DiamnodsNumber);
  // The hub refuses some grants (none, or above its limit); the row then stays full to claim.
  if (!UIServices::Current().AddDiamonds(amount, ResourcesChannel::DoubleReward)) {
    engine::Log::Warn("AdsDouble: the bonus of {} diamonds was refused; the row stays full", amount);
    return;
  }
  UIServices::Current().ShowHudDiamondBurst();
  SetActive(UI_DiamnodsUnlockTimeObj, true);
  SetActive(UI_DiamnodsAdsNumberObj, false);
  if (AudioManager* audio = AudioManager::instance.get()) audio->Money();
  DoubleDiamnodsNumberFull();
  SetInt(Data_GetDiamons, 0);
  SetInt(Data_DiamonsUnlock, 1);
}

// Resets the saved count and the member together, then redraws: with Cumulative at -1, LightPips
// turns every pip off.
void AdsDouble::DoubleDiamnodsNumberFull() {
  SetInt(Data_AdsCount, -1);
  Cumulative = -1;
  LightPips();
  if (engine::Button* claim = UI_GetDiamnodsBtn.get()) claim->gameObject()->SetActive(false);
  SetActive(DiamonsParent, true);
}
