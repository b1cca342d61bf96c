/*
 * Runs the reward dialog from opening to payout. ShowPanel stores the content and the opener's
 * callback, the get button sends GetReward through the reward gate, and both ways out end in Hide,
 * which lowers the pop-up flag. The subclasses supply just the placement, icon type and balance
 * channel.
 */
#include "offers/AdsPickupUI.h"

#include <algorithm>

#include "core/ResourcesChannel.h"
#include "core/UIServices.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Text.h"
#include "offers/AdPlacement.h"
#include "ui/PanelStatus.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

const char* Ads_MoneyUI::Placement() const { return AdPlacement::SceneADS_Money; }
const char* Ads_MoneyUI::Channel() const { return ResourcesChannel::Scene_Money; }
const char* Ads_DiamondsUI::Placement() const { return AdPlacement::SceneADS_Diamonds; }
const char* Ads_DiamondsUI::Channel() const { return ResourcesChannel::Scene_Diamonds; }
const char* Ads_CoinUI::Placement() const { return AdPlacement::SceneADS_Coin; }
const char* Ads_CoinUI::Channel() const { return ResourcesChannel::Scene_Coins; }

void AdsPickupUI::Awake() {
  SetActive(maskObj, false);
  SetActive(panelObj, false);
  engine::Ref<AdsPickupUI> self(this);
  if (engine::Button* b = getBtn.get()) b->onClick.AddListener([self] { if (self) self->GetBtnOnClick(); });
  if (engine::Button* b = closeBtn.get()) b->onClick.AddListener([self] { if (self) self->CloseBtnOnClick(); });
}

bool AdsPickupUI::IsOpen() const {
  // A missing panel counts as closed, so the get button then grants nothing.
  engine::GameObject* panel = panelObj.get();
  return panel && panel->activeSelf();
}

void AdsPickupUI::ShowPanel(const ResourcesUsed& content, CallBack onCollected) {
  SetActive(maskObj, true);
  if (engine::GameObject* panel = panelObj.get()) {
    // The dialog starts at scale zero before it is activated, then grows to full size in 0.2
    // seconds, so it does not flash at full size first.
    panel->transform()->SetLocalScale({0, 0, 0});
    panel->SetActive(true);
    engine::Tweens::Scale(panel->transform(), 1.0f, 0.2f)->SetEase(engine::Ease::OutCubic);
  }
  PanelStatus::IsPopUpShow(true, this);
  if (engine::GameObject* label = getCountText.get())
    if (auto* text = label->GetComponent<engine::Text>()) text->SetText("+" + std::to_string(content.useValue));
  adsGetResources = content;
  getRewardCallback = std::move(onCollected);
  SetActive(BtnTextFree, true);
  SetActive(BtnTextGet, false);
  SetActive(BtnTextTickts, false);
}

void AdsPickupUI::GetBtnOnClick() {
  if (!IsOpen()) return;  // a second press while the dialog shrinks away grants nothing more
  engine::Ref<AdsPickupUI> self(this);
  UIServices::Current().PlayAd(Placement(), [self] {
    if (self) self->GetReward();
  });
}

void AdsPickupUI::GetReward() {
  UIServices& hub = UIServices::Current();
  const int amount = adsGetResources.useValue;
  engine::GameObject* label = getCountText.get();
  const engine::Vector3 from = label ? label->transform()->position() : transform()->position();
  // An amount of zero or less flies no icons, but the burst, the closing and the callback still
  // follow.
  if (amount > 0) hub.FlyCoins(amount, std::max(amount, 10), from, FlyType(), Channel(), true);
  if (resourcesType == ResourcesType::Money) hub.ShowHudMoneyBurst();
  else if (resourcesType == ResourcesType::Diamond) hub.ShowHudDiamondBurst();
  // The callback is moved out and run last. If it opens this dialog again, neither the clearing of
  // the field nor Hide can undo the new opening.
  CallBack done = std::move(getRewardCallback);
  getRewardCallback = nullptr;
  Hide();
  if (done) done();
}

void AdsPickupUI::CloseBtnOnClick() {
  // Dropping the callback means the opener is not told of a collection that did not happen.
  getRewardCallback = nullptr;
  Hide();
}

void AdsPickupUI::Hide() {
  SetActive(maskObj, false);
  SetActive(panelObj, false);
  PanelStatus::IsPopUpShow(false, this);
}
