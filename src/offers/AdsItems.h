#pragma once
// The base of every offer: which offer it is, its cooldown towards the next showing (saved per
// world every frame and advanced by the time away at load), its reading countdown while it waits
// for the player, its effect time, and the popup it opens. Scene offers, boosts and the x2 offer
// build on it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/PrefsKey.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "offers/ADSTag.h"

struct ADSMessage;
class AdsCtrl;
class adsplane;

class AdsItems : public engine::Behaviour {
 public:
  ADSTag Ads_tag = ADSTag::Ads_ASumOfMoney;
  int DataId = 0;             // configuration row in the offers' table
  bool IsEffective = false;   // the effect runs (boosts and x2)
  bool IsEnable = false;      // the cooldown counts
  engine::Ref<engine::Button> Btn_close, Btn_Show, Btn_StartAds;
  engine::Ref<engine::GameObject> Ads_UI;
  engine::Ref<engine::GameObject> keepoutMask;  // optional
  engine::Ref<engine::GameObject> BtnTextGet, BtnTextFree, BtnTextTickts;
  float AdsCameraSize = 20;
  // From the configuration, seconds.
  float firstResurrectionTime = 0, ResurrectionTime = 0, EffectiveTime = 0, readingtime = 0;
  float timer = 0;        // seconds of the cooldown elapsed
  float effecttimer = 0;  // seconds of effect left
  float restime = 0;      // length of the running cooldown; 0 or less never counts
  float NoAdsResurrectionTime = 0, ResurrectionAddTime = 0;
  engine::Ref<engine::Image> progress;  // the reading gauge; its parent is the frame
  bool isStartProgress = false;
  float progressTimer = 0;
  static constexpr const char* RecordData = "recordData";
  static constexpr const char* EnableData = "enableData";
  engine::Ref<adsplane> adsplane_;  // the plane launched for this offer

  // The preference that counts the offers of this tag taken today.
  virtual std::string AdsNumberString() const = 0;
  // The day change: none taken today.
  void RefreshAdsNumber();

  virtual void Init();
  virtual void LoadData(int dataId);
  virtual void PanelClose();
  virtual void PanelShow();
  virtual void StartAds();
  void StateUI();
  virtual void BtnShow();
  // Seconds since the world was left; 0 without a stamp, and never negative (a clock set back
  // neither lengthens nor shortens a wait).
  int GetOfflineTime() const;
  // Advances the reading countdown; true on the frame it runs out untapped.
  virtual bool ProgressFillAmount();
  void CountEffectTime();
  virtual void ListOneTrue(AdsItems* offer);
  // Sets the controller's boost flag of this tag.
  void EffectState(bool on);

  // The reward gate's placement of an offer; empty for a tag outside the list.
  static std::string AdsManageStr(ADSTag tag);
  // "{0:d2}:{1:d2}:{2:d2}" of whole seconds: hours, minutes within the hour, seconds.
  static std::string ClockText(float seconds);
  // A number as the default format writes it: 2 as "2", 1.5 as "1.5".
  static std::string DefaultNumber(float v);

  // Per-world preference keys of this offer.
  const engine::PrefsKey& EnableKey() const;
  const engine::PrefsKey& RecordKey() const;
  int TodayCount() const;
  // Cooldown rule at load: the saved elapsed time plus the time away, from 0 past the length.
  void LoadCooldown();
  // Counts the cooldown one frame; true on the frame it falls due (the offer then pauses).
  bool CountCooldown(float dt);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(AdsItems, Ads_tag),      SW_FIELD(AdsItems, DataId),
                      SW_FIELD(AdsItems, Btn_close),    SW_FIELD(AdsItems, Btn_Show),
                      SW_FIELD(AdsItems, Btn_StartAds), SW_FIELD(AdsItems, Ads_UI),
                      SW_FIELD(AdsItems, keepoutMask),  SW_FIELD(AdsItems, BtnTextGet),
                      SW_FIELD(AdsItems, BtnTextFree),  SW_FIELD(AdsItems, BtnTextTickts),
                      SW_FIELD(AdsItems, AdsCameraSize), SW_FIELD(AdsItems, progress)};
  }

 protected:
  static AdsCtrl* Ctrl();
  const ADSMessage* Message(int dataId) const;
  // Opens and closes the popup panel through the HUD.
  void OpenPopup();
  static void SetActive(const engine::Ref<engine::GameObject>& go, bool on);
  static void SetText(const engine::Ref<engine::GameObject>& go, const std::string& text);

 private:
  // The countdown writes its key every frame: the keys are built once per world and tag.
  void RefreshKeys() const;
  bool wired_ = false;
  mutable engine::PrefsKey enableKey_, recordKey_;
  mutable int keysWorld_ = -1;
  mutable ADSTag keysTag_{};
};
