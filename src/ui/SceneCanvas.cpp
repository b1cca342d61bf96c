/*
 * Clones hidden templates into bars, countdown boards, emoji bubbles and money labels, and runs
 * the boards' skip logic. Bars and boards are found again through maps keyed by instance id, so
 * callers hold only the object. The caller feeds the remaining seconds to SetTimeText, which
 * stores the current price in the board's record; a tap then charges that stored price in
 * ResetBoard. Free skips share cooldowns held by the canvas, which a once-a-second tick runs down.
 * Money labels come from a pool and go back to it after their rise.
 */
#include "ui/SceneCanvas.h"

#include <cmath>
#include <limits>

#include <string>

#include "config/G.h"
#include "engine/core/Engine.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Log.h"
#include "engine/scene/Instantiate.h"
#include "ui/ToastManager.h"
#include "core/UIServices.h"

namespace {
constexpr const char* kNotEnoughDiamond = "Not enough diamond :(";

// Erases the entries whose object reference tests empty. It runs before an insert, so the maps
// don't collect dead entries over a long scene. The compile-time branch lets one function serve
// both maps: board records are judged by their model, bars by their fill image.
template <class Map>
void DropDead(Map& map) {
  std::erase_if(map, [](const auto& entry) {
    if constexpr (requires { entry.second.model; })
      return !entry.second.model;
    else
      return !entry.second;
  });
}
}  // namespace

void SceneCanvas::Awake() {
  // The pool calls this when it needs a new label; a missing template yields null, which
  // ShowMoneyText checks for.
  moneyTextObjPool = GameObjectPool([this](engine::Transform* parent) -> engine::GameObject* {
    if (!moneyTextObj) return nullptr;
    return engine::Instantiate(moneyTextObj.get(), parent);
  });
  // The templates are turned before anything is cloned, so the copies start out facing the right
  // way and need no turning of their own.
  if (auto forward = UIServices::Current().CameraForward())
    for (auto* t : {&barObj, &timeBulletinBoard, &emojiFrame, &moneyTextObj})
      if (engine::GameObject* go = t->get()) go->transform()->SetForward(*forward);
  cemeteryCdTime = {};
  loungeCdTime = {};
  otherCdTime = {};
  // Only the cooldown lengths come from the config; without it they keep their defaults.
  if (G::dc.gd) {
    cemeteryCdTime.cdTime = G::dc.gd->cdTimeData.cemeteryResetTimeCd;
    loungeCdTime.cdTime = G::dc.gd->cdTimeData.loungeResetTimeCd;
  }
}

// Registers the tick on the first frame and never again: a second registration would run the
// cooldowns down at double speed.
void SceneCanvas::Update() {
  if (tickAdded_) return;
  tickAdded_ = true;
  engine::Ref<SceneCanvas> self(this);
  UIServices::Current().AddPerSecond(
      [self] {
        if (SceneCanvas* canvas = self.get()) canvas->PerSecondTick();
      },
      this);
}

void SceneCanvas::PerSecondTick() {
  if (cemeteryCdTime.time > 0) cemeteryCdTime.time -= 1;
  if (loungeCdTime.time > 0) loungeCdTime.time -= 1;
}

// The copy goes under the template's own parent and is then placed by world position. Null means
// no template or a failed clone, and the Create methods pass it on to their callers.
engine::GameObject* SceneCanvas::CloneTemplate(const engine::Ref<engine::GameObject>& original,
                                               const engine::Vector3& position) {
  engine::GameObject* source = original.get();
  if (!source) {
    engine::Log::Error("SceneCanvas: a template is missing");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(source, source->transform()->parent());
  if (!copy) return nullptr;
  copy->transform()->SetPosition(position);
  return copy;
}

engine::GameObject* SceneCanvas::CreateBar(const engine::Vector3& postion) {
  engine::GameObject* bar = CloneTemplate(barObj, postion);
  if (!bar) return nullptr;
  bar->SetActive(false);
  DropDead(barDict);
  // A bar without a fill image is still returned, but its entry is empty, so SetBarProgress leaves
  // it alone.
  engine::Transform* fill = bar->transform()->GetChild(1);
  barDict[bar->instanceId()] = fill ? fill->gameObject()->GetComponent<engine::Image>() : nullptr;
  return bar;
}

void SceneCanvas::SetBarProgress(engine::GameObject* bar, float value) {
  if (!bar) return;
  auto it = barDict.find(bar->instanceId());
  if (it == barDict.end()) return;
  if (engine::Image* fill = it->second.get()) fill->SetFillAmount(value);
}

// Builds the record beside the clone and stores it last, once complete. Parts not found stay empty
// references, which the later updates tolerate.
engine::GameObject* SceneCanvas::CreateTimeText(const engine::Vector3& postion, int cost, float timeMax,
                                                std::function<void()> action, BuildType buildType,
                                                const std::string& placement, const std::string& channel,
                                                bool isCanPlayAd) {
  engine::GameObject* obj = CloneTemplate(timeBulletinBoard, postion);
  if (!obj) return nullptr;
  obj->SetActive(false);

  BulletinBoard b;
  b.model = obj;
  b.resetButton = obj->GetComponentInChildren<engine::Button>(true);
  if (engine::Button* reset = b.resetButton.get()) {
    // The part paths are relative to the button, not to the board's root.
    engine::Transform* under = reset->transform();
    auto part = [under](const char* path) -> engine::GameObject* {
      engine::Transform* t = under->Find(path);
      return t ? t->gameObject() : nullptr;
    };
    if (auto* go = part("ShowAdImageButton")) b.showAdImageButton = go->GetComponent<engine::Button>();
    if (auto* go = part("TimeText")) b.timeText = go->GetComponent<engine::Text>();
    if (auto* go = part("Diamonds/CostText")) b.costText = go->GetComponent<engine::Text>();
    if (auto* go = part("AdImage")) b.adImage = go->GetComponent<engine::Image>();
    b.tickets = part("Tickets");
    b.freeText = part("Free");
  } else {
    engine::Log::Error("SceneCanvas: the countdown board has no button");
  }
  if (engine::Text* price = b.costText.get()) price->SetText(std::to_string(cost));
  b.timeMax = timeMax;
  b.originalCost = cost;
  b.cost = cost;
  b.action = std::move(action);
  b.buildType = buildType;
  b.placement = placement;
  b.channel = channel;
  b.isCanPlayAd = isCanPlayAd;
  // The record points at a cooldown inside the canvas, so boards of one facility type share it: a
  // free skip on one cemetery board makes the other cemetery boards wait too.
  b.cd = buildType == BuildType::Cemetery      ? &cemeteryCdTime
         : buildType == BuildType::StaffLounge ? &loungeCdTime
                                               : &otherCdTime;

  // The listeners hold checked references and look the record up at each tap, since the board or
  // its map entry may be gone by then.
  engine::Ref<SceneCanvas> self(this);
  engine::Ref<engine::GameObject> board(obj);
  if (engine::Button* reset = b.resetButton.get())
    reset->onClick.AddListener([self, board] {
      if (self && board) self->ResetBoard(board.get());
    });
  if (engine::Button* toggle = b.showAdImageButton.get())
    toggle->onClick.AddListener([self, board] {
      if (self && board) self->SwitchBoard(board.get());
    });

  // Child 0 carries the global visibility switch, which leaves the root's active flag free for the
  // caller to show or hide this one board.
  if (engine::Transform* visible = obj->transform()->GetChild(0))
    visible->gameObject()->SetActive(m_bIsShowTimeBulletinBoard);
  DropDead(timeBulletinBoardDict);
  timeBulletinBoardDict[obj->instanceId()] = std::move(b);
  return obj;
}

// The pointer is good only while the entry stays in the map; anything that may create or drop
// boards calls for a new lookup.
BulletinBoard* SceneCanvas::Board(const engine::GameObject* board) {
  if (!board) return nullptr;
  auto it = timeBulletinBoardDict.find(board->instanceId());
  return it == timeBulletinBoardDict.end() ? nullptr : &it->second;
}

const BulletinBoard* SceneCanvas::FindBoard(const engine::GameObject* board) const {
  return const_cast<SceneCanvas*>(this)->Board(board);
}

std::string SceneCanvas::FormatCountdown(float second) {
  // Written as a negated test so that NaN reads as zero too, like negative times.
  if (!(second >= 0)) return "00:00:00";
  // Rounded to whole seconds first, so that 59.6 s reads one minute, never "00:00:60".
  const double rounded = std::floor(static_cast<double>(second) + 0.5);
  // The cap keeps the conversion to an integer in range, even for infinity.
  const long long total = rounded > 1e12 ? 1000000000000LL : static_cast<long long>(rounded);
  // Written by hand: the boards tick every second, and formatting showed in the profile.
  const long long hours = total / 3600;
  // Hours are padded to two digits but may grow beyond them: 360000 s reads "100:00:00".
  std::string out = hours < 10 ? "0" + std::to_string(hours) : std::to_string(hours);
  for (const long long part : {total % 3600 / 60, total % 60}) {
    out += ':';
    out += static_cast<char>('0' + part / 10);
    out += static_cast<char>('0' + part % 10);
  }
  return out;
}

int SceneCanvas::SkipCost(float second, float timeMax, int originalCost, bool isFive) {
  // In single precision, as the price has always been worked out: 0.1 is not exact, so a step
  // of 6 of a price of 100 costs 61.
  float step = 10.0f;
  // Without a usable time the step stays at 10, which is the full price.
  if (timeMax > 0 && std::isfinite(second)) step = std::ceil(second / timeMax * 10.0f);
  float price = std::ceil(step * 0.1f * static_cast<float>(originalCost));
  if (isFive) price = std::ceil(price / 5.0f) * 5.0f;
  // Converting an out-of-range float to int is undefined, so the ends are clamped first; the
  // negated test catches NaN as well.
  if (!(price < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
  if (price < static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(price);
}

bool SceneCanvas::Shown(const engine::GameObject* obj) { return obj && obj->activeSelf(); }

void SceneCanvas::SetShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (engine::GameObject* go = obj.get()) go->SetActive(shown);
}

namespace {
template <class C>
engine::GameObject* ObjectOf(const engine::Ref<C>& c) {
  return c ? c->gameObject() : nullptr;
}
void Show(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
// The price's parent is switched rather than the number, so whatever sits beside the number goes
// with it.
engine::GameObject* PriceGroup(const BulletinBoard& b) {
  engine::GameObject* price = ObjectOf(b.costText);
  if (!price) return nullptr;
  engine::Transform* parent = price->transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}
}  // namespace

// Call this for each countdown change: it also refreshes the price that the next tap will charge.
void SceneCanvas::SetTimeText(engine::GameObject* timeText, float second, bool isFive) {
  BulletinBoard* b = Board(timeText);
  if (!b) return;
  if (engine::Text* text = b->timeText.get()) text->SetText(FormatCountdown(second));
  // A negative time only resets the text; the price and the visible parts stay as last set.
  if (second < 0) return;

  b->cost = SkipCost(second, b->timeMax, b->originalCost, isFive);
  if (engine::Text* price = b->costText.get()) price->SetText(std::to_string(b->cost));

  engine::GameObject* toggle = ObjectOf(b->showAdImageButton);
  engine::GameObject* marker = ObjectOf(b->adImage);
  if (UIServices::Current().GetCurResources(ResourcesType::Diamond) >= b->cost) {
    Show(PriceGroup(*b), true);
    Show(toggle, false);
    SetShown(b->freeText, false);
    SetShown(b->tickets, false);
  } else if (!Shown(marker) && !Shown(b->freeText.get()) && !Shown(b->tickets.get())) {
    Show(toggle, true);
  }
  // SwitchBoard turns the marker on; the next update trades it for the free label here.
  if (Shown(marker)) {
    Show(PriceGroup(*b), false);
    SetShown(b->freeText, true);
    Show(marker, false);
  }
}

// The state a refused skip falls back to: price and switch visible, free offer withdrawn.
void SceneCanvas::ShowPriceState(BulletinBoard& b) {
  Show(ObjectOf(b.showAdImageButton), true);
  Show(PriceGroup(b), true);
  Show(ObjectOf(b.adImage), false);
  SetShown(b.freeText, false);
  SetShown(b.tickets, false);
}

void SceneCanvas::ResetBoard(engine::GameObject* board) {
  BulletinBoard* b = Board(board);
  if (!b) return;
  UIServices& services = UIServices::Current();
  // Copied out of the record, because running it may remove the board and the record with it.
  const std::function<void()> action = b->action;
  if (b->cost <= 0) {
    // Nothing left to pay for.
    if (action) action();
  } else if (services.GetCurResources(ResourcesType::Diamond) < b->cost) {
    if (b->cd->time > 0) {
      engine::Log::Info("重置冷却中-");
      ShowPriceState(*b);
      return;
    }
    // A free skip only where the board offers one and the reset-time mission has been rewarded.
    if (!b->isCanPlayAd || !isMissionComplet) {
      ToastManager::Show(kNotEnoughDiamond, 1);
      ShowPriceState(*b);
      return;
    }
    // The shared cooldown starts before the ad is requested, and the action is handed over with
    // the request instead of being run here.
    b->cd->time = b->cd->cdTime;
    services.PlayAd(std::to_string(services.WorldID()) + ":" + b->placement, action);
  } else {
    // Paid first: a refused spend grants nothing.
    const int cost = b->cost;
    if (!services.UseDiamonds(cost, b->channel)) {
      ToastManager::Show(kNotEnoughDiamond, 1);
      ShowPriceState(*b);
      return;
    }
    engine::Log::Info("消耗了钻石 {}", cost);
    if (action) action();
  }
  // The action may have made other boards; look this one up again.
  b = Board(board);
  if (!b) return;
  Show(PriceGroup(*b), true);
  Show(ObjectOf(b->showAdImageButton), true);
  SetShown(b->freeText, false);
  SetShown(b->tickets, false);
}

// Only changes what the board shows; the skip itself takes a tap on the board, through ResetBoard.
void SceneCanvas::SwitchBoard(engine::GameObject* board) {
  BulletinBoard* b = Board(board);
  if (!b) return;
  if (!Shown(ObjectOf(b->adImage))) ToastManager::Show(kNotEnoughDiamond, 1);
  if (!b->isCanPlayAd || !isMissionComplet) return;
  if (b->cd->time > 0) {
    engine::Log::Info("重置冷却中");
    return;
  }
  Show(ObjectOf(b->showAdImageButton), false);
  Show(PriceGroup(*b), false);
  Show(ObjectOf(b->adImage), true);
  SetShown(b->freeText, false);
  SetShown(b->tickets, false);
}

int SceneCanvas::GetCostDiamond(engine::GameObject* obj) const {
  const BulletinBoard* b = FindBoard(obj);
  // An unknown object gives 0, the same as a board with nothing left to pay.
  return b ? b->cost : 0;
}

void SceneCanvas::SetTextMaxTime(engine::GameObject* timeText, float maxTime) {
  // The stored price follows at the next SetTimeText.
  if (BulletinBoard* b = Board(timeText)) b->timeMax = maxTime;
}

// The bubble is kept in no map, so the caller must hold on to it to remove it later.
engine::GameObject* SceneCanvas::CreateEmojiFrame(const engine::Vector3& postion, EmojiType emojiType) {
  engine::GameObject* bubble = CloneTemplate(emojiFrame, postion);
  if (!bubble) return nullptr;
  if (engine::Transform* content = bubble->transform()->FindDeep("content"))
    if (auto* image = content->gameObject()->GetComponent<engine::Image>(); image && emoji)
      image->SetSprite(emoji->GetEmojiSprite(emojiType));
  bubble->SetActive(true);
  return bubble;
}

void SceneCanvas::ShowOrHideTimeBulletinBoard(bool enable) {
  // Remembered as well as applied, so that boards created later start in the same state.
  m_bIsShowTimeBulletinBoard = enable;
  for (auto& [id, b] : timeBulletinBoardDict)
    if (engine::GameObject* model = b.model.get())
      if (engine::Transform* visible = model->transform()->GetChild(0)) visible->gameObject()->SetActive(enable);
}

void SceneCanvas::ShowMoneyText(const engine::Vector3& pos, int money) {
  if (!moneyTextObj) return;
  engine::GameObject* label = moneyTextObjPool.GetGameObject(moneyTextObj->transform()->parent());
  if (!label) return;
  engine::Transform* t = label->transform();
  // A label from the pool may still have tweens from its last use, which would fight the new ones
  // over position and scale.
  engine::Tweens::KillTweensOf(t);
  t->SetPosition(pos);
  if (auto* text = label->GetComponentInChildren<engine::Text>(true)) text->SetText("+" + std::to_string(money));
  t->SetLocalScale(engine::Vector3(0.01f));
  // The rise takes 1.12 s and the growth 0.8 s of the 1.6 s, so the label rests at the top before
  // it goes back.
  engine::Tweens::Move(t, pos + engine::Vector3(0, 3, 0), 0.7f * kMoneyTextTime);
  engine::Tweens::Scale(t, 0.014f, 0.5f * kMoneyTextTime);
  StartRoutine(ReturnMoneyText(label));
}

// The label is taken by value as a checked reference, because it may be destroyed during the wait.
engine::Routine SceneCanvas::ReturnMoneyText(engine::Ref<engine::GameObject> label) {
  co_await engine::WaitForSeconds(kMoneyTextTime);
  if (engine::GameObject* go = label.get()) moneyTextObjPool.RemoveGameObject(go);
}
