/*
 * Shows a chest as a cost prompt or as a card-by-card reveal. HandleEvent unpacks the view model
 * and callbacks sent by Chest, then opens ShowTipPanel or ShowPanel; the prompt's open button
 * settles any price and then goes on to ShowPanel as well. ShowPanel fills the summary slots and
 * starts Reveal, a routine that brings up one item at a time on a large card and waits for
 * NextChestBtnOnClick. After the last item the slots fly in and the close button appears, whose
 * click runs the finish callback. The state lives in curChestViewModle, which the next event
 * replaces.
 */
#include "managers/ChestPanel.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <type_traits>

#include "config/G.h"
#include "core/AudioManager.h"
#include "core/GameEventKey.h"
#include "core/Log.h"
#include "core/LogicNodeMgr.h"
#include "core/UIServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/PanelStatus.h"
#include "ui/PathParts.h"
#include "ui/ToastManager.h"

namespace {
constexpr uint32_t kKeys[] = {GameEventKey::ShowChestPanel, GameEventKey::ShowChestTipPanel};

template <class T>
void Show(const engine::Ref<T>& part, bool on) {
  if (T* p = part.get()) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
      p->SetActive(on);
    else
      p->gameObject()->SetActive(on);
  }
}
template <class T>
bool Shown(const engine::Ref<T>& part) {
  T* p = part.get();
  return p && p->gameObject()->activeSelf();
}
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) { parts::SetText(t.get(), s); }
void SetSprite(const engine::Ref<engine::Image>& i, const std::string& s) {
  if (engine::Image* img = i.get(); img && !s.empty()) img->SetSprite(s);
}
// The whole group fades, its labels too.
void SetAlpha(const engine::Ref<engine::GameObject>& go, float a) {
  engine::GameObject* g = go.get();
  if (!g) return;
  if (auto* group = g->GetComponent<engine::CanvasGroup>())
    group->SetAlpha(a);
  else if (auto* img = g->GetComponent<engine::Image>())
    img->SetAlpha(a);
}
bool IsCard(ChestItemType t) { return t == ChestItemType::RareCard || t == ChestItemType::EpicCard; }
// Callers index by enum value minus 1, so a value of 0 gives -1 and yields null rather than a bad
// read. The pointer is into v itself and lasts only as long as v is unchanged.
template <class V>
const typename V::value_type* Entry(const V& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? &v[static_cast<size_t>(i)] : nullptr;
}
float EaseOutQuad(float t) { return 1 - (1 - t) * (1 - t); }
}  // namespace

// ---- a card face ---------------------------------------------------------------------------

void ChestItemShowUI::InitValue() {
  chestItemData.reset();
  curCountValue = 0;
}

// Shorter numbers sit further left: 7 gives 68, 42 gives 73, 500 gives 75 and 1000 or more gives
// 78.
float ChestItemShowUI::CountX(int64_t count) {
  const float d = count <= 9 ? 10.0f : count <= 99 ? 5.0f : count <= 999 ? 3.0f : 0.0f;
  return 78.0f - d;
}
int ChestItemShowUI::CountFont(int64_t count) { return count < 1000 ? 52 : 38; }

// Stores the current position as the resting place, so the card must be at rest when this is
// called; the motions take their targets from it. It also arms isEnable, which lets ShowItem run
// once.
void ChestItemShowUI::UpdateMessage(const std::shared_ptr<ChestItemVeiwModle>& item) {
  if (!item) return;
  chestItemData = item;
  isEnable = true;
  startPosition = transform()->position();
  curCountValue = item->count;
  const std::string amount = G::FormatNum(static_cast<int>(std::clamp<int64_t>(item->count, 0, INT32_MAX)));
  SetText(addCount, "+" + amount);
  const int kind = static_cast<int>(item->itemType) - 1;
  if (countImg) {
    for (auto& o : showCountIcons) Show(o, false);
    if (auto* o = Entry(showCountIcons, kind)) Show(*o, true);
    SetText(addCount, amount);
    if (engine::Text* t = addCount.get()) {
      if (auto* r = parts::Rect(t->transform())) r->SetAnchoredPosition({CountX(item->count), -3});
      t->SetFontSize(CountFont(item->count));
    }
  }
  SetText(desText, IsCard(item->itemType) ? item->name : std::string());
  SetText(lvText, "lv." + std::to_string(item->curLv));
  // Hidden until the motion ends: PopIn shows name, count and progress, FlyIn the count and
  // progress alone.
  Show(showCountObj, false);
  Show(desText, false);
  Show(progressObj, false);
  Show(lvObj, false);
  Show(newUnlcokObj, false);
  if (auto* s = Entry(itemSprites, kind)) SetSprite(icon, *s);
  isShowProgress = false;
  if (IsCard(item->itemType)) {
    const int q = item->itemType == ChestItemType::RareCard ? 0 : 1;
    if (auto* s = Entry(itemBgs, q)) SetSprite(bg, *s);
    if (auto* s = Entry(lvBgs, q)) SetSprite(lvBg, *s);
    SetText(progressText, std::to_string(item->curCount) + "/" + std::to_string(item->maxCount));
    SetProgress(static_cast<float>(item->curCount));
    SetAlpha(progressObj, 1);
    isShowProgress = true;
    Show(lvObj, true);
    Show(newUnlcokObj, item->isNewUnlock);
    SetSprite(icon, item->iconSp);
  } else {
    if (auto* s = Entry(itemBgs, 2)) SetSprite(bg, *s);
    // Alpha is used because PopIn and FlyIn switch progressObj on whatever the kind; an inactive
    // flag would be undone.
    SetAlpha(progressObj, 0);
  }
  if (engine::Image* i = icon.get()) i->SetNativeSize();
}

// With no data or a maxCount of 0 the bar is drawn full, which also avoids dividing by zero.
void ChestItemShowUI::SetProgress(float shown) {
  const int max = chestItemData ? chestItemData->maxCount : 0;
  if (engine::Image* fill = progress.get()) fill->SetFillAmount(max > 0 ? shown / static_cast<float>(max) : 1.0f);
}

// Used when a second item of the same type and id lands in a filled slot. chestItemData still
// points to the first item, so curCountValue alone holds the total.
void ChestItemShowUI::UpdateShowValue(int64_t count) {
  curCountValue = count;
  SetText(addCount, "+" + G::FormatNum(static_cast<int>(std::clamp<int64_t>(count, 0, INT32_MAX))));
}

void ChestItemShowUI::ShowItemAnimation(float popupDuration, float duration) {
  // Starts 300 below rest; PopIn reads this position as its starting point, so it must be set
  // before the routine starts.
  transform()->SetPosition(startPosition - engine::Vector3(0, 300, 0));
  gameObject()->SetActive(true);
  if (AudioManager* audio = AudioManager::instance.get()) audio->Unlock();
  StopRoutine("Progress");
  StartRoutine(PopIn(popupDuration, duration), "Progress");
}

// Slides to rest, then counts progress up. With curCount 5, count 4 and duration 0.4, the number
// reads 7 at 0.2 s and 9 at the end. The loop draws before it tests v, so the final value is
// written, and a duration of 0 jumps straight to it.
engine::Routine ChestItemShowUI::PopIn(float popupDuration, float duration) {
  const engine::Vector3 from = transform()->position();
  for (float t = 0; t < popupDuration; t += engine::Time::deltaTime()) {
    transform()->SetPosition(from + (startPosition - from) * EaseOutQuad(t / popupDuration));
    co_await engine::NextFrame();
  }
  transform()->SetPosition(startPosition);
  Show(desText, true);
  Show(showCountObj, true);
  Show(progressObj, true);
  if (!chestItemData) co_return;
  const auto cur = static_cast<float>(chestItemData->curCount);
  const auto count = static_cast<float>(chestItemData->count);
  const std::string max = "/" + std::to_string(chestItemData->maxCount);
  for (float t = 0;; t += engine::Time::deltaTime()) {
    const float v = duration > 0 ? std::min(1.0f, t / duration) : 1.0f;
    if (isShowProgress) {
      const float shown = cur + count * v;
      SetText(progressText, std::to_string(static_cast<int64_t>(std::floor(shown))) + max);
      SetProgress(shown);
    }
    if (v >= 1) break;
    co_await engine::NextFrame();
  }
}

void ChestItemShowUI::ShowItem(const engine::Vector3& position, const engine::Vector3& offset) {
  // The flag is spent here, so a slot that got no new item since its last flight stays hidden when
  // Reveal goes over them all.
  if (!isEnable) return;
  isEnable = false;
  transform()->SetPosition(position);
  gameObject()->SetActive(true);
  if (isShowProgress && chestItemData) {
    // Uses the merged total: curCount 3 with items of 2 and 4 shows 9.
    const int64_t sum = curCountValue + chestItemData->curCount;
    SetText(progressText, std::to_string(sum) + "/" + std::to_string(chestItemData->maxCount));
    SetProgress(static_cast<float>(sum));
  }
  StartRoutine(FlyIn(startPosition - offset), "Fly");
}

engine::Routine ChestItemShowUI::FlyIn(engine::Vector3 target) {
  constexpr float kSpeed = 1200;
  for (;;) {
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 gap = target - at;
    const float left = glm::length(gap);
    const float step = kSpeed * static_cast<float>(engine::Time::deltaTime());
    // Ends before step / left can overshoot or divide by zero. With 50 left and a step of 20 it
    // moves twice, then snaps over the last 10.
    if (left <= step || left <= 0.001f) break;
    transform()->SetPosition(at + gap * (step / left));
    co_await engine::NextFrame();
  }
  transform()->SetPosition(target);
  Show(showCountObj, true);
  Show(progressObj, true);
}

void ChestItemShowUI::HideItem(float hideDelay) {
  if (!gameObject()->activeSelf()) return;
  StartRoutine(HideLater(hideDelay), "Hide");
}

engine::Routine ChestItemShowUI::HideLater(float delay) {
  co_await engine::WaitForSeconds(delay);
  Show(desText, false);
  Show(showCountObj, false);
  // Progress may still be counting: the next button opens 0.5 s after the pop starts, while slide
  // and count take 0.7 s.
  StopRoutine("Progress");
  Hide();
}

void ChestItemShowUI::Hide() {
  // Back to rest, so that a card reused by UpdateMessage records the same startPosition again.
  transform()->SetPosition(startPosition);
  gameObject()->SetActive(false);
}

// ---- the prompt's parts -----------------------------------------------------------------------

void ChestItemUI::UpdateMsg(const std::string& tip) {
  parts::SetText(chestTip.get(), tip);
  Show();
}

void ChestOpenBtn::UpdateMsg(ChestStatus status, const ResourcesUsed& cost) {
  const bool priced = status == ChestStatus::Used && cost.resourceType != ResourcesType::None;
  if (priced) {
    for (size_t i = 0; i < iconObjs.size(); ++i)
      if (engine::GameObject* o = iconObjs[i].get()) o->SetActive(static_cast<int>(cost.resourceType) == static_cast<int>(i) + 1);
    parts::SetText(useText.get(), std::to_string(cost.useValue));
  }
  if (engine::GameObject* o = resourcesStatusObj.get()) o->SetActive(priced);
  if (engine::GameObject* o = freeStatusObj.get()) o->SetActive(!priced);
}

void ChestOpenCtrl::ShowChest(ChestType chestType) {
  for (auto& m : chestItems)
    if (engine::GameObject* g = m.get()) g->SetActive(false);
  // Cleared first so that Open and Close do nothing when this type has no model, rather than drive
  // the last one.
  curAnimator = nullptr;
  if (auto* m = Entry(chestItems, static_cast<int>(chestType) - 1); m && m->get()) {
    (*m)->SetActive(true);
    curAnimator = (*m)->GetComponent<engine::Animator>();
  }
  Close();
}
void ChestOpenCtrl::Open() {
  if (engine::Animator* a = curAnimator.get()) a->SetTrigger("Open");
}
void ChestOpenCtrl::Close() {
  if (engine::Animator* a = curAnimator.get()) a->SetTrigger("Close");
}

// ---- the panel ------------------------------------------------------------------------------

void ChestPanel::Awake() {
  LogicNodeMgr* bus = LogicNodeMgr::Instance();
  for (uint32_t key : kKeys) bus->AttachListener(key, this);
  attached_ = true;
  // Listeners hold a Ref, not this, and check it at the click, so a button that outlives the panel
  // calls nothing.
  engine::Ref<ChestPanel> self(this);
  auto wire = [self](const engine::Ref<engine::Button>& b, void (ChestPanel::*action)()) {
    if (engine::Button* button = b.get())
      button->onClick.AddListener([self, action] {
        if (ChestPanel* p = self.get()) (p->*action)();
      });
  };
  wire(openBtn, &ChestPanel::OpenChestOnClick);
  wire(clostBtn, &ChestPanel::HideTipPanel);
  wire(openChestBtn, &ChestPanel::NextChestBtnOnClick);
  wire(closeShowBtn, &ChestPanel::CloseBtnOnClick);
  if (!openCtrl)
    if (engine::GameObject* go = engine::GameObject::Find("ChestOpenCtrl")) openCtrl = go->GetComponent<ChestOpenCtrl>();
  if (!openCtrl)
    if (engine::Transform* t = transform()->FindDeep("ChestOpenCtrl")) openCtrl = t->gameObject()->GetComponent<ChestOpenCtrl>();
  if (engine::GameObject* p = panelUI.get()) p->SetActive(false);
}

void ChestPanel::OnDestroy() {
  if (attached_ && LogicNodeMgr::IsInitialized())
    for (uint32_t key : kKeys) LogicNodeMgr::Instance()->DetachListener(key, this);
  attached_ = false;
}

bool ChestPanel::HandleEvent(uint32_t key, const ParamList* params) {
  if (!params) return true;
  // A missing or differently typed parameter leaves the target as it was, so the targets are
  // cleared before they are taken.
  auto take = [params](size_t i, auto& out) {
    using T = std::decay_t<decltype(out)>;
    if (i < params->size())
      if (const T* v = std::any_cast<T>(&(*params)[i])) out = *v;
  };
  curChestViewModle.reset();
  if (key == GameEventKey::ShowChestTipPanel) {
    saveChestMsgCallback = nullptr;
    showFinishCallback = nullptr;
    take(0, curChestViewModle);
    take(1, saveChestMsgCallback);
    take(2, showFinishCallback);
    ShowTipPanel();
  } else if (key == GameEventKey::ShowChestPanel) {
    showFinishCallback = nullptr;
    take(0, curChestViewModle);
    take(1, showFinishCallback);
    ShowPanel();
  }
  return true;
}

void ChestPanel::ShowTipPanel() {
  if (!curChestViewModle) return;
  const int type = static_cast<int>(curChestViewModle->chestType);
  if (auto* s = Entry(chestOpenIconSprites, type - 1)) SetSprite(chestIc, *s);
  SetText(titleText, std::string(ChestTypeName(curChestViewModle->chestType)) + " Chest");
  for (auto& row : chestItemUIs)
    if (ChestItemUI* r = row.get()) r->Hide();
  const ChestItemVeiwModle *money = nullptr, *coin = nullptr;
  for (const auto& item : curChestViewModle->itemVeiwModles) {
    if (item->itemType == ChestItemType::Money) money = item.get();
    if (item->itemType == ChestItemType::Coin) coin = item.get();
  }
  // Rows are fixed: 0 money, 1 rare, 2 epic, 3 coin. Cards show the chest's totals from the view
  // model, money and coin their names.
  auto row = [this](int i, const std::string& tip) {
    if (auto* r = Entry(chestItemUIs, i); r && r->get()) (*r)->UpdateMsg(tip);
  };
  if (money) row(0, money->name);
  if (curChestViewModle->rareCardCount > 0) row(1, std::to_string(curChestViewModle->rareCardCount));
  if (curChestViewModle->epicCardCount > 0) row(2, std::to_string(curChestViewModle->epicCardCount));
  if (coin) row(3, coin->name);
  used = curChestViewModle->openCost;
  // A price of 0 counts as Free even when a resource type is set, so no payment is tried.
  chestStatus = used.resourceType != ResourcesType::None && used.useValue != 0 ? ChestStatus::Used : ChestStatus::Free;
  if (ChestOpenBtn* b = btnShowUI.get()) b->UpdateMsg(chestStatus, used);
  if (engine::GameObject* p = popupUI.get()) p->SetActive(true);
}

void ChestPanel::HideTipPanel() {
  if (engine::GameObject* p = popupUI.get()) p->SetActive(false);
}

std::string ChestPanel::ShortToast(ResourcesType type) {
  switch (type) {
    case ResourcesType::Money: return "Not enough money :(";
    case ResourcesType::Coin: return "Not enough coin :(";
    case ResourcesType::Ticket: return "Not enough ticket :(";
    default: return "Not enough diamond :(";
  }
}

void ChestPanel::OpenChestOnClick() {
  // A failed payment returns with the prompt open and the grant callback kept, so the player can
  // try again. The short-circuit keeps a free chest from reaching UseResources.
  if (chestStatus == ChestStatus::Used &&
      !UIServices::Current().UseResources(used.resourceType, used.useValue, "chest")) {
    ToastManager::Show(ShortToast(used.resourceType), 1.0f, used.resourceType);
    return;
  }
  OpenChest();
}

void ChestPanel::OpenChest() {
  HideTipPanel();
  // Runs before the grant because ShowPanel reads the _Card_ keys that the grant sets to 1; the
  // other way round no card here would count as new.
  ShowPanel();
  // Moved out and cleared before the call, so the same grant cannot be run twice and the
  // callback's hold on the chest ends with this method.
  CallBack grant = std::move(saveChestMsgCallback);
  saveChestMsgCallback = nullptr;
  if (grant) grant();
}

void ChestPanel::SetCount(int count) {
  chestItemCount = count;
  SetText(itemCountText, std::to_string(count));
}

void ChestPanel::ShowPanel() {
  if (!curChestViewModle) return;
  const auto& items = curChestViewModle->itemVeiwModles;
  const int world = UIServices::Current().WorldID();
  for (const auto& item : items)
    if (IsCard(item->itemType))
      item->isNewUnlock =
          engine::PlayerPrefs::GetInt(std::to_string(world) + "_Card_" + std::to_string(item->itemId), 0) != 1;
  Show(closeShowBtn, false);
  SetCount(static_cast<int>(items.size()));
  chestIconIndex = static_cast<int>(curChestViewModle->chestType) - 1;
  if (chestIconIndex < 0 || static_cast<size_t>(chestIconIndex) >= chestCloseIconSprites.size()) {
    Log::Error("宝箱面板资源缺少请检查");
    chestIconIndex = 0;
  }
  if (auto* s = Entry(chestCloseIconSprites, chestIconIndex)) SetSprite(chestIcon, *s);
  Show(showItem, false);

  // j walks items and slots together while fill counts the slots used. Items of card A, B and A
  // fill two slots, and A's second count is added to its first. itemType and itemId must both
  // match, so money and coin, whose itemId stays 0, do not merge.
  std::vector<ChestItemShowUI*> filled;
  size_t fill = 0;
  for (size_t j = 0; j < chestItemShowUIs.size(); ++j) {
    if (ChestItemShowUI* slot = chestItemShowUIs[j].get()) slot->gameObject()->SetActive(false);
    if (fill < chestItemShowUIs.size())
      if (ChestItemShowUI* s = chestItemShowUIs[fill].get()) s->InitValue();
    if (j >= items.size()) continue;
    const auto& item = items[j];
    auto same = std::find_if(filled.begin(), filled.end(), [&item](ChestItemShowUI* s) {
      return s->chestItemData && s->chestItemData->itemType == item->itemType && s->chestItemData->itemId == item->itemId;
    });
    if (same != filled.end()) {
      (*same)->UpdateShowValue((*same)->curCountValue + item->count);
      continue;
    }
    if (fill >= chestItemShowUIs.size()) continue;
    if (ChestItemShowUI* s = chestItemShowUIs[fill].get()) {
      s->UpdateMessage(item);
      filled.push_back(s);
    }
    ++fill;
  }
  if (ChestOpenCtrl* ctrl = openCtrl.get()) ctrl->ShowChest(curChestViewModle->chestType);
  // A reveal still running for an earlier chest would otherwise go on alongside this one.
  StopRoutine("Reveal");
  StartRoutine(Reveal(), "Reveal");
  engine::GameObject* screen = panelUI.get();
  if (screen) screen->SetActive(true);
  PanelStatus::IsPopUpShow(true, this);
}

engine::Routine ChestPanel::Reveal() {
  // Own copy: HandleEvent may reset curChestViewModle while the routine is waiting.
  const std::shared_ptr<ChestViewModle> chest = curChestViewModle;
  float wait = 0.4f;
  for (const auto& item : chest->itemVeiwModles) {
    // Cleared for each item, or the last click would pass this item's wait at once.
    isNextStip = false;
    if (engine::Button* b = openChestBtn.get()) b->SetInteractable(false);
    if (ChestOpenCtrl* ctrl = openCtrl.get()) ctrl->Open();
    if (engine::Text* t = itemCountText.get()) t->transform()->SetLocalScale({0.8f, 0.8f, 1});
    co_await engine::WaitForSeconds(0.2);
    if (engine::Text* t = itemCountText.get()) t->transform()->SetLocalScale({1, 1, 1});
    SetCount(chestItemCount - 1);
    // The step above already took 0.2 s, so the first card comes 0.4 s after its opening and later
    // ones after 0.25 s.
    co_await engine::WaitForSeconds(std::max(0.0f, wait - 0.2f));
    wait = 0.25f;
    if (ChestItemShowUI* big = showItem.get()) {
      big->UpdateMessage(item);
      big->ShowItemAnimation(0.3f, 0.4f);
    }
    co_await engine::WaitForSeconds(0.5);
    if (engine::Button* b = openChestBtn.get()) b->SetInteractable(true);
    ChestPanel* me = this;
    co_await engine::WaitUntil([me] { return me->isNextStip; });
  }
  // Three items or fewer land lower, by 150 per 1334 of screen height: 2668 gives 300.
  const float lower = chest->itemVeiwModles.size() <= 3
                          ? static_cast<float>(engine::Engine::Get().screenHeight()) * 150.0f / 1334.0f
                          : 0.0f;
  const engine::Vector3 up{0, 1, 0};
  const engine::Vector3 from =
      (chestUI ? chestUI->transform()->position() : transform()->position()) + up * 500.0f;
  for (auto& slot : chestItemShowUIs)
    if (ChestItemShowUI* s = slot.get()) s->ShowItem(from, up * lower);
  co_await engine::WaitForSeconds(1.0);
  Show(closeShowBtn, true);
}

void ChestPanel::NextChestBtnOnClick() {
  // Wakes Reveal's WaitUntil. The large card is gone after 0.1 s, before the next item is put on
  // it about 0.25 s after the click.
  isNextStip = true;
  if (engine::Button* b = openChestBtn.get()) b->SetInteractable(false);
  if (ChestItemShowUI* big = showItem.get()) big->HideItem(0.1f);
}

// ShowPanel hides the close button and Reveal shows it last, so its own active flag doubles as the
// finished state.
bool ChestPanel::RevealDone() const { return Shown(closeShowBtn); }

void ChestPanel::HidePanel() {
  if (engine::GameObject* p = panelUI.get()) p->SetActive(false);
  // A chest opened over the shop leaves the shop's hold on the pop-up flag.
  PanelStatus::IsPopUpShow(false, this);
}

void ChestPanel::CloseBtnOnClick() {
  // Hidden first, since finish may open the next chest in this same panel. The copy below is
  // needed because HandleEvent can then overwrite showFinishCallback while it runs.
  HidePanel();
  CallBack finish = showFinishCallback;
  if (finish) finish();
}
