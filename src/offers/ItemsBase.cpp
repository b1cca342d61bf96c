/*
 * Turns a tap on a pick-up into a reward pop-up with an amount read from the game data. OnClick
 * asks Amount for the figure and hands it with finishCallback to Open, which finds the pop-up.
 * Start must have run before the tap, since it adds the pick-up's removal to that callback.
 */
#include "offers/ItemsBase.h"

#include <algorithm>

#include "config/G.h"
#include "config/GameData.h"
#include "core/UIServices.h"
#include "engine/core/GameObject.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Log.h"
#include "offers/AdsPickupUI.h"
#include "ui/PanelStatus.h"

namespace {
int StarLevel() {
  return engine::PlayerPrefs::GetInt("Scene_Star" + std::to_string(UIServices::Current().WorldID()), 0);
}
const StarLevelRelationConfig* StarRow() {
  const GameData* gd = G::dc.gd.get();
  if (!gd) return nullptr;
  // The find and the null test both matter, as a key may be present with no record behind it.
  auto it = gd->starLevelRelationConfigDict.find(StarLevel());
  if (it != gd->starLevelRelationConfigDict.end() && it->second) return it->second;
  engine::Log::Warn("ItemsBase: no star-level row {}; the pick-up offers nothing", StarLevel());
  return nullptr;
}
template <class Popup>
void Open(ResourcesType type, int amount, const CallBack& done) {
  // While a pop-up is open another pick-up waits; it would replace the open one's content.
  if (PanelStatus::IsPopUpShow()) return;
  if (Popup* popup = Popup::FindLive(true)) popup->ShowPanel(ResourcesUsed(type, amount), done);
}
}  // namespace

void ItemsBase::Start() {
  engine::Ref<engine::GameObject> self(gameObject());
  // Combine keeps a callback set before Start; a plain assignment afterwards would drop the
  // removal.
  finishCallback = Combine(std::move(finishCallback), [self] {
    if (engine::GameObject* go = self.get()) engine::Destroy(go);
  });
}

int BagOfCoins::Amount() {
  const StarLevelRelationConfig* row = StarRow();
  return row ? row->OneSumCoins : 0;
}

int BagOfGemstones::Amount() {
  const StarLevelRelationConfig* row = StarRow();
  return row ? row->OneSumDiamonds : 0;
}

int PileOfMoney::Amount() {
  const GameData* gd = G::dc.gd.get();
  if (!gd) return 0;
  const ADSRatioMsg& r = gd->Adsratiomsg;
  // With C 100, A 2, B 50, an upgrade value of 300 and star level 3, the sum is 850; a maximum of
  // 500 makes it 500.
  const float v = std::min(r.KMoney_Max, r.KMoney_C + r.KMoney_A * UIServices::Current().SumOfAllUnits() +
                                             r.KMoney_B * static_cast<float>(StarLevel()));
  // The bound of 2.0e9 keeps the float inside int range before the cast.
  return static_cast<int>(std::clamp(v, 0.0f, 2.0e9f));
}

void BagOfCoins::OnClick() { Open<Ads_CoinUI>(ResourcesType::Coin, Amount(), finishCallback); }
void BagOfGemstones::OnClick() { Open<Ads_DiamondsUI>(ResourcesType::Diamond, Amount(), finishCallback); }
void PileOfMoney::OnClick() { Open<Ads_MoneyUI>(ResourcesType::Money, Amount(), finishCallback); }
