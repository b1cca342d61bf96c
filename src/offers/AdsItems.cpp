/*
 * Carries an offer through its cycle of waiting, showing and being taken. LoadData fills the times
 * from the configuration, LoadCooldown resumes the saved wait, and CountCooldown advances it until
 * the offer falls due. BtnShow starts the reading countdown that ProgressFillAmount runs down; if
 * it runs out, the cooldown is switched on again. PanelShow stops that countdown and locks scene
 * taps and camera zoom, and PanelClose releases them. These steps share the plain timer fields, so
 * LoadData has to come before LoadCooldown.
 */
#include "offers/AdsItems.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "config/ConfigRecords.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/AudioManager.h"
#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"
#include "core/MathUtilLite.h"
#include "core/UIServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "offers/AdPlacement.h"
#include "offers/AdsCtrl.h"
#include "ui/PanelStatus.h"
#include "ui/TapShield.h"

namespace {
std::string WorldPrefix() { return std::to_string(UIServices::Current().WorldID()) + "reward_"; }
}  // namespace

// The count also feeds the cooldown length, so the next length worked out loses its
// ResurrectionAddTime part. A wait already running keeps its restime.
void AdsItems::RefreshAdsNumber() { engine::PlayerPrefs::SetInt(AdsNumberString(), 0); }

std::string AdsItems::AdsManageStr(ADSTag tag) {
  switch (tag) {
    case ADSTag::Ads_ASumOfMoney: return AdPlacement::Ads_ASumOfMoney;
    case ADSTag::Ads_VIP: return AdPlacement::Ads_VIP;
    case ADSTag::Ads_SpeedFast: return AdPlacement::Ads_SpeedFast;
    case ADSTag::Ads_ReduceCosts: return AdPlacement::Ads_ReduceCosts;
    case ADSTag::Ads_Double: return AdPlacement::Ads_Double;
    case ADSTag::Ads_ASumOfDiamonds: return AdPlacement::Ads_ASumOfDiamonds;
    case ADSTag::Ads_CustomerFlows: return AdPlacement::Ads_CustomerFlows;
    case ADSTag::Ads_ASumOfCoin: return AdPlacement::Ads_ASumOfCoin;
  }
  return {};
}

// The fraction is cut and a negative time shows as zero. 3725.9 becomes 3725, which is 1 hour, 2
// minutes and 5 seconds: "01:02:05". Hours do not wrap at 24.
std::string AdsItems::ClockText(float seconds) {
  const int s = std::max(0, static_cast<int>(seconds));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

std::string AdsItems::DefaultNumber(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

void AdsItems::RefreshKeys() const {
  const int world = UIServices::Current().WorldID();
  // The empty-name test forces the first build even if world and tag equal the initial cache
  // values. Later the keys are rebuilt when either changes, so progress is saved under the current
  // world.
  if (world == keysWorld_ && Ads_tag == keysTag_ && !enableKey_.name().empty()) return;
  keysWorld_ = world;
  keysTag_ = Ads_tag;
  enableKey_ = engine::PrefsKey(WorldPrefix() + ADSTagName(Ads_tag) + EnableData);
  recordKey_ = engine::PrefsKey(WorldPrefix() + ADSTagName(Ads_tag) + RecordData);
}

const engine::PrefsKey& AdsItems::EnableKey() const {
  RefreshKeys();
  return enableKey_;
}

const engine::PrefsKey& AdsItems::RecordKey() const {
  RefreshKeys();
  return recordKey_;
}
int AdsItems::TodayCount() const { return engine::PlayerPrefs::GetInt(AdsNumberString(), 0); }

AdsCtrl* AdsItems::Ctrl() { return AdsCtrl::FindLive(); }

// Null means either that the game data is absent or that the table has no such row, so callers
// have to test for it.
const ADSMessage* AdsItems::Message(int dataId) const {
  const GameData* gd = G::dc.gd.get();
  if (!gd) return nullptr;
  auto it = gd->adsmessageDict.find(dataId);
  return it == gd->adsmessageDict.end() ? nullptr : it->second;
}

void AdsItems::SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}

void AdsItems::SetText(const engine::Ref<engine::GameObject>& go, const std::string& text) {
  engine::GameObject* g = go.get();
  if (engine::Text* t = g ? g->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

void AdsItems::Init() {
  SetActive(BtnTextGet, true);
  SetActive(BtnTextFree, false);
  SetActive(BtnTextTickts, false);
  // Init can run again: the labels are set back each time, but a second set of listeners would
  // make one tap call its handler twice.
  if (wired_) return;
  wired_ = true;
  engine::Ref<AdsItems> self(this);
  if (engine::Button* b = Btn_Show.get()) b->onClick.AddListener([self] { if (self) self->PanelShow(); });
  if (engine::Button* b = Btn_close.get()) b->onClick.AddListener([self] { if (self) self->PanelClose(); });
  if (engine::Button* b = Btn_StartAds.get()) b->onClick.AddListener([self] { if (self) self->StartAds(); });
}

void AdsItems::LoadData(int dataId) {
  const ADSMessage* m = Message(dataId);
  // Without a row the times keep their former values. On a fresh offer these are 0, so restime
  // stays 0 and the cooldown never falls due.
  if (!m) {
    engine::Log::Warn("AdsItems: no offer configuration {} for {}", dataId, ADSTagName(Ads_tag));
    return;
  }
  firstResurrectionTime = static_cast<float>(m->FirstResurrectionTime);
  ResurrectionTime = static_cast<float>(m->ResurrectionTime);
  EffectiveTime = static_cast<float>(m->EffectiveTime);
  readingtime = m->ReadingTime;
  NoAdsResurrectionTime = static_cast<float>(m->noAdsResurrectionTime);
  ResurrectionAddTime = m->ResurrectionTimeAdd;
}

void AdsItems::LoadCooldown() {
  // With ResurrectionTime 60, ResurrectionAddTime 30 and 2 taken today, the length is 120. A saved
  // 50 plus 40 seconds away resumes at 90; 80 seconds away would give 130, past the length, so the
  // wait starts over from 0.
  restime = ResurrectionTime + ResurrectionAddTime * static_cast<float>(TodayCount());
  timer = engine::PlayerPrefs::GetFloat(EnableKey(), 0) + static_cast<float>(GetOfflineTime());
  if (timer > restime || timer < 0) timer = 0;
}

bool AdsItems::CountCooldown(float dt) {
  if (!IsEnable || restime <= 0) return false;
  timer += dt;
  engine::PlayerPrefs::SetFloat(EnableKey(), timer);
  if (timer < restime) return false;
  timer = 0;
  IsEnable = false;
  // Length of the next wait, with the daily addition. If the offer is shown and its reading time
  // runs out, ProgressFillAmount replaces it with firstResurrectionTime.
  restime = NoAdsResurrectionTime + ResurrectionAddTime * static_cast<float>(TodayCount());
  return true;
}

int AdsItems::GetOfflineTime() const {
  const std::string key = "offline_timestamp_" + std::to_string(UIServices::Current().WorldID());
  if (!engine::PlayerPrefs::HasKey(key)) return 0;
  const std::string text = engine::PlayerPrefs::GetString(key);
  int64_t stamp = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stamp);
  if (error != std::errc() || end != text.data() + text.size()) return 0;  // not a number: as if unwritten
  int64_t away = 0;
  // The difference is in milliseconds: 90500 gives 90 seconds. If the subtraction overflows, a
  // positive stamp counts as no time away and any other as the cap. The cap of 1'000'000'000 keeps
  // the result within an int.
  if (__builtin_sub_overflow(MathUtilLite::GetTimeStamp(), stamp, &away)) return stamp > 0 ? 0 : 1'000'000'000;
  away /= 1000;
  return static_cast<int>(std::clamp<int64_t>(away, 0, 1'000'000'000));
}

void AdsItems::StateUI() {
  SetActive(BtnTextFree, true);
  SetActive(BtnTextGet, false);
  SetActive(BtnTextTickts, false);
}

void AdsItems::PanelShow() {
  PanelStatus::IsPopUpShow(true, this);
  UIServices& hub = UIServices::Current();
  hub.LockSceneTaps(true);
  hub.SetCameraCanScale(false);
  StateUI();
  // Stopping the reading countdown here keeps the offer from running out while its popup is open.
  progressTimer = 0;
  isStartProgress = false;
  if (engine::Image* gauge = progress.get()) gauge->SetFillAmount(1);
  engine::Button* show = Btn_Show.get();
  // The x2 offer keeps its button on the HUD while the popup is open; the others hide theirs.
  if (show && Ads_tag != ADSTag::Ads_Double) show->gameObject()->SetActive(false);
  if (show) hub.ButtonPerform(show->transform(), 1);
  if (LogicNodeMgr::IsInitialized()) LogicNodeMgr::Instance()->SendEventNow(GameEventKey::HideUpgradePanel, ParamList{true});
}

void AdsItems::OpenPopup() {
  engine::GameObject* ui = Ads_UI.get();
  UIServices::Current().OpenOfferPopup(ui ? ui->transform() : nullptr, Btn_StartAds.get(), Btn_close.get());
  SetActive(keepoutMask, true);
}

void AdsItems::PanelClose() {
  PanelStatus::IsPopUpShow(false, this);
  UIServices& hub = UIServices::Current();
  hub.LockSceneTaps(false);
  hub.SetCameraCanScale(true);
  if (engine::GameObject* ui = Ads_UI.get()) hub.CloseOfferPopup(ui->transform());
  if (AudioManager* audio = AudioManager::instance.get()) audio->Close_UI();
  SetActive(keepoutMask, false);
}

void AdsItems::StartAds() {
  PanelClose();
  CountEffectTime();
  IsEffective = true;
}

void AdsItems::BtnShow() {
  if (engine::Button* show = Btn_Show.get()) show->gameObject()->SetActive(true);
  if (engine::Image* gauge = progress.get())
    if (engine::Transform* frame = gauge->transform()->parent()) frame->gameObject()->SetActive(true);
  isStartProgress = true;
  if (AudioManager* audio = AudioManager::instance.get()) audio->Show_Icon();
}

// With a reading time of 10, the gauge stands at 0.6 after 4 seconds. A reading time of 0 skips
// the division and runs out on the first frame.
bool AdsItems::ProgressFillAmount() {
  if (!isStartProgress) return false;
  progressTimer += engine::Time::deltaTime();
  engine::Image* gauge = progress.get();
  if (gauge && readingtime > 0) gauge->SetFillAmount(1 - progressTimer / readingtime);
  if (progressTimer < readingtime) return false;
  progressTimer = 0;
  isStartProgress = false;
  if (engine::Button* show = Btn_Show.get()) {
    show->gameObject()->SetActive(false);
    // A tap meant for the button that lands just after it went must not open what lies behind.
    TapShield::Leave(dynamic_cast<engine::RectTransform*>(show->transform()));
  }
  if (gauge) {
    if (engine::Transform* frame = gauge->transform()->parent()) frame->gameObject()->SetActive(false);
    gauge->SetFillAmount(1);
  }
  // The cooldown counts again, now towards firstResurrectionTime. The elapsed time is not touched
  // here; CountCooldown set it to 0 when the offer fell due.
  IsEnable = true;
  restime = firstResurrectionTime;
  return true;
}

void AdsItems::CountEffectTime() {
  // Periods add up: taking an offer of 60 seconds with 30 left gives 90.
  effecttimer += EffectiveTime;
  if (Ads_tag == ADSTag::Ads_SpeedFast) UIServices::Current().StaffHurried(true);
}

void AdsItems::ListOneTrue(AdsItems* /*offer*/) {
  IsEnable = false;
  if (AdsCtrl* ctrl = Ctrl()) ctrl->ADSStateON();
}

// Three tags have a flag on the controller; for the rest this does nothing. Ads_SpeedFast is among
// those, as its boost is switched on in CountEffectTime.
void AdsItems::EffectState(bool on) {
  AdsCtrl* ctrl = Ctrl();
  if (!ctrl) return;
  switch (Ads_tag) {
    case ADSTag::Ads_ReduceCosts: ctrl->IsADSReduceCosts = on; break;
    case ADSTag::Ads_CustomerFlows: ctrl->IsADSFlows = on; break;
    case ADSTag::Ads_Double: ctrl->IsADSDouble = on; break;
    default: break;
  }
}
