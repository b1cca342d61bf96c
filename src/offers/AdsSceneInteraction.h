#pragma once
// One scene offer: a plane with money, diamonds or coins, or the VIP hearse. When its cooldown
// runs out it joins the controller's stage queue; on stage it waits for the player for its
// reading time; its popup (opened from the landed plane or the VIP on the road) grants the reward
// through the reward gate, and closing it declines the offer.
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "offers/AdsItems.h"

class AdsSceneInteraction : public AdsItems {
 public:
  float KmoneyA = 0, KmoneyB = 0, KmoneyC = 0, KDiamonds = 0, VipDiamonds = 0, KVipmoney = 0;
  // The rewards last worked out.
  float AdsMoneyResult = 0, AdsVIPMoneyResult = 0, KCoin = 0;
  bool IsBtnShow = false;  // the button, plane or VIP waits for the player
  engine::Ref<engine::GameObject> UI_AdsTitle, UI_AdsExplain, UI_AdsReward, UI_VIPDiamonds, UI_MoneyMultiple;
  engine::Ref<engine::GameObject> HandAni;
  static constexpr const char* VipOnce = "VIPONCE";

  std::string AdsNumberString() const override { return ADSTagName(Ads_tag) + "_SceneInteraction_AdsNumber"; }

  void Init() override;
  void LoadData(int dataId) override;
  void PanelShow() override;
  void PanelClose() override;
  void StartAds() override;
  void BtnShow() override;
  void ListOneTrue(AdsItems* offer) override;
  // The frame step the controller runs once the offers are unlocked.
  void AdsUpdate(float dt);
  // The cooldown counts again from 0.
  void StartEnable() { IsEnable = true; }
  // The player let the offer go: the plane leaves angry, or the VIP drives off.
  void DontLookAds();
  void LoadUI();
  // The reward (inside the reward gate).
  void PlayAd();
  bool IsPlane() const;

  static constexpr auto Fields() {
    return std::tuple_cat(AdsItems::Fields(),
                          std::tuple{SW_FIELD(AdsSceneInteraction, UI_AdsTitle), SW_FIELD(AdsSceneInteraction, UI_AdsExplain),
                                     SW_FIELD(AdsSceneInteraction, UI_AdsReward),
                                     SW_FIELD(AdsSceneInteraction, UI_VIPDiamonds),
                                     SW_FIELD(AdsSceneInteraction, UI_MoneyMultiple),
                                     SW_FIELD(AdsSceneInteraction, HandAni)});
  }

 private:
  void CameraMove(const engine::Vector3& point);
  void showplane();
};
