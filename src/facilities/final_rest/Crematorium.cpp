/*
 * Keeps the wing locked, counting down or open, and carries it from one state to the next. Awake
 * restores the state from PlayerPrefs, Start makes the countdown board and hooks the one-second
 * tick, and UnlockPanel takes the payment that starts the count. The tick, the diamond finish and
 * the board's callback all end in UnlockComplet, which opens the wing once. State changes go
 * through UpdataSceneState, which sets the models but saves nothing, so its callers write the
 * saved flags themselves.
 */
#include "facilities/final_rest/Crematorium.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/BuildingLevelData.h"
#include "config/ConfigEnums.h"
#include "config/ConfigRecords.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/Log.h"
#include "core/ResourcesChannel.h"
#include "core/TimeManager.h"
#include "core/UIServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "facilities/final_rest/WingBuild.h"
#include "offers/AdPlacement.h"
#include "offers/OfflineRevenue.h"
#include "ui/BuildType.h"
#include "ui/SceneCanvas.h"
#include "ui/ToastManager.h"

namespace {
using engine::PlayerPrefs;
using engine::Transform;

void Show(Transform* t, bool shown) {
  if (t) t->gameObject()->SetActive(shown);
}

// Whole seconds for the save, rounded down: 12.7 becomes 12. The negated comparison sends NaN to 0
// along with zero and negative values; the second test keeps values beyond the int range out of
// the cast, which would be undefined for them.
int SavedSeconds(float seconds) {
  if (!(seconds > 0)) return 0;
  return seconds >= 2147483647.0f ? std::numeric_limits<int>::max() : static_cast<int>(seconds);
}
}  // namespace

bool Crematorium::IsUnlock() {
  return UIServices::Current().HasHub() && UIServices::Current().WorldID() == 1 &&
         PlayerPrefs::GetInt(CREMATORIUM_UNLOCK, 0) == 1;
}

int Crematorium::Stars() {
  return PlayerPrefs::GetInt("Scene_Star" + std::to_string(UIServices::Current().WorldID()), 0);
}

const SceneModuleUnlockData* Crematorium::UnlockData() const {
  const GameData* gd = G::dc.gd.get();
  if (!gd) return nullptr;
  auto it = gd->sceneModuleUnlockDatasDict.find(sceneModuleUnlockId);
  return it == gd->sceneModuleUnlockDatasDict.end() ? nullptr : it->second;
}

void Crematorium::Awake() {
  SceneBuildBase::Awake();
  lockModel = transform()->Find("Lock");
  unlockingModel = transform()->Find("Unlocking");
  unlockModel = transform()->Find("Unlock");
  // The open flag is tested first because a finish for diamonds can leave the saved seconds above
  // 0; tested the other way round, an opened wing would go back to its countdown.
  if (PlayerPrefs::GetInt(CREMATORIUM_UNLOCK, 0) == 1) {
    UpdataSceneState(CrematoriumState::Unlock);
  } else if (const int saved = PlayerPrefs::GetInt(CREMATORIUM_UNLOCK_TIME, 0); saved > 0) {
    // With 600 seconds saved and 900 spent away, unlockTime becomes -300. The max keeps a negative
    // time away from lengthening the count.
    UpdataSceneState(CrematoriumState::Unlocking);
    // The countdown ran on while the game was closed; at 0 or less the first step opens the wing.
    unlockTime = static_cast<float>(saved) - std::max(0.0f, OfflineRevenue::lastQuitTime);
  }
}

void Crematorium::Start() {
  Init();
  // Ticks in every state; Unlocking returns at once unless a countdown is on.
  wing::EverySecond(this, &Crematorium::Unlocking);
}

// Makes the board once: a later call finds timeText set and returns. Without a scene canvas no
// board is made, yet the countdown still runs, since the tick tests for the board before it writes
// to it.
void Crematorium::Init() {
  SceneCanvas* canvas = UIServices::Current().GetSceneCanvas();
  if (!canvas || timeText) return;
  const GameData* gd = G::dc.gd.get();
  const SceneModuleUnlockData* data = UnlockData();
  Transform* padlock = transform()->Find("Lock/LockModel/Lock");
  const engine::Vector3 at = (padlock ? padlock->position() : transform()->position()) + engine::Vector3(0, 3, 0);
  // The board's callback holds a Ref instead of a bare pointer, so a call after the component is
  // gone finds null and does nothing.
  engine::Ref<Crematorium> self(this);
  timeText = canvas->CreateTimeText(
      at, gd ? gd->costSettingData.crematoriumDiamondCost : 0, data ? static_cast<float>(data->time) : 0,
      [self] {
        if (Crematorium* c = self.get()) c->UnlockComplet();
      },
      BuildType::Cremation, AdPlacement::Unlock_Crematorium, ResourcesChannel::CrematoriumUnlock, false);
  if (engine::GameObject* board = timeText.get()) {
    board->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
    if (Transform* reset = board->transform()->Find("ShowOrHide/Button/Reset"))
      if (auto* label = reset->gameObject()->GetComponentInChildren<engine::Text>()) label->SetText("Finish");
    // Stays hidden until a countdown runs; the tick shows it.
    board->SetActive(false);
  }
}

void Crematorium::ShowBoard(bool shown) {
  if (engine::GameObject* board = timeText.get()) board->SetActive(shown);
}

void Crematorium::UpdataSceneState(CrematoriumState state) {
  crematoriumState = state;
  switch (state) {
    case CrematoriumState::Lock:
      Show(lockModel.get(), true);
      Show(unlockingModel.get(), false);
      Show(unlockModel.get(), false);
      break;
    case CrematoriumState::Unlocking:
      Show(lockModel.get(), true);
      Show(unlockingModel.get(), true);
      Show(unlockModel.get(), false);
      // The lock model itself stays shown; only its padlock child is hidden, at the spot the board
      // is placed above.
      if (Transform* lock = lockModel.get()) Show(lock->Find("LockModel/Lock"), false);
      break;
    case CrematoriumState::Unlock:
      Show(lockModel.get(), false);
      Show(unlockingModel.get(), false);
      Show(unlockModel.get(), true);
      // Also reached on each load with the wing already open, because Awake enters this state
      // again.
      wing::TestHandBook("Memorial", BuildingLevelData::GetLevelByID(17, 1));
      break;
  }
}

bool Crematorium::PayUnlock(const SceneModuleUnlockData& data) {
  UIServices& services = UIServices::Current();
  const std::optional<ResourcesType> type = ParseResourcesType(data.costType);
  // A price in a currency the game does not know is refused, never given away.
  if (!type || (*type != ResourcesType::Money && *type != ResourcesType::Diamond && *type != ResourcesType::Coin)) {
    Log::Warn("Crematorium: unlock cost type '{}' is not a currency; the unlock is refused", data.costType);
    ToastManager::Show("Not enough money :(", 1);
    return false;
  }
  // A negative cost in the record counts as 0, and 0 returns true below without a spend call.
  const int cost = std::max(0, data.cost);
  // Checked ahead of the spend so that the toast can name the currency that is short. The spend
  // may still refuse, and its answer is then the result.
  if (services.GetCurResources(*type) < cost) {
    ToastManager::Show(*type == ResourcesType::Diamond ? "Not enough diamond :("
                       : *type == ResourcesType::Coin  ? "Not enough coin :("
                                                       : "Not enough money :(",
                       1);
    return false;
  }
  if (cost == 0) return true;
  const bool paid = *type == ResourcesType::Diamond ? services.UseDiamonds(cost, ResourcesChannel::UnlockCrematorium)
                                                    : services.UseResources(*type, cost, ResourcesChannel::UnlockCrematorium);
  if (!paid) ToastManager::Show("Not enough money :(", 1);
  return paid;
}

void Crematorium::UnlockPanel() {
  // Outside the Lock state the call does nothing, so a second press during the countdown cannot
  // charge again.
  if (UIServices::Current().WorldID() != 1 || crematoriumState != CrematoriumState::Lock) return;
  const SceneModuleUnlockData* data = UnlockData();
  if (!data) {
    Log::Warn("Crematorium: no unlock record {}", sceneModuleUnlockId);
    return;
  }
  if (Stars() < data->needStar) {
    // The panel has already closed itself.
    ToastManager::Show("Not enough star :(", 1);
    return;
  }
  // The last step that can refuse, so a missing record or too few stars costs the player nothing.
  if (!PayUnlock(*data)) return;
  unlockTime = static_cast<float>(data->time);
  UpdataSceneState(CrematoriumState::Unlocking);
  PlayerPrefs::SetInt(CREMATORIUM_UNLOCKING, 1);
}

int Crematorium::DiamondPrice() const {
  const SceneCanvas* canvas = UIServices::Current().GetSceneCanvas();
  return canvas && timeText ? canvas->GetCostDiamond(timeText.get()) : 0;
}

void Crematorium::CostDiamondUnlock() {
  // Without its board there is no price to pay, and no finish.
  if (crematoriumState != CrematoriumState::Unlocking || !timeText) return;
  UIServices& services = UIServices::Current();
  // Read once, so the balance check and the spend use the same figure.
  const int price = DiamondPrice();
  if (services.GetCurResources(ResourcesType::Diamond) < price) {
    ToastManager::Show("Not enough diamond :(", 1);
    return;
  }
  // Opens only when the diamonds were really spent (a refused spend would have been free).
  if (price > 0 && !services.UseDiamonds(price, ResourcesChannel::CrematoriumUnlock)) {
    ToastManager::Show("Not enough diamond :(", 1);
    return;
  }
  UnlockComplet();
}

void Crematorium::Unlocking() {
  if (crematoriumState != CrematoriumState::Unlocking) return;
  unlockTime -= 1;
  SceneCanvas* canvas = UIServices::Current().GetSceneCanvas();
  ShowBoard(true);
  if (canvas && timeText) canvas->SetTimeText(timeText.get(), unlockTime, true);
  // The panel's widgets are optional: until SetUITImeText hands them over, the tick writes to the
  // board alone.
  if (engine::Image* bar = uiNeedTimeImage.get()) {
    const SceneModuleUnlockData* data = UnlockData();
    if (Transform* first = bar->transform()->GetChild(0))
      if (auto* label = first->gameObject()->GetComponent<engine::Text>())
        label->SetText(TimeManager::GetTimeWithHours(std::max(0.0f, unlockTime)));
    // The bar drains: with 150 of 600 seconds left the fill is 0.25. Without a positive time in
    // the record there is nothing to divide by, and the fill is left as it was.
    if (data && data->time > 0) bar->SetFillAmount(std::clamp(unlockTime / static_cast<float>(data->time), 0.0f, 1.0f));
    if (engine::Text* cost = uiCostText.get()) cost->SetText(std::to_string(DiamondPrice()));
  }
  // This is the figure from which Awake later takes off the time spent away.
  PlayerPrefs::SetInt(CREMATORIUM_UNLOCK_TIME, SavedSeconds(unlockTime));
  if (unlockTime <= 0) UnlockComplet();
}

void Crematorium::UnlockComplet() {
  // Several routes lead here, so a late one, such as the board's callback after the count has
  // ended, must not build the rooms a second time.
  if (crematoriumState == CrematoriumState::Unlock) return;
  Unlock();
  ShowBoard(false);
}

void Crematorium::Unlock() {
  UpdataSceneState(CrematoriumState::Unlock);
  PlayerPrefs::SetInt(CREMATORIUM_UNLOCK, 1);
  // After one physics step, as the rooms' models settle.
  engine::Ref<Crematorium> self(this);
  // The Ref is passed as a parameter and not captured: parameters are copied into the coroutine's
  // frame, while the lambda object holding a capture is gone before the wait ends.
  StartRoutine(
      [](engine::Ref<Crematorium> c) -> engine::Routine {
        co_await engine::WaitForSeconds(0.02f);
        if (Crematorium* wing = c.get()) wing->InitCrematoriumBuild();
      }(self),
      "InitCrematoriumBuild");
  wing::ShowWingMarkers(true);
}

void Crematorium::InitCrematoriumBuild() { wing::BuildWing(false); }

float Crematorium::GetActorIntoCrematoriumRatio() const {
  const GameData* gd = G::dc.gd.get();
  if (!gd) return 0;
  auto it = gd->moduleRatiosDict.find(intoCrematoriumRatioId);
  if (it == gd->moduleRatiosDict.end() || !it->second || it->second->ratio.empty()) return 0;
  const auto& ratio = it->second->ratio;
  // With 4 entries and 6 stars the index is 3. The empty table had to be turned away above, since
  // clamp needs an upper bound that is not below the lower one.
  const int s = std::clamp(Stars(), 0, static_cast<int>(ratio.size()) - 1);
  return ratio[static_cast<size_t>(s)];
}

// Only stores the widgets; the next tick of a running countdown fills them.
void Crematorium::SetUITImeText(engine::Image* image, engine::Text* costText) {
  uiNeedTimeImage = image;
  uiCostText = costText;
}
