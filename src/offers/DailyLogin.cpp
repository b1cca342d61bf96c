/*
 * Decides at start whether a daily reward is due, builds one week of cells and pays the claimed
 * one. Start leads to IsShowDailyLogin, which either opens the panel or sends OnlineFocus at once;
 * after an opened panel, HidePanel sends it instead, both only while the application has focus.
 * InitDailyLogin ties the buttons to the due cell, and each claim runs through ReceiveReward,
 * which saves it, pays and schedules the close. The saved day decides whether a claim is due, the
 * saved count which cell it is.
 */
#include "offers/DailyLogin.h"

#include <algorithm>
#include <limits>

#include "config/ConfigEnums.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/GameEventKey.h"
#include "core/Log.h"
#include "core/LogicNodeMgr.h"
#include "core/ResourcesChannel.h"
#include "core/TimeManager.h"
#include "core/UIServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "managers/ChestCtrl.h"
#include "ui/PanelStatus.h"
#include "ui/UIEffect.h"

using engine::PlayerPrefs;

namespace {
constexpr float kClaimToClose = 0.1f;  // seconds from a claim to the closing tween
constexpr float kCloseSeconds = 0.5f;

int Times(int64_t a, int64_t b) {
  // The product is taken in 64 bits and then clamped, so two int factors cannot wrap:
  // 2,000,000,000 x 2 gives 2147483647, and a negative product gives 0.
  return static_cast<int>(std::clamp<int64_t>(a * b, 0, std::numeric_limits<int>::max()));
}

// A null parent gives null, so lookups can be chained and an absent part of the panel is skipped.
engine::Transform* Child(engine::Transform* t, const char* path) { return t ? t->Find(path) : nullptr; }

template <class T>
T* On(engine::Transform* t) {
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void SetShown(engine::Transform* t, bool on) {
  if (t) t->gameObject()->SetActive(on);
}

// The icon and size of each reward kind: (index into rewardIcons, width, height).
struct IconOf {
  const char* name;
  int index;
  float width, height;
};
// Diamond and Ticket share sprite 1 and differ only in size.
constexpr IconOf kIcons[] = {{"Income", 0, 128, 96},   {"Diamond", 1, 220, 366},   {"Ticket", 1, 198, 329.4f},
                             {"FreeChest", 3, 172, 110}, {"RareChest", 4, 172, 110}, {"EpicChest", 5, 188, 145},
                             {"Coin", 6, 123, 114}};

// An unset charge function or a negative charge counts as 0.
int OneVisitor() { return ChestCtrl::oneVisitorCharge ? std::max(ChestCtrl::oneVisitorCharge(false), 0) : 0; }
}  // namespace

void DailyLogin::Awake() {
  engine::Transform* window = transform()->Find("Panel");
  if (window) panel = window->gameObject();
  closeButton = On<engine::Button>(Child(window, "Bg/CloseButton"));
  claimButton = On<engine::Button>(Child(window, "Bg/ClaimButton"));
  doubleButton = On<engine::Button>(Child(window, "Bg/DoubleButton"));
}

void DailyLogin::Start() {
  ClearButtons();
  engine::Ref<DailyLogin> self(this);
  // The Ref lets the delayed call do nothing if the component is destroyed before it runs.
  Invoke("IsShowDailyLogin", engine::Time::fixedDeltaTime(), [self] {
    if (DailyLogin* d = self.get()) d->IsShowDailyLogin();
  });
}

void DailyLogin::ClearButtons() {
  // Each build adds its own claim listeners; without this wipe a second build would leave the old
  // ones in place and one press would run both. The close button gets its plain hide back at once.
  for (engine::Button* b : {closeButton.get(), claimButton.get(), doubleButton.get()})
    if (b) b->onClick.RemoveAllListeners();
  engine::Ref<DailyLogin> self(this);
  if (engine::Button* b = closeButton.get()) b->onClick.AddListener([self] {
      if (DailyLogin* d = self.get()) d->HidePanelUIAnimation();
    });
}

bool DailyLogin::IsOpen() const { return panel && panel->activeSelf(); }

void DailyLogin::IsShowDailyLogin() {
  const int today = TimeManager::GetTodayIndex();
  // With no claim saved, -1 lies before day 0, so day 0 counts as new too.
  int saved = PlayerPrefs::GetInt(DAILYLOGIN_REWARD_GAINED_DAY, -1);
  // A claim beyond tomorrow was made under a clock set far ahead: it counts as today's claim,
  // so the next one comes tomorrow rather than on that far day. Tomorrow itself can be a change
  // of time zone and stays.
  if (saved > today + 1) {
    Log::Warn("Daily login: the last claim is dated day {}, {} days after today; it counts as today's", saved,
              saved - today);
    // With today 10 and a saved day of 400, 10 is written back and day 11 is due again. A saved 11
    // stays, and the next claim is then due on day 12.
    PlayerPrefs::SetInt(DAILYLOGIN_REWARD_GAINED_DAY, today);
    saved = today;
  }
  // No recorded first login is no install day to count from: as on the first run, no panel.
  const bool installed = PlayerPrefs::HasKey("first_login_time");
  if (IsNewDay(saved, today) && installed && !TimeManager::isFirstLogin) {
    InitDailyLogin();
    if (isShowPanel) {
      ShowPanel();
      return;
    }
    // The table is used up: the offline earnings still get their check at this start.
  }
  if (engine::Application::isFocused() && LogicNodeMgr::IsInitialized())
    LogicNodeMgr::Instance()->SendEvent(GameEventKey::OnlineFocus);
}

int DailyLogin::RewardIndex(int savedCount, int savedDay, int today) {
  // Cells count from 0, so the number of claims is also the position of the next cell: after three
  // claims that is cell 3, or cell 2 while it is still the day of the third claim.
  int rewardIndex = std::max(savedCount, 0);
  // Opened again on the day of a claim (the developer panel), or with the clock set back: the
  // cell claimed last.
  if (!IsNewDay(savedDay, today)) rewardIndex = std::max(rewardIndex - 1, 0);
  // Claiming cells 1 and 0 together raises the count to 2, so the next new day goes on with cell
  // 2.
  if (today >= 1 && savedCount <= 0) rewardIndex = 1;  // the catch-up claim: the first two cells
  return rewardIndex;
}

void DailyLogin::InitDailyLogin() {
  ClearButtons();
  dailyLoginStatuses.clear();
  const int savedCount = PlayerPrefs::GetInt(DAILYLOGIN_REWARD_GAINED_COUNT, 0);
  const int savedDay = PlayerPrefs::GetInt(DAILYLOGIN_REWARD_GAINED_DAY, -1);
  const int today = TimeManager::GetTodayIndex();
  const int rewardIndex = RewardIndex(savedCount, savedDay, today);
  const GameData* gd = G::dc.gd.get();
  const size_t week = static_cast<size_t>(rewardIndex / daySpace);
  // Index 9 falls in week 1. Past the last week, or without game data, the cells stay cleared and
  // isShowPanel keeps ShowPanel from opening an empty panel.
  if (!gd || week >= gd->dailyLoginData.size()) {
    isShowPanel = false;
    return;
  }
  isShowPanel = true;
  const auto& rewards = gd->dailyLoginData[week].dailyReward;
  for (size_t i = 0; i < rewards.size() && i < static_cast<size_t>(daySpace); ++i) {
    DailyLoginItemUI cell(rewards[i]);
    // The third cell of the second week gets 1 x 7 + 2 = 9. This number also forms the key of the
    // saved claim, so weeks do not share marks.
    cell.day = static_cast<int>(week) * daySpace + static_cast<int>(i);
    cell.receive = PlayerPrefs::GetInt(DAILYLOGIN_REWARD + std::to_string(cell.day), 0) == 1;
    dailyLoginStatuses.push_back(cell);
  }
  if (dailyLoginStatuses.size() != static_cast<size_t>(daySpace))
    Log::Warn("DailyLogin: week {} holds {} rewards, not {}", week, dailyLoginStatuses.size(), daySpace);

  engine::Transform* window = panel ? panel->transform() : nullptr;
  const bool firstOpen = !dailyLoginStatuses.empty() && !dailyLoginStatuses[0].receive;
  // Index 1 alone is no catch-up: a player who claimed on day 0 also stands there at the next
  // claim, but with cell 0 already received.
  const bool catchUp = rewardIndex == 1 && firstOpen;
  engine::Ref<DailyLogin> self(this);
  for (size_t i = 0; i < dailyLoginStatuses.size(); ++i) {
    DailyLoginItemUI& cell = dailyLoginStatuses[i];
    const std::string path = i == 6 ? "Bg/Day7" : "Bg/From_1_To_6_day/Day" + std::to_string(i + 1);
    engine::Transform* t = Child(window, path.c_str());
    cell.receiveButton = t;
    GetRewardIcon(cell.name, On<engine::Image>(Child(t, "GoodsImage")));
    auto* bg = On<engine::Image>(t);
    if (cell.receive) {
      if (bg) bg->SetSprite(rewardBgClaimed);
      SetShown(Child(t, "ClaimBg"), true);
    } else {
      SetShown(Child(t, "ClaimBg"), false);
      // In a catch-up the first cell is lit along with the second. Other open cells keep the
      // sprite they have.
      if (bg && (cell.day == rewardIndex || (catchUp && cell.day == static_cast<int>(week) * daySpace)))
        bg->SetSprite(i == 6 ? rewardBgCanClaim7 : rewardBgCanClaim);
    }
    if (auto* amount = On<engine::Text>(Child(t, "RewardText"))) {
      if (cell.name == "Income") {
        // Every money cell shows its amount at today's income, so a player sees what the day pays.
        amount->SetText(G::FormatNum(Times(OneVisitor(), cell.reward)));
      } else if (cell.name == "Diamond" || cell.name == "Coin") {
        amount->SetText(std::to_string(cell.reward));
      } else if (cell.name == "Ticket") {
        // ReceiveReward pays a ticket as diamonds, so the cell shows that amount and not reward.
        amount->SetText(std::to_string(cell.diamondsReplace));
      }
    }
    // Only the due cell goes on to wire the buttons.
    if (cell.day != rewardIndex) continue;
    if (cell.receive) {
      SetShown(claimButton ? claimButton->transform() : nullptr, false);
      SetShown(doubleButton ? doubleButton->transform() : nullptr, false);
      continue;
    }
    // Cells are found by index: the list stays as built until the next build clears these.
    auto claim = [self, i, catchUp](bool doubled) {
      DailyLogin* d = self.get();
      if (!d) return;
      if (DailyLoginItemUI* c = d->Cell(i)) d->ReceiveReward(*c, doubled);
      // The due cell is paid first, then cell 0; each call passes the receive test by itself and
      // adds one to the saved count.
      if (catchUp)
        if (DailyLoginItemUI* first = d->Cell(0)) d->ReceiveReward(*first, doubled);
    };
    if (engine::Button* b = claimButton.get()) b->onClick.AddListener([claim] { claim(false); });
    if (engine::Button* b = doubleButton.get())
      b->onClick.AddListener([claim, rewardIndex] {
        UIServices::Current().PlayAd("DailyLogin:" + std::to_string(rewardIndex), [claim] { claim(true); });
      });
    // Closing claims the plain reward, but only on a day when one is due. The hide added by
    // ClearButtons stays on the button beside this listener.
    if (IsNewDay(savedDay, today))
      if (engine::Button* b = closeButton.get()) {
        // The listener removes itself, but its id is known only after AddListener returns. Both
        // sides share the number through this pointer, filled in once the lambda exists.
        auto id = std::make_shared<int>(0);
        engine::Ref<engine::Button> button(b);
        *id = b->onClick.AddListener([claim, button, id] {
          claim(false);
          if (engine::Button* c = button.get()) c->onClick.RemoveListener(*id);
        });
      }
    SetShown(claimButton ? claimButton->transform() : nullptr, true);
    SetShown(doubleButton ? doubleButton->transform() : nullptr, true);
  }
}

void DailyLogin::ShowPanel() {
  if (!isShowPanel) return;
  engine::GameObject* window = panel.get();
  if (!window) return;
  // A hide still waiting from an earlier close would switch the reopened panel off, and would make
  // HidePanelUIAnimation return early.
  CancelInvoke("HidePanel");
  window->SetActive(true);
  if (auto* bg = window->GetComponent<engine::Image>()) bg->SetEnabled(true);
  if (engine::Transform* content = window->transform()->GetChild(0)) {
    engine::Tweens::KillTweensOf(content);
    content->SetLocalScale({0.8f, 0.8f, 0.8f});
    engine::Tweens::Scale(content, 1.0f, 0.2f)->SetEase(engine::Ease::OutBack);
  }
  PanelStatus::IsPopUpShow(true, this);
}

void DailyLogin::ReceiveReward(DailyLoginItemUI& item, bool doubleReward) {
  // One claim per cell, however many of the panel's buttons are pressed before it closes.
  if (item.receive) return;
  item.receive = true;
  PlayerPrefs::SetInt(DAILYLOGIN_REWARD + std::to_string(item.day), 1);
  PlayerPrefs::SetInt(DAILYLOGIN_REWARD_GAINED_DAY, TimeManager::GetTodayIndex());
  // Counts cells, not days: a catch-up passes here twice and adds 2.
  PlayerPrefs::SetInt(DAILYLOGIN_REWARD_GAINED_COUNT, PlayerPrefs::GetInt(DAILYLOGIN_REWARD_GAINED_COUNT, 0) + 1);

  const int f = doubleReward ? 2 : 1;
  UIServices& hub = UIServices::Current();
  const engine::Vector3 from = item.receiveButton ? item.receiveButton->position() : transform()->position();
  const std::optional<ResourcesType> type = ParseResourcesType(item.name);
  // A name that does not parse becomes None and reaches the default branch, which pays nothing.
  switch (type.value_or(ResourcesType::None)) {
    case ResourcesType::Diamond:
      hub.ShowHudDiamondBurst();
      hub.FlyCoins(Times(item.reward, f), Times(item.reward, f), from, "Diamond", ResourcesChannel::DailyLogin, false);
      break;
    case ResourcesType::Coin:
      UIEffect::Instance()->ShowCoin();
      hub.AddCoin(Times(item.reward, f), ResourcesChannel::DailyLogin);
      break;
    case ResourcesType::Ticket:
      hub.AddDiamonds(Times(item.diamondsReplace, f), ResourcesChannel::DailyLogin);
      break;
    case ResourcesType::Income: {
      // A reward of 50 doubled is 100, and at a charge of 40 the money is 4000. Each step is
      // clamped by itself.
      const int money = Times(Times(item.reward, f), OneVisitor());
      hub.ShowHudMoneyBurst();
      hub.FlyCoins(money, Times(item.reward, f), from, "Money", ResourcesChannel::DailyLogin, false);
      break;
    }
    case ResourcesType::FreeChest:
    case ResourcesType::RareChest:
    case ResourcesType::EpicChest: {
      const ChestType chest = *type == ResourcesType::FreeChest ? ChestType::Free
                              : *type == ResourcesType::RareChest ? ChestType::Rare
                                                                 : ChestType::Epic;
      // Doubled: both are granted before the first reveal; the second shows when it closes.
      if (doubleReward) ChestCtrl::Instance().OpenChests(chest, 2, nullptr);
      else ChestCtrl::Instance().OpenChest(chest, nullptr);
      break;
    }
    default: break;
  }
  ReceivedUIUpdata(item);
  engine::Ref<DailyLogin> self(this);
  // The claimed look stays for a moment before the closing starts. After a claim by the close
  // button the closing is already under way, and HidePanelUIAnimation returns at its first test.
  Invoke("HideAfterClaim", kClaimToClose, [self] {
    if (DailyLogin* d = self.get()) d->HidePanelUIAnimation();
  });
}

void DailyLogin::GetRewardIcon(const std::string& name, engine::Image* item) {
  if (!item) return;
  for (const IconOf& icon : kIcons) {
    if (name != icon.name) continue;
    // An index past the list leaves the sprite alone, while the size is still set.
    if (static_cast<size_t>(icon.index) < rewardIcons.size()) item->SetSprite(rewardIcons[static_cast<size_t>(icon.index)]);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(item->transform())) rect->SetSizeDelta({icon.width, icon.height});
    return;
  }
}

void DailyLogin::ReceivedUIUpdata(DailyLoginItemUI& item) {
  engine::Transform* t = item.receiveButton.get();
  SetShown(Child(t, "ClaimBg"), true);
  if (auto* bg = On<engine::Image>(t)) bg->SetSprite(rewardBgClaimed);
  SetShown(claimButton ? claimButton->transform() : nullptr, false);
  SetShown(doubleButton ? doubleButton->transform() : nullptr, false);
}

void DailyLogin::HidePanelUIAnimation() {
  // A waiting HidePanel means the closing has begun; going on would restart the tween and schedule
  // a second hide.
  if (IsInvoking("HidePanel")) return;
  engine::GameObject* window = panel.get();
  if (window) {
    if (engine::Transform* content = window->transform()->GetChild(0)) {
      engine::Tweens::KillTweensOf(content);
      // The shrink takes 0.5 x 0.8 = 0.4 seconds, so it ends before HidePanel switches the object
      // off at 0.5.
      engine::Tweens::Scale(content, 0.0f, kCloseSeconds * 0.8f)->SetEase(engine::Ease::InBack);
    }
    if (auto* bg = window->GetComponent<engine::Image>()) bg->SetEnabled(false);
  }
  engine::Ref<DailyLogin> self(this);
  // Scheduled even when the window is missing, so HidePanel still gets to send its event.
  Invoke("HidePanel", kCloseSeconds, [self] {
    if (DailyLogin* d = self.get()) d->HidePanel();
  });
  PanelStatus::IsPopUpShow(false, this);
}

void DailyLogin::HidePanel() {
  if (engine::GameObject* window = panel.get()) window->SetActive(false);
  if (engine::Application::isFocused() && LogicNodeMgr::IsInitialized())
    LogicNodeMgr::Instance()->SendEvent(GameEventKey::OnlineFocus);
}
