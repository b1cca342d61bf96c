// The HUD's side of the crematorium wing's unlock: the panel shows the price and the star notice
// while locked, the countdown bar and the diamond finish while unlocking, and closes itself at
// once when the wing is already open.
#include "hud/PlayUI.h"

#include "config/ConfigRecords.h"
#include "config/G.h"
#include "core/Tavek.h"
#include "core/UIServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/final_rest/Crematorium.h"

namespace {
// Null when the panel or the path is missing; Shown and Of accept that null, so the calls can be
// chained without tests.
engine::Transform* Part(engine::GameObject* panel, const char* path) {
  return panel ? panel->transform()->Find(path) : nullptr;
}
void Shown(engine::Transform* t, bool on) {
  if (t) t->gameObject()->SetActive(on);
}
template <class T>
T* Of(engine::Transform* t) {
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void PlayUI::HideCrematoriumUnlockPanel() {
  if (engine::GameObject* panel = crematoriumUnlockPanel.get()) panel->SetActive(false);
}

// Sets up the whole panel afresh on each showing: listeners first, then the texts, then visibility
// by state, and last the star condition, which overrides part of the state's choice.
void PlayUI::ShowCrematoriumUnlockPanel() {
  engine::GameObject* panel = crematoriumUnlockPanel.get();
  Crematorium* wing = Crematorium::FindLive();
  if (!panel || !wing) return;
  panel->SetActive(true);
  const SceneModuleUnlockData* data = wing->UnlockData();
  // The click handlers outlive this call, so they hold references and test them again when
  // clicked.
  engine::Ref<PlayUI> self(this);
  engine::Ref<Crematorium> wingRef(wing);
  engine::Button* close = Of<engine::Button>(Part(panel, "CloseButton"));
  engine::Button* unlock = Of<engine::Button>(Part(panel, "UnlockButton"));
  engine::Button* finish = Of<engine::Button>(Part(panel, "CompletButton"));
  auto hide = [self] {
    if (PlayUI* hud = self.get()) hud->HideCrematoriumUnlockPanel();
  };
  if (close) {
    // The listeners are added on every showing. Without this removal a second showing would make
    // one click act twice, here and on the two buttons below.
    close->onClick.RemoveAllListeners();
    close->onClick.AddListener(hide);
  }
  if (unlock) {
    unlock->onClick.RemoveAllListeners();
    unlock->onClick.AddListener([hide, wingRef] {
      hide();
      if (Crematorium* c = wingRef.get()) c->UnlockPanel();
    });
  }
  if (finish) {
    finish->onClick.RemoveAllListeners();
    finish->onClick.AddListener([hide, wingRef] {
      if (Crematorium* c = wingRef.get()) c->CostDiamondUnlock();
      hide();
    });
  }
  engine::Transform* need = Part(panel, "NeedImage");
  engine::Transform* money = Part(panel, "NeedImage/MoneyText");
  engine::Transform* bg = Part(panel, "NeedImage/UnlockingBg");
  engine::Transform* star = Part(panel, "NeedStar");
  engine::Text* priceLabel = Of<engine::Text>(money);
  if (priceLabel && data) priceLabel->SetText(G::FormatNum(data->cost));
  engine::Transform* costText = finish ? finish->transform()->Find("CostText") : nullptr;
  // Hands the bar and the cost label to the wing; a missing part is passed as null.
  wing->SetUITImeText(Of<engine::Image>(Part(panel, "NeedImage/UnlockingBg/Unlocking")), Of<engine::Text>(costText));
  switch (wing->crematoriumState) {
    case CrematoriumState::Lock:
      // Fits the width to the price just set and keeps the height, so it must come after SetText.
      if (auto* rect = Of<engine::RectTransform>(money); rect && priceLabel)
        rect->SetSizeDelta(engine::Vector2(static_cast<float>(Tavek::CalculateLengthOfText(priceLabel->text(), priceLabel)),
                                           rect->sizeDelta().y));
      Shown(money, true);
      Shown(need, true);
      Shown(bg, false);
      Shown(unlock ? unlock->transform() : nullptr, true);
      Shown(finish ? finish->transform() : nullptr, false);
      break;
    case CrematoriumState::Unlocking:
      Shown(money, false);
      Shown(need, true);
      Shown(bg, true);
      Shown(unlock ? unlock->transform() : nullptr, false);
      Shown(finish ? finish->transform() : nullptr, true);
      break;
    case CrematoriumState::Unlock:
      // The panel was switched on above, so it is hidden again, and the return keeps the star step
      // from touching it.
      hide();
      return;
  }
  const int worldStars = engine::PlayerPrefs::GetInt("Scene_Star" + std::to_string(UIServices::Current().WorldID()), 0);
  // With needStar at 10, a world with 9 stars shows the notice and loses the price and unlock
  // button, while 10 stars keep them. A world with no saved stars counts as 0. The finish button
  // is left as the state set it.
  if (data && worldStars < data->needStar) {
    Shown(star, true);
    Shown(unlock ? unlock->transform() : nullptr, false);
    Shown(need, false);
  } else {
    Shown(star, false);
    Shown(need, true);
  }
}
