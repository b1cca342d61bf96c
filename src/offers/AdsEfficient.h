#pragma once
// One timed boost offer (service speed-up, upgrade cost cut, more customers). When its cooldown
// runs out its HUD button shows for the reading time; taking it adds one effect period, which
// runs down while the game runs (not while it is closed) and sets the boost the economy reads.
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "offers/AdsItems.h"

class AdsEfficient : public AdsItems {
 public:
  engine::Ref<engine::Button> XreturnBtn;  // a second close button
  engine::Ref<engine::GameObject> UI_AdsExplain, UI_AdsTitle, UI_Percent;
  engine::Ref<engine::GameObject> UI_EffectTimerObj, UI_EffectTimer;
  bool FirstLogin = false;

  std::string AdsNumberString() const override { return ADSTagName(Ads_tag) + "_Efficient_AdsNumber"; }

  void Init() override;
  void LoadData(int dataId) override;
  void PanelShow() override;
  void PanelClose() override;
  void StartAds() override;
  // The frame step the controller runs once the offers are unlocked.
  void AdsUpdate(float dt);
  void EffectCountDown(float t);
  void UILoad();

  static constexpr auto Fields() {
    return std::tuple_cat(AdsItems::Fields(),
                          std::tuple{SW_FIELD(AdsEfficient, XreturnBtn), SW_FIELD(AdsEfficient, UI_AdsExplain),
                                     SW_FIELD(AdsEfficient, UI_AdsTitle), SW_FIELD(AdsEfficient, UI_Percent),
                                     SW_FIELD(AdsEfficient, UI_EffectTimerObj),
                                     SW_FIELD(AdsEfficient, UI_EffectTimer)});
  }

 private:
  bool xWired_ = false;
};
