#pragma once
// The reward pop-ups that the scene pick-ups open: the money pile's, the gem bag's and the coin
// bag's. Each shows "+<amount>"; its get button grants the content through the reward gate (the
// icons fly, doubling allowed), plays the HUD burst and runs the opener's callback; its close
// button grants nothing. All three raise the pop-up flag while open, so scene taps wait.
#include <string>

#include "config/ConfigEnums.h"
#include "config/ResourcesRecords.h"
#include "core/CallBack.h"
#include "core/Listed.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"

class AdsPickupUI : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> maskObj;   // full-screen blocker
  engine::Ref<engine::GameObject> panelObj;  // the dialog
  ResourcesType resourcesType = ResourcesType::Money;
  engine::Ref<engine::Button> getBtn, closeBtn;
  engine::Ref<engine::GameObject> getCountText;
  ResourcesUsed adsGetResources;
  CallBack getRewardCallback;
  engine::Ref<engine::GameObject> BtnTextGet, BtnTextTickts, BtnTextFree;

  void ShowPanel(const ResourcesUsed& content, CallBack onCollected);
  void GetBtnOnClick();
  void CloseBtnOnClick();
  bool IsOpen() const;

  void Awake() override;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(AdsPickupUI, maskObj),      SW_FIELD(AdsPickupUI, panelObj),
                      SW_FIELD(AdsPickupUI, resourcesType), SW_FIELD(AdsPickupUI, getBtn),
                      SW_FIELD(AdsPickupUI, closeBtn),     SW_FIELD(AdsPickupUI, getCountText),
                      SW_FIELD(AdsPickupUI, BtnTextGet),   SW_FIELD(AdsPickupUI, BtnTextTickts),
                      SW_FIELD(AdsPickupUI, BtnTextFree)};
  }

 protected:
  // The reward gate's placement, the flying icons' type and the balance channel.
  virtual const char* Placement() const = 0;
  virtual const char* FlyType() const = 0;
  virtual const char* Channel() const = 0;

 private:
  void GetReward();
  void Hide();
};

class Ads_MoneyUI : public AdsPickupUI, public Listed<Ads_MoneyUI> {
 protected:
  const char* Placement() const override;
  const char* FlyType() const override { return "Money"; }
  const char* Channel() const override;
};

class Ads_DiamondsUI : public AdsPickupUI, public Listed<Ads_DiamondsUI> {
 protected:
  const char* Placement() const override;
  const char* FlyType() const override { return "Diamond"; }
  const char* Channel() const override;
};

class Ads_CoinUI : public AdsPickupUI, public Listed<Ads_CoinUI> {
 protected:
  const char* Placement() const override;
  const char* FlyType() const override { return "Coin"; }
  const char* Channel() const override;
};
