#pragma once
// The income x2 offer. No cooldown: once unlocked its HUD button stays, and each take adds one
// period to a stock of doubled-income time up to a cap. Each take also lights a pip; a full row
// lets the player claim a diamond bonus, after which the bonus locks for a configured time. All
// of it is saved per world; the stock does not run down while the game is closed.
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "offers/AdsItems.h"

class AdsDouble : public AdsItems {
 public:
  engine::Ref<engine::GameObject> Title, MaxTime, UI_MoneyExplain, UI_DiamonsExplain, Diamons;
  engine::Ref<engine::GameObject> UI_EffectTimerObj, UI_EffectTimer;
  engine::Ref<engine::GameObject> DiamonsParent;  // the pip row
  engine::Ref<engine::Button> UI_GetDiamnodsBtn;
  engine::Ref<engine::GameObject> UI_timeObj;     // the HUD button's time box
  engine::Ref<engine::GameObject> UI_DiamnodsUnlockTimeObj, UI_DiamnodsAdsNumberObj;
  engine::Ref<engine::GameObject> UI_UnlockTime, UI_Time;
  engine::Ref<engine::Image> UI_TimeProgress;
  engine::Ref<engine::GameObject> UI_HandAni, Btn_HandAni;
  std::vector<engine::Ref<engine::Image>> UnitAdsNumber;  // the pips; lit by their first child
  std::string LookAdsBtnSprite;           // the take button's face captured when the popup opens
  bool lookCaptured = false;
  std::string AdsBtnOFF = "UI/button";  // the greyed face at the cap
  float DoubleDUnlockTime = 0;  // the cap, seconds
  int Cumulative = -1;          // the last lit pip
  float unlocktimer = 0;        // seconds of the lock elapsed
  float GetDiamonsUnlockTime = 0;
  float DiamnodsNumber = 0;
  bool IsShowBtn = false;
  static constexpr const char* Data_AdsCount = "Data_AdsCount";
  static constexpr const char* Data_GetDiamons = "Data_GetDiamons";
  static constexpr const char* Data_DiamonsUnlock = "Data_DiamonsUnlock";
  static constexpr const char* Data_DiamonsUnlockTime = "Data_DiamonsUnlockTime";
  static constexpr const char* DoubleOnce = "DoubleOnce";

  std::string AdsNumberString() const override { return ADSTagName(Ads_tag) + "_Double_AdsNumber"; }

  void Init() override;
  void LoadData(int dataId) override;
  void PanelShow() override;
  void PanelClose() override;
  void StartAds() override;
  void ShowBtn();
  void AdsUpdate(float dt);
  void UILoad();
  void PlayAds();
  void AddEffectTime();
  void DiamnodsUI();
  void GetDiamnodsBtnClick();
  void DoubleDiamnodsNumberFull();
  int PipCount() const { return static_cast<int>(UnitAdsNumber.size()); }
  // The saved last lit pip, clamped to the row (a hand-edited save can hold any number).
  int SavedPips(int fallback) const;
  // The world's key of one of the names above.
  static std::string Key(const char* name);

  static constexpr auto Fields() {
    return std::tuple_cat(
        AdsItems::Fields(),
        std::tuple{SW_FIELD(AdsDouble, Title), SW_FIELD(AdsDouble, MaxTime), SW_FIELD(AdsDouble, UI_MoneyExplain),
                   SW_FIELD(AdsDouble, UI_DiamonsExplain), SW_FIELD(AdsDouble, Diamons),
                   SW_FIELD(AdsDouble, UI_EffectTimerObj), SW_FIELD(AdsDouble, UI_EffectTimer),
                   SW_FIELD(AdsDouble, DiamonsParent), SW_FIELD(AdsDouble, UI_GetDiamnodsBtn),
                   SW_FIELD(AdsDouble, UI_timeObj), SW_FIELD(AdsDouble, UI_DiamnodsUnlockTimeObj),
                   SW_FIELD(AdsDouble, UI_DiamnodsAdsNumberObj), SW_FIELD(AdsDouble, UI_UnlockTime),
                   SW_FIELD(AdsDouble, UI_Time), SW_FIELD(AdsDouble, UI_TimeProgress),
                   SW_FIELD(AdsDouble, UI_HandAni), SW_FIELD(AdsDouble, Btn_HandAni)});
  }

 private:
  // The unlock countdown reads and writes two keys every frame: built once per world.
  struct UnlockKeys {
    int world = -1;
    engine::PrefsKey flag, time;
  };
  UnlockKeys unlockKeys_;
  const UnlockKeys& FrameKeys();
  void LightPips();
  void TakeButton(bool enabled);
  void TimeBox(bool running);
  bool claimWired_ = false;
};
