#pragma once
// A greedy player on the whole road, as the data generator's simulated player plays: it takes
// the coin plane and the coin bags as they come and no other offer, claims finished missions on
// the task panel, now and then taps a customer, the relics and notes and the vault, buys the
// cheapest thing the money covers every few seconds, opens the crematorium wing as soon as it
// may, and moves on to the second world through the map's world switch (event 112) once the
// first has all its stars. Every act goes through the operation a tap runs. It keeps the
// figures a timeline needs: balances, income, star times, levels, missions and offers taken.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "config/G.h"
#include "config/GameData.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/SqlitePrefsStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/Prop.h"
#include "facilities/arrivals/Vault.h"
#include "facilities/final_rest/Crematorium.h"
#include "goals/BatchTaskItem.h"
#include "goals/HandGuide.h"
#include "goals/MissionState.h"
#include "goals/NewbieGuide.h"
#include "goals/RepairPanel.h"
#include "goals/StarRewardPanel.h"
#include "goals/TaskItem.h"
#include "goals/TasksPanel.h"
#include "goals/WorldMapPanel.h"
#include "hub/GameSceneManager.h"
#include "hud/PlayUI.h"
#include "managers/ChestPanel.h"
#include "managers/Director.h"
#include "managers/DirectorManager.h"
#include "managers/DirectorPanel.h"
#include "offers/AdsCtrl.h"
#include "offers/AdsPickupUI.h"
#include "offers/DailyLogin.h"
#include "offers/OfflinePanel.h"
#include "offers/SceneItemRandomManager.h"
#include "offers/ItemsBase.h"
#include "offers/adsplane.h"
#include "road/RoadRun.h"
#include "road/RoadSaves.h"
#include "ui/PanelStatus.h"

namespace greedy {

inline constexpr int kStarsPerWorld = 5;

// A new player's save: nothing at all, so the game starts world 1's tutorial with the table's
// starting money.
inline bool FreshSave(const std::filesystem::path& dataDir) {
  auto s = engine::SqlitePrefsStore::Open(dataDir);
  if (!s) return false;
  s->Commit();
  return true;
}

// A finger on the screen: each tap touches down in one frame and lifts in the next, where the
// game's own input reading (the event system, the hub's scene taps, the tutorial's press checks)
// sees it. A touch, not the mouse: a mouse once seen has the event system raycast every frame.
class Finger final : public engine::InputSource {
 public:
  void Tap(engine::Vector2 at) { taps_.push_back(at); }
  bool Idle() const { return taps_.empty() && !down_; }
  void Feed(engine::Engine&, engine::InputState& input, double) override {
    if (down_) {
      input.TouchUp(0, at_);
      down_ = false;
      return;
    }
    if (taps_.empty()) return;
    at_ = taps_.front();
    taps_.pop_front();
    input.TouchDown(0, at_);
    down_ = true;
  }

 private:
  std::deque<engine::Vector2> taps_;
  engine::Vector2 at_{0, 0};
  bool down_ = false;
};

// The screen point at the middle of a UI element (the overlay canvas's units are pixels).
inline engine::Vector2 MiddleOf(engine::Transform* t) {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) {
    const auto c = rect->GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  const engine::Vector3 p = t->position();
  return {p.x, p.y};
}
inline bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
inline bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
inline bool Usable(engine::Button* b) { return Shown(b) && b->enabled() && b->IsInteractable(); }

// Follows a tutorial as a new player does: it looks at the screen every so often and taps what
// the tutorial shows (the advisor's next or close button, the hand's target, the dim's free
// spot, the task pointer's claim, the new-guest button the HUD's hand points at), and otherwise
// waits. It reads where the tutorial points; it knows nothing of its steps or their times.
class Tutor {
 public:
  explicit Tutor(roadrun::Road& road) : road_(road), finger_(std::make_shared<Finger>()) {
    road_.engine().SetInputSource(finger_);
  }
  // True while the world on screen is in its tutorial.
  bool Running() const {
    GameManager* hub = road_.Hub();
    return hub && hub->m_bIsNewbieGuide;
  }
  // Plays `seconds`, looking every kLook seconds; a tap is followed by a pause, as a player
  // watches what it did.
  void Play(double seconds) {
    for (const double end = road_.seconds() + seconds; road_.seconds() < end;) {
      road_.Run(kLook);
      if (!finger_->Idle() || road_.seconds() < calmUntil_) continue;
      if (const auto target = Target()) {
        finger_->Tap(target->first);
        taps_.push_back({road_.seconds(), target->first, target->second});
        calmUntil_ = road_.seconds() + kAfterTap;
      }
    }
  }
  // A tap on the screen outside the tutorial (the manager tour, which has its own hand).
  Finger& finger() { return *finger_; }
  struct TapNote {
    double at;
    engine::Vector2 where;
    std::string what;
  };
  const std::vector<TapNote>& taps() const { return taps_; }

 private:
  std::optional<std::pair<engine::Vector2, std::string>> Target() {
    GameManager* hub = road_.Hub();
    PlayUI* hud = hub ? hub->playUI.get() : nullptr;
    NewbieGuide* guide = hud ? hud->newbieGuide.get() : nullptr;
    if (!guide) return std::nullopt;
    // The advisor's line: its next or close button once typed out.
    if (Shown(guide->tallPanel.get())) {
      for (engine::Button* b : {guide->closeBtn.get(), guide->stipTallBtn.get()})
        if (Usable(b)) return std::pair{MiddleOf(b->transform()), std::string("line ") + std::to_string(guide->tallId)};
      return std::nullopt;
    }
    // The dim that leaves one spot free: the ring marks it (the buy button, or the coffin to
    // hurry).
    if (Shown(guide->buyHole.get()))
      if (engine::Transform* ring = guide->buyHole->transform()->Find("Ring"))
        return std::pair{MiddleOf(ring), std::string("free spot")};
    if (Shown(guide->guideHand.get()))
      return std::pair{MiddleOf(guide->guideHand->transform()), std::string("hand")};
    if (!tasks_) tasks_ = engine::GameObject::FindObjectOfType<TasksPanel>();
    if (TasksPanel* tasks = tasks_.get(); tasks && Shown(tasks->taskGuide.get())) {
      const engine::Vector3 p = tasks->taskGuide->transform()->position();
      return std::pair{engine::Vector2{p.x, p.y}, std::string("task pointer")};
    }
    // The HUD's hand under the new-guest button.
    if (Shown(hud->handGuideImage.get()) && Usable(hud->newGuest.get()))
      return std::pair{MiddleOf(hud->newGuest->transform()), std::string("new guest")};
    return std::nullopt;
  }

  static constexpr double kLook = 0.25, kAfterTap = 1.0;
  roadrun::Road& road_;
  std::shared_ptr<Finger> finger_;
  engine::Ref<TasksPanel> tasks_;
  double calmUntil_ = 0;
  std::vector<TapNote> taps_;
};

// Plays the tutorial of the world on screen through the taps it shows, for at most `limit`
// game seconds; true once the hub is past it.
inline bool PlayTutorial(roadrun::Road& road, double limit = 900) {
  Tutor tutor(road);
  for (const double end = road.seconds() + limit; tutor.Running() && road.seconds() < end;) tutor.Play(1);
  return road.Hub() && !tutor.Running();
}

// A tap on a button: its listeners and its scene-set calls, only while it is shown and
// usable; whether it took the tap.
inline bool Press(engine::Button* button) {
  if (!button || !button->gameObject()->activeInHierarchy()) return false;
  engine::PointerEventData tap;
  button->OnPointerClick(tap);
  return true;
}
inline bool Press(const engine::Ref<engine::Button>& button) { return Press(button.get()); }

// The stars of a world as saved, and the stars of all worlds that open world 2.
inline int Stars(int world) { return engine::PlayerPrefs::GetInt(G::SCENE_STAR + std::to_string(world), 0); }
inline int WorldUnlockStars(int world) {
  const GameData* gd = G::dc.gd.get();
  if (!gd) return INT_MAX;
  const auto it = gd->worldMessageDic.find(world);
  return it == gd->worldMessageDic.end() || !it->second ? INT_MAX : it->second->unlockStar;
}

struct Tally {
  int bought = 0, levelUps = 0, missions = 0, batches = 0, coinPlanes = 0, coinBags = 0;
  int guestTaps = 0, customerTaps = 0, propTaps = 0, vaultTaps = 0;
  int declined = 0;      // other offers' pop-ups a stray tap opened and the player closed
  int welcomes = 0;      // login rewards and offline earnings taken after a restart
  int leftOpen = 0;      // panels a tutorial or a tour left open, closed by the player
  int tourTaps = 0;      // taps on the manager tour's hand
  int blockedTicks = 0;  // ticks a pop-up not opened by the player kept the panels shut
  int64_t spent = 0;     // money spent on units and the wing
  int hires = 0, managerLevels = 0;  // by the manager-raising player
};

// The panels and scene parts a player reads, found once per scene.
struct ScenePanels {
  uint64_t hub = 0;  // the hub's object id they were found under
  engine::Ref<TasksPanel> tasks;
  engine::Ref<OfflinePanel> away;
  engine::Ref<StarRewardPanel> stars;
  engine::Ref<ChestPanel> chest;
  engine::Ref<WorldMapPanel> map;
  engine::Ref<RepairPanel> repair;
  engine::Ref<Crematorium> wing;
  static ScenePanels Find(uint64_t hub) {
    using engine::GameObject;
    return {hub,
            GameObject::FindObjectOfType<TasksPanel>(),
            GameObject::FindObjectOfType<OfflinePanel>(),
            GameObject::FindObjectOfType<StarRewardPanel>(),
            GameObject::FindObjectOfType<ChestPanel>(),
            GameObject::FindObjectOfType<WorldMapPanel>(),
            GameObject::FindObjectOfType<RepairPanel>(),
            GameObject::FindObjectOfType<Crematorium>()};
  }
};

// The coin plane's offer while its plane stands landed and waits for a tap.
inline AdsSceneInteraction* LandedCoinPlane(AdsCtrl* ads) {
  if (!ads) return nullptr;
  for (const auto& offer : ads->adsSceneInteractions)
    if (AdsSceneInteraction* coin = offer.get(); coin && coin->Ads_tag == ADSTag::Ads_ASumOfCoin)
      return coin->IsBtnShow && coin->adsplane_ && coin->adsplane_->leg() == adsplane::Leg::Landed ? coin : nullptr;
  return nullptr;
}

// The stars world `w` has at `now` noted with their first times, and when world 2 opened.
inline void NoteStars(int w, double now, std::map<std::pair<int, int>, double>& times, double& world2Open) {
  for (int s = 1; s <= std::min(Stars(w), kStarsPerWorld); ++s)
    if (!times.contains({w, s})) times[{w, s}] = now;
  if (world2Open < 0 && Stars(1) + Stars(2) >= WorldUnlockStars(2)) world2Open = now;
}

class Player {
 public:
  Player(roadrun::Road& road, uint64_t seed) : road_(road), rng_(seed), tutor_(road) {}

  // Plays `seconds` of game time in ticks of one second.
  void Play(double seconds) {
    for (const double end = road_.seconds() + seconds; road_.seconds() < end;) Tick();
  }

  // The manager-raising player: besides its purchases it hires every manager it can and raises
  // each hired one as far as its cards and coins go.
  void RaiseManagers(bool on) { raiseManagers_ = on; }
  const Tally& tally() const { return tally_; }
  int World() const { return road_.Hub() ? road_.Hub()->WorldID() : 0; }
  bool Switching() const { return switching_; }
  // Game seconds since the start at which world `w` got star `s` (1..5); -1 until then.
  double StarTime(int w, int s) const {
    const auto it = starTimes_.find({w, s});
    return it == starTimes_.end() ? -1 : it->second;
  }
  double World2OpenTime() const { return world2Open_; }
  // When world `w`'s tutorial ended in this run; -1 if it did not run or has not ended.
  double TutorialEnd(int w) const {
    const auto it = tutorialEnd_.find(w);
    return it == tutorialEnd_.end() ? -1 : it->second;
  }
  const Tutor& tutor() const { return tutor_; }
  double World2EnterTime() const { return world2Enter_; }
  // Money earned so far in the world on screen: the balance plus what the player spent.
  int64_t Earned() const { return static_cast<int64_t>(road_.Money()) + tally_.spent; }
  // Seconds the oldest customer on site has been there.
  double OldestCustomer() const { return oldest_; }
  // Time offsets for a run resumed from a save: the game seconds played before, and the
  // star and world-2 times already reached.
  void Resume(double offset, const std::map<std::pair<int, int>, double>& stars, double open, double enter) {
    offset_ = offset;
    starTimes_ = stars;
    world2Open_ = open;
    world2Enter_ = enter;
  }
  double Now() const { return offset_ + road_.seconds(); }
  const std::map<std::pair<int, int>, double>& StarTimes() const { return starTimes_; }

 private:
  void Tick() {
    ++tick_;
    if (!switching_ && tutor_.Running()) {
      tutor_.Play(1.0);
      if (!tutor_.Running()) tutorialEnd_[World()] = Now();
      return;
    }
    road_.Run(1.0);
    if (switching_) {
      GameManager* hub = road_.Hub();
      if (hub && hub->WorldID() == 2 && road_.Upgrades()) {
        switching_ = false;
        world2Enter_ = Now();
      }
      return;
    }
    if (!road_.Hub() || !road_.Upgrades()) return;
    FindParts();
    NoteStars();
    if (WalkTour()) return;
    TakeCoinPlane();
    TakeCoinBags();
    // The upgrade panels hide the HUD's buttons for a moment: the HUD is used before spending.
    if (tick_ % kClaimEvery == 0) ClaimMissions();
    if (tick_ % kTapEvery == 0) TapAround();
    if (raiseManagers_ && tick_ % kBuyEvery == 0) HireAndRaise();
    if (tick_ % kBuyEvery == 0) Spend();
    if (tick_ % 60 == 0) WatchCustomers();
    MaybeSwitchWorld();
  }

  void FindParts() {
    const uint64_t hub = road_.Hub()->gameObject()->instanceId();
    if (hub == found_.hub) return;
    found_ = ScenePanels::Find(hub);
    nextSpend_ = {};
  }

  // The manager tour: its hand tapped where it stands, step after step, until the tour ends by
  // itself. The tour's hint hand (no button) goes at the next press anywhere; the player taps
  // where it points.
  bool WalkTour() {
    PlayUI* hud = road_.Hub()->playUI.get();
    HandGuide* guide = hud ? hud->handGuide.get() : nullptr;
    engine::Button* hand = guide ? guide->onclickButton.get() : nullptr;
    if (!guide || !hand || !Shown(hand)) return false;
    if (!hand->enabled() && !guide->isTouchHide) return false;
    tutor_.finger().Tap(MiddleOf(hand->transform()));
    ++tally_.tourTaps;
    road_.Run(0.5);
    return true;
  }

  // What holds the screen when the pop-up flag is up and the player cannot see why.
  std::string Blocker() const {
    std::string out = "popup=" + std::to_string(PanelStatus::IsPopUpShow());
    PlayUI* hud = road_.Hub() ? road_.Hub()->playUI.get() : nullptr;
    if (!hud) return out;
    if (HandGuide* g = hud->handGuide.get()) {
      engine::Button* h = g->onclickButton.get();
      out += " tour=" + std::to_string(g->TourStep()) + " bg=" + std::to_string(g->IsShowing()) +
             " touchHide=" + std::to_string(g->isTouchHide);
      if (h)
        out += " hand=" + std::to_string(Shown(h)) + "/" + std::to_string(h->enabled()) + " under " +
               (h->transform()->parent() ? h->transform()->parent()->gameObject()->name() : std::string("-"));
    }
    if (NewbieGuide* n = hud->newbieGuide.get()) out += " line=" + std::to_string(Shown(n->tallPanel.get()));
    if (DirectorPanel* d = DirectorPanel::Current()) {
      out += " managers=" + std::to_string(Shown(d->panel.get()));
      if (engine::Transform* care = d->transform()->Find("CareBlackBg")) out += " care=" + std::to_string(Shown(care->gameObject()));
    }
    if (found_.tasks) out += " tasks=" + std::to_string(found_.tasks->IsOpen());
    // Everything shown two levels below the canvas.
    if (engine::Transform* canvas = hud->transform()->parent()) {
      out += " shown:";
      for (int i = 0; i < canvas->childCount(); ++i) {
        engine::Transform* c = canvas->GetChild(i);
        if (!c->gameObject()->activeSelf()) continue;
        for (int k = 0; k < c->childCount(); ++k)
          if (c->GetChild(k)->gameObject()->activeSelf()) out += " " + c->gameObject()->name() + "/" + c->GetChild(k)->gameObject()->name();
      }
    }
    return out;
  }

  // A tap meant for a customer may land on another pick-up or offer: the player closes what it
  // opened, taking nothing. The rating prompt has one button, which it taps.
  bool DeclineOthers() {
    const int before = tally_.declined + tally_.welcomes;
    PlayUI* hud = road_.Hub() ? road_.Hub()->playUI.get() : nullptr;
    if (!hud) return false;
    bool closing = false;
    if (engine::Transform* canvas = hud->transform()->parent()) {
      if (engine::Transform* rate = canvas->Find("Additional/ReviewUI/Dialog/ReviewButton"))
        if (Press(rate->gameObject()->GetComponent<engine::Button>())) ++tally_.declined;
      // The store's review flow runs a few frames after the tap.
      if (engine::Transform* prompt = canvas->Find("Additional/ReviewUI")) closing = prompt->gameObject()->activeSelf();
    }
    for (AdsPickupUI* popup : {static_cast<AdsPickupUI*>(hud->ads_MoneyUI.get()),
                               static_cast<AdsPickupUI*>(hud->ads_DiamondsUI.get())})
      if (popup && popup->IsOpen() && Press(popup->closeBtn)) ++tally_.declined;
    // A restart's welcome: today's login reward and the offline earnings, taken plainly.
    if (DailyLogin* login = hud->dailyLogin.get(); login && login->IsOpen())
      if (Press(login->claimButton) || Press(login->closeButton)) ++tally_.welcomes;
    if (OfflinePanel* away = found_.away.get();
        away && away->panel && away->panel->activeSelf() && Press(away->gainBtn))
      ++tally_.welcomes;
    // A star's rewards, taken plainly (the free double is an offer's face).
    if (StarRewardPanel* stars = found_.stars.get();
        stars && stars->IsOpen() && (Press(stars->claimBtn) || Press(stars->hideBtn)))
      ++tally_.welcomes;
    // A chest a reward opened: opened, revealed and closed, taking what it holds.
    if (ChestPanel* chest = found_.chest.get();
        chest && chest->panelUI && chest->panelUI->activeSelf()) {
      if (Press(chest->closeShowBtn) || Press(chest->openChestBtn) || Press(chest->openBtn)) ++tally_.welcomes;
      closing = true;
    }
    // The task panel the tutorial ends in, left open for the player to close.
    if (TasksPanel* tasks = found_.tasks.get(); tasks && tasks->IsOpen() && Press(tasks->closeBtn)) {
      ++tally_.leftOpen;
      closing = true;
    }
    // The manager panel the tour's hire leaves open: the hired manager's view closed, then the
    // panel.
    if (DirectorPanel* managers = DirectorPanel::Current(); managers && Shown(managers->panel.get())) {
      for (const char* close : {"CareBlackBg/CareStateBg/CloseButton", "Panel/BG/ManagerBg/CloseButton"})
        if (engine::Transform* t = managers->transform()->Find(close);
            t && Press(t->gameObject()->GetComponent<engine::Button>()))
          ++tally_.leftOpen;
      closing = true;
    }
    // The new-world tip at the fourth star: closed, since the player moves on at its fifth.
    // A restore point a customer tap hit: its renovation is declined.
    if (RepairPanel* repair = found_.repair.get(); repair && repair->IsOpen() && Press(repair->hideBtn)) {
      ++tally_.declined;
      closing = true;
    }
    if (WorldMapPanel* map = found_.map.get();
        map && map->tipPanel && map->tipPanel->activeSelf() && Press(map->tipClose))
      ++tally_.declined;
    if (AdsCtrl* ads = Ads())
      for (const auto& offer : ads->adsSceneInteractions)
        if (offer && offer->Ads_tag != ADSTag::Ads_ASumOfCoin && offer->Ads_UI && offer->Ads_UI->activeSelf() &&
            Press(offer->Btn_close))
          ++tally_.declined;
    return closing || tally_.declined + tally_.welcomes > before;
  }

  // Pop-ups the player opened and closes again never count; another one in the way does.
  bool Free() {
    if (!PanelStatus::IsPopUpShow()) return true;
    // What the player just closed may take a frame or two to go.
    if (DeclineOthers()) return false;
    ++tally_.blockedTicks;
    if (std::getenv("GREEDY_DUMP") && tally_.blockedTicks % 60 == 1)
      std::printf("blocked at %.0f s: %s\n", Now(), Blocker().c_str());
    return false;
  }

  void NoteStars() { greedy::NoteStars(World(), Now(), starTimes_, world2Open_); }

  AdsCtrl* Ads() const {
    PlayUI* hud = road_.Hub() ? road_.Hub()->playUI.get() : nullptr;
    return hud ? hud->adsCtrl.get() : nullptr;
  }

  // The landed coin plane: a tap on it opens its offer (what the hub's tap on "Planec" runs),
  // and the take button grants the coins.
  void TakeCoinPlane() {
    AdsSceneInteraction* coin = LandedCoinPlane(Ads());
    if (!coin || !Free()) return;
    coin->PanelShow();
    road_.Run(0.9);  // the camera frames the plane, then the offer opens
    if (coin->Ads_UI && coin->Ads_UI->activeSelf() && Press(coin->Btn_StartAds)) ++tally_.coinPlanes;
  }

  // The coin bags out on the site, found under their spawners: none out, nothing to look for.
  void TakeCoinBags() {
    PlayUI* hud = road_.Hub()->playUI.get();
    Ads_CoinUI* popup = hud ? hud->ads_CoinUI.get() : nullptr;
    if (!popup || !SceneItemRandomManager::IsInitialized()) return;
    std::vector<engine::Ref<BagOfCoins>> bags;
    // The spawners share one home: its bags are listed once, or a bag taken and on its way out
    // would be taken a second time in the same frame.
    std::vector<const engine::GameObject*> homes;
    for (const RandomMsg& spawner : SceneItemRandomManager::Instance()->randomMsgs) {
      engine::GameObject* home = spawner.parent.get();
      if (spawner.curCount <= 0 || !home || std::find(homes.begin(), homes.end(), home) != homes.end()) continue;
      homes.push_back(home);
      for (int i = 0; i < home->transform()->childCount(); ++i)
        if (auto* bag = home->transform()->GetChild(i)->gameObject()->GetComponent<BagOfCoins>()) bags.emplace_back(bag);
    }
    for (const engine::Ref<BagOfCoins>& ref : bags) {
      BagOfCoins* bag = ref.get();
      if (!bag || !bag->gameObject()->activeInHierarchy() || !Free()) continue;
      bag->OnClick();
      if (popup->IsOpen() && Press(popup->getBtn)) ++tally_.coinBags;
    }
  }

  // The wing when it may open, then every building level the coins and stars allow, then the
  // cheapest units until the money runs short. Until the money reaches the lowest price the
  // last look found, nothing can be bought unless the coins, the stars or the missions changed
  // (a building level, the wing's rooms, the cards a mission unlocks); a full look every half
  // minute catches anything else.
  void Spend() {
    if (!Free()) return;
    UnlockWing();
    const SpendGate now{road_.Money(), road_.Coins(), Stars(World()), tally_.missions, 0};
    if (tick_ < nextSpend_.until && now.money < nextSpend_.money && now.coins == nextSpend_.coins &&
        now.stars == nextSpend_.stars && now.missions == nextSpend_.missions)
      return;
    while (road_.LevelUpAny()) ++tally_.levelUps;
    bool exhausted = false;
    for (int i = 0; i < kBuysPerTick && !exhausted; ++i) {
      const int before = road_.Money();
      if (!road_.Buy(road_.Cheapest())) {
        exhausted = true;
        break;
      }
      tally_.spent += std::max(0, before - road_.Money());
      ++tally_.bought;
    }
    nextSpend_ = {exhausted ? road_.LowestCost() : 0, road_.Coins(), Stars(World()), tally_.missions,
                  tick_ + kFullLookEvery};
  }

  // Hires and raises with the cards and coins held, then buys what is missing with diamonds
  // through the manager panel's prompt while they last.
  void HireAndRaise() {
    if (!Free() || DirectorManager::InstanceNull()) return;
    DirectorManager* managers = DirectorManager::Instance();
    DirectorPanel* panel = DirectorPanel::Current();
    bool opened = false;
    for (const auto& d : managers->directors()) {
      if (d->IsCanUnlock() && managers->HireDirector(d->id())) ++tally_.hires;
      while (d->IsCanUpGrade() && managers->DirectorUpgrade(d->id())) ++tally_.managerLevels;
      for (;;) {
        if (!panel || (d->state != DirectorState::HoldButLock && d->state != DirectorState::Unlock)) break;
        const DirectorPanel::Shortfall s = DirectorPanel::MissingOf(*d);
        if (s.price <= 0 || s.price > road_.Hub()->curDiamonds) break;
        if (!opened) panel->ShowPanel(0), opened = true;
        const int level = d->level;
        panel->ShowDiamondBuyCardAndCoin(*d);
        engine::Transform* buy = panel->TipsBg() ? panel->TipsBg()->Find("ClickButton") : nullptr;
        if (!buy || !Press(buy->gameObject()->GetComponent<engine::Button>()) || d->level == level) break;
        ++(level == 0 ? tally_.hires : tally_.managerLevels);
      }
    }
    if (opened) panel->HidePanel();
  }

  void UnlockWing() {
    Crematorium* wing = found_.wing.get();
    if (!wing || wing->crematoriumState != CrematoriumState::Lock) return;
    const SceneModuleUnlockData* data = wing->UnlockData();
    if (!data || Stars(World()) < data->needStar || road_.Money() < data->cost) return;
    PlayUI* hud = road_.Hub()->playUI.get();
    if (!hud) return;
    hud->ShowCrematoriumUnlockPanel();  // what a tap on the wing's site opens
    engine::GameObject* panel = hud->crematoriumUnlockPanel.get();
    engine::Transform* unlock = panel ? panel->transform()->Find("UnlockButton") : nullptr;
    engine::Button* button = unlock ? unlock->gameObject()->GetComponent<engine::Button>() : nullptr;
    const int before = road_.Money();
    if (!Press(button)) hud->HideCrematoriumUnlockPanel();
    tally_.spent += std::max(0, before - road_.Money());
  }

  // Opens the task panel, claims every finished row and the batch's plain reward, closes it.
  void ClaimMissions() {
    TasksPanel* panel = found_.tasks.get();
    if (!panel || !Free()) return;
    if (!Press(panel->openBtn)) return;
    road_.Run(0.5);  // the open tween
    for (size_t i = 0; TaskItemBase* row = panel->Row(i); ++i) {
      auto* task = dynamic_cast<TaskItem*>(row);
      if (!task || !task->gameObject()->activeInHierarchy() || !task->BtnStatus() ||
          task->CurState() != MissionState::HasFinishedButNoGetRewards)
        continue;
      if (!Press(task->getRewardsBtn)) continue;
      ++tally_.missions;
      road_.Run(0.1);
    }
    if (auto* batch = dynamic_cast<BatchTaskItem*>(panel->batchTaskItem.get()); batch && Press(batch->getRewardsBtn)) {
      ++tally_.batches;
      road_.Run(0.5);
    }
    Press(panel->closeBtn);
    road_.Run(0.5);
  }

  // The new-guest button when it is lit, a customer, the relics and notes lying about, and the
  // vault when it holds tips.
  void TapAround() {
    GameManager* hub = road_.Hub();
    engine::Camera* camera = engine::Camera::main();
    if (!Free()) return;
    if (hub->playUI && Press(hub->playUI->newGuest)) ++tally_.guestTaps;
    std::vector<Actor*> customers;
    for (Actor* a : Actor::FindAllLive())
      if (a->gameObject()->name().rfind("Visitor_", 0) == 0 && a->gameObject()->activeInHierarchy()) customers.push_back(a);
    if (!customers.empty() && camera) {
      Actor* pick = customers[std::uniform_int_distribution<size_t>(0, customers.size() - 1)(rng_)];
      const engine::Vector3 s = camera->WorldToScreenPoint(pick->transform()->position() + engine::Vector3(0, 1, 0));
      hub->ControlStart({s.x, s.y});
      hub->ControlEnd({s.x, s.y});
      ++tally_.customerTaps;
      DeclineOthers();
    }
    for (Prop* prop : Prop::FindAllLive())
      if (prop->gameObject()->activeInHierarchy()) {
        prop->TriggerEffect();
        ++tally_.propTaps;
      }
    GameSceneManager* reg = hub->gameSceneManager.get();
    if (Vault* vault = reg ? reg->vault.get() : nullptr; vault && vault->gratuitySum >= 1) {
      const int before = road_.Money();
      vault->ReceiveGratuity();
      if (road_.Money() > before) ++tally_.vaultTaps;
    }
  }

  // Ages of the customers on site: a customer much older than a visit takes is stuck.
  void WatchCustomers() {
    std::set<uint64_t> now;
    for (Actor* a : Actor::FindAllLive())
      if (a->gameObject()->name().rfind("Visitor_", 0) == 0) now.insert(a->gameObject()->instanceId());
    for (auto it = firstSeen_.begin(); it != firstSeen_.end();)
      it = now.contains(it->first) ? std::next(it) : firstSeen_.erase(it);
    oldest_ = 0;
    for (uint64_t a : now) {
      const auto [it, fresh] = firstSeen_.try_emplace(a, road_.seconds());
      oldest_ = std::max(oldest_, road_.seconds() - it->second);
    }
  }

  // The map's go button: once the first world has all its stars and world 2 is open.
  void MaybeSwitchWorld() {
    NoteStars();  // a star the purchases of this tick earned, before the switch leaves the world
    if (World() != 1 || world2Open_ < 0 || Stars(1) < kStarsPerWorld || !Free()) return;
    switching_ = true;
    firstSeen_.clear();
    LogicNodeMgr::Instance()->SendEvent(GameEventKey::ChangeWorld, ParamList{2});
  }

  bool raiseManagers_ = false;
  static constexpr int kBuyEvery = 3, kClaimEvery = 30, kTapEvery = 20, kBuysPerTick = 8, kFullLookEvery = 30;
  struct SpendGate {
    int money = 0, coins = 0, stars = 0, missions = 0;
    int64_t until = 0;  // the tick of the next full look
  };
  SpendGate nextSpend_;

  roadrun::Road& road_;
  std::mt19937_64 rng_;
  Tutor tutor_;
  ScenePanels found_;
  std::map<int, double> tutorialEnd_;  // by world
  Tally tally_;
  int64_t tick_ = 0;
  double offset_ = 0;
  std::map<std::pair<int, int>, double> starTimes_;
  double world2Open_ = -1, world2Enter_ = -1;
  bool switching_ = false;
  std::map<uint64_t, double> firstSeen_;  // customers by object id
  double oldest_ = 0;
};

}  // namespace greedy
