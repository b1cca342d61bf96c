#include "ui/PlayUI.h"

#include "ui/RockerPanel.h"

SW_COMPONENT(PlayUI);

void PlayUI::ResetAdsNumber() {
  if (AdsCtrl* ads = adsCtrl.get()) ads->ResetAdsNumber();
}

engine::Vector3 PlayUI::PositionOf(const engine::Ref<engine::GameObject>& anchor) {
  if (engine::GameObject* go = anchor.get()) return go->transform()->position();
  return {0, 0, 0};
}
