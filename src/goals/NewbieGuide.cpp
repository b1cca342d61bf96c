/*
 * Runs the tutorial as a coroutine that starts a step and then polls m_bIsNextStep until something
 * ends it: a closed line, a finished purchase, a timer or a task panel event. Lines are shown at
 * tallId, typed out, and closed by a button or timer, which moves tallId on. Steps hang callbacks
 * on the camera, the facilities and the delay service; these hold the listenerLife() token and
 * test it before touching the guide, which may be gone by then. World one has the long script,
 * other worlds a two-line one.
 */
#include "goals/NewbieGuide.h"

#include <algorithm>
#include <utility>

#include "config/G.h"
#include "config/GameData.h"
#include "core/AudioManager.h"
#include "core/GameEventKey.h"
#include "core/GameLinks.h"
#include "core/Log.h"
#include "core/LogicNodeMgr.h"
#include "core/MathUtilLite.h"
#include "core/SpeedManager.h"
#include "core/UIServices.h"
#include "engine/motion/Tweens.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"
#include "facilities/arrivals/Factory.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/arrivals/Reception.h"
#include "facilities/final_rest/Cemetery.h"
#include "goals/TasksPanel.h"
#include "services/GameGAEvent.h"
#include "ui/PanelStatus.h"

namespace {

void Activate(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

engine::GameObject* ObjectOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }

bool Tutorial() { return GameLinks::IsNewbieGuide(); }

int World() { return UIServices::Current().WorldID(); }

constexpr int kLeftButton = 0;
// A tap types the line five times as fast for one second.
constexpr float kTapSpeedUp = 5;
constexpr float kTapSpeedUpSeconds = 1;

// The camera points look at the site plan's places: the rig stands at the look-at point plus the
// framing offset.
engine::Vector3 Over(float x, float z, float height = 20) { return {x - 15.6f, height, z + 15.22f}; }
// Over(-20, 4) puts the rig at (-35.6, 20, 19.22), from where the framing shows the ground point
// (-20, 4).
const engine::Vector3 kStartView = Over(-20, 4);     // lot and reception
const engine::Vector3 kRoadView = Over(-44, 6);      // the road in front of the lot
const engine::Vector3 kLotView = Over(-28, 6);       // the lot
const engine::Vector3 kReceptionView = Over(-12, 2);
const engine::Vector3 kChurchView = Over(4, 2);
const engine::Vector3 kMorgueView = Over(20, 2);
const engine::Vector3 kBurialView = Over(28, 2);     // between the morgue and the graves
const engine::Vector3 kHomeView = Over(-18, 4);      // where the game's camera starts
const engine::Vector3 kLaterWorldView = Over(-12, 2);
constexpr float kVisitorFollowSeconds = 13.8f;

template <typename T>
T* Find() {
  return engine::GameObject::FindObjectOfType<T>();
}
Factory* TheFactory() { return Factory::IsInitialized() ? Factory::Instance() : nullptr; }
engine::Vector3 CameraNow() { return UIServices::Current().CameraPosition().value_or(engine::Vector3{}); }

// Checks every 0.2 s until the task panel stands open, then runs `then` half a second later.
void WhenTasksOpen(const std::shared_ptr<bool>& alive, std::function<void()> then) {
  UIServices& hub = UIServices::Current();
  if (!hub.HasHub()) {
    then();
    return;
  }
  // The lambda is mutable so that `then` can be moved on into the next check; each round hands the
  // same callback to a fresh delay.
  hub.DelayAction(0.2f, [alive, then = std::move(then)]() mutable {
    if (!*alive) return;
    TasksPanel* panel = Find<TasksPanel>();
    if (!panel || !panel->IsOpen()) {
      WhenTasksOpen(alive, std::move(then));
      return;
    }
    UIServices::Current().DelayAction(0.5f, [alive, then = std::move(then)] {
      if (*alive) then();
    });
  });
}
}  // namespace

// Listening starts before Start decides whether there is a tutorial at all; outside one, Start
// detaches again through CancelNewbeiGuide.
void NewbieGuide::Awake() {
  LogicNodeMgr* bus = LogicNodeMgr::Instance();
  for (uint32_t key : kKeys) bus->AttachListener(key, this);
  attached_ = true;
}

void NewbieGuide::Start() {
  for (engine::GameObject* go : {tallPanel.get(), guideHand.get(), buyHole.get(), closeHole.get()}) Activate(go, false);
  if (closeBtn) closeBtn->onClick.AddListener([this] { NextStepBtnOnClick(); });
  if (stipTallBtn) stipTallBtn->onClick.AddListener([this] { FinishTallBtnOnClick(); });
  Activate(ObjectOf(closeBtn.get()), false);
  Activate(ObjectOf(stipTallBtn.get()), false);
  if (Tutorial()) {
    StartNewbieGuide();
  } else {
    // With no tutorial the scene props appear at once; in world one's script they wait for step
    // 11.
    CancelNewbeiGuide();
    UIServices::Current().ShowSceneProps();
  }
}

void NewbieGuide::OnDestroy() { CancelNewbeiGuide(); }

void NewbieGuide::Update() {
  if (!Tutorial()) return;
  // Only the start of a press counts, not holding it. While a finger is down the mouse is ignored,
  // and a second finger landing beside the first does nothing.
  const bool press = engine::Input::touchCount() > 0
                         ? engine::Input::GetTouch(0).phase == engine::TouchPhase::Began
                         : engine::Input::GetMouseButtonDown(kLeftButton);
  if (press) NewbieGuideClick();
}

void NewbieGuide::StartNewbieGuide() {
  // Created once and re-armed per line, so a late timer of a closed line is told apart by its id.
  auto make = [this](float seconds, std::function<void()> fire) {
    std::shared_ptr<Timer> t = Timer::DelayTimer(seconds, std::move(fire), Timer::TimerMode::LoopStop, false);
    return t;
  };
  // Closing a line raises tallId while showTallId stays until the next line is shown, so the two
  // differ exactly while no current line waits to be closed. This timer also ends the step;
  // tallTimer only closes the line.
  nextTimer = make(duration, [this] {
    if (tallId == showTallId) NextStepBtnOnClick();
  });
  tallTimer = make(tallDuration, [this] {
    if (tallId == showTallId) FinishTallBtnOnClick();
  });
  rebackSpeedTimer = make(kTapSpeedUpSeconds, [this] {
    m_bIsTallAddSpeed = false;
    if (trendsText) trendsText->SetPlaySpeed(tallSpeed);
  });
  // The closing buttons and timers are armed when the typewriter finishes, not when the line
  // appears.
  if (trendsText) trendsText->m_FinishCallBack.AddListener([this] { UpdateTallStatus(); });

  if (const GameData* gd = G::dc.gd.get()) talls = gd->guideTalls.talls;
  UIServices::Current().LockSceneTaps(true);
  // Lines are looked up by id from 1 on, and NextPrepare wraps at talls.size(), so the ids should
  // run from 1 to that size without gaps. Of two lines with one id the later wins.
  tallId = 1;
  tallIdValueDic.clear();
  for (const Tall& t : talls) tallIdValueDic[t.id] = t;

  // World one's first step moves the camera itself; in other worlds the script starts only once
  // the camera has arrived.
  if (World() == 1) {
    StartRoutine(NewbieGuide_(), "NewbieGuide_");
  } else {
    Log::Debug("NewbieGuide_2");
    UIServices::Current().MoveCameraToPoint(kLaterWorldView, 1,
                                            [this] { StartRoutine(NewbieGuide_2(), "NewbieGuide_2"); });
  }
}

// World one's script: the first customer's road, two forced purchases, the speed-up hint, the
// burial, then the new-guest button and the task panel, which ends the tutorial (event 118).
engine::Routine NewbieGuide::NewbieGuide_() {
  // Step 9 sets the actors' speed to 0 while its line is read, so the speed is saved here and put
  // back before step 10, which needs them walking to the grave.
  const float actorSpeed = SpeedManager::ActorSpeed;
  // The hooks must hang before the first step: they create the latches that steps 5, 8 and 10 use
  // without a null check, and they catch events that come before those steps.
  HangRoadHooks();
  Step01();
  co_await WaitNextStep();
  Step02();
  co_await WaitNextStep();
  tallFinishStatus = TallFinishStatus::CloseTall;
  ShowTalls();
  co_await WaitNextStep();
  Step04();
  co_await WaitNextStep();
  Step05();
  co_await WaitNextStep();
  Step06();
  co_await WaitNextStep();
  Step07();
  co_await WaitNextStep();
  Step08();
  co_await WaitNextStep();
  Step09();
  co_await WaitNextStep();
  SpeedManager::ActorSpeed = actorSpeed;
  Step10();
  co_await WaitNextStep();
  Step11();
  co_await WaitNextStep();
  Step12();
  co_await WaitNextStep();
  tallFinishStatus = TallFinishStatus::AutoNextStep;
  ShowTalls();
  co_await WaitNextStep();
  ShowTalls();
  co_await WaitNextStep();
  Step15();
}

// The action is moved out before it runs, so it may hang a new one on this latch and a second Fire
// does not repeat it.
void NewbieGuide::Latch::Fire() {
  fired_ = true;
  if (!then_) return;
  std::function<void()> action = std::move(then_);
  then_ = nullptr;
  action();
}

// Order does not matter: if the event has already happened the action runs at once, otherwise it
// waits for Fire. Only one action can wait, and a later one replaces it.
void NewbieGuide::Latch::Then(std::function<void()> action) {
  if (fired_) {
    action();
    return;
  }
  then_ = std::move(action);
}

void NewbieGuide::HangRoadHooks() {
  for (std::shared_ptr<Latch>* l : {&served_, &dressed_, &inCoffin_, &atGrave_, &buried_}) *l = std::make_shared<Latch>();
  // Each hook holds its latch by shared_ptr, so a facility can still fire after the guide is gone;
  // the actions check the life token themselves.
  auto fire = [](const std::shared_ptr<Latch>& l) { return [l] { l->Fire(); }; };
  if (Reception* r = Find<Reception>()) r->ReceptionProceduresComple(fire(served_));
  if (Morgue* m = Find<Morgue>()) {
    m->CorpseMakeUpEnd(fire(dressed_));
    m->CorpseGoInCoffin(fire(inCoffin_));
  }
  if (Cemetery* c = Find<Cemetery>()) {
    c->CorpseBury(fire(atGrave_));
    c->CorpseBuryEnd(fire(buried_));
  }
}

// The flag is cleared when the wait begins, so a step must raise it from a later callback or
// event. One raised while the step's function is still running would be lost.
engine::Routine NewbieGuide::WaitNextStep() {
  Log::Debug("NewbieGuide: waiting at line " + std::to_string(tallId) + " at " +
             std::to_string(static_cast<int>(engine::Time::unscaledTime())) + " s");
  m_bIsNextStep = false;
  while (!m_bIsNextStep) co_await engine::NextFrame();
}

void NewbieGuide::Step01() {
  tallFinishStatus = TallFinishStatus::AutoNextStep;
  std::shared_ptr<bool> alive = listenerLife();
  UIServices::Current().MoveCameraToPoint(kStartView, 1, [this, alive] {
    if (*alive) ShowTalls();
  });
}

void NewbieGuide::Step02() {
  tallFinishStatus = TallFinishStatus::CloseTall;
  ShowTalls();
  if (Factory* f = TheFactory()) f->GuideGrow();
  std::shared_ptr<bool> alive = listenerLife();
  UIServices::Current().MoveCameraToPoint(kRoadView, 2, [this, alive] {
    if (!*alive) return;
    UIServices& hub = UIServices::Current();
    // (2a) a look along the road, then the camera rides with the first visitor.
    hub.DelayAction(1, [this, alive] {
      if (!*alive) return;
      UIServices::Current().MoveCameraToPoint(kLotView, 8, [this, alive] {
        if (!*alive) return;
        UIServices::Current().DelayAction(1.5f, [this, alive] {
          if (!*alive) return;
          Factory* f = TheFactory();
          if (!f) return;
          Follow([] { Factory* fa = TheFactory(); return fa ? fa->FirstVisitorPos() : engine::Vector3{}; }, {});
          UIServices::Current().DelayAction(kVisitorFollowSeconds, [this, alive] {
            if (!*alive) return;
            // The follow must stop before the line: it sets the camera position on its ticks and
            // would fight later camera moves.
            if (loop) loop->Cancel();
            tallFinishStatus = TallFinishStatus::AutoNextStep;
            ShowTalls();
          });
        });
      });
    });
    // (2b) the script goes on once line 2 has stood long enough; the panel stays until line 3.
    const Tall* line = Line(tallId);
    // The line stands for its own duration but at least a second: 0.4 s becomes 1 s, 6 s stays 6
    // s, and a missing line counts as 1 s.
    const float wait = std::max(1.0f, line ? line->duration : 0.0f);
    hub.DelayAction(wait, [this, alive] {
      if (!*alive) return;
      m_bIsNextStep = true;
      // Equal ids mean the player has not closed the line. Its timers are paused because showing
      // the next line makes the ids equal again, and a late timer would then close that one.
      // NextPrepare moves tallId on without hiding the panel.
      if (tallId == showTallId) {
        for (Timer* t : {nextTimer.get(), tallTimer.get()})
          if (t) t->Pause();
        NextPrepare();
      }
    });
  });
}

// The first forced purchase. The hand is placed only after the camera arrives, because its screen
// position is worked out once. The step ends in HandleEvent, when the upgrade panel closes.
void NewbieGuide::Step04() {
  std::shared_ptr<bool> alive = listenerLife();
  UIServices::Current().MoveCameraToPoint(kReceptionView, 0.8f, [this, alive] {
    if (!*alive) return;
    if (Reception* r = Find<Reception>()) PointAt(r->transform()->position(), 2);
  });
}

// The reception may finish its service while step 4 is still waiting; the latch then shows the
// line at once. Closing the line ends the step.
void NewbieGuide::Step05() {
  std::shared_ptr<bool> alive = listenerLife();
  served_->Then([this, alive] {
    if (*alive) ShowTalls();
  });
}

// The view widens towards the church, and half a second after arriving the line appears while the
// camera closes in on the morgue. The step ends with the line, not with the camera move.
void NewbieGuide::Step06() {
  UIServices& hub = UIServices::Current();
  hub.MoveCameraSize(25, 0.8f);
  std::shared_ptr<bool> alive = listenerLife();
  hub.MoveCameraToPoint(kChurchView, 1, [this, alive] {
    if (!*alive) return;
    UIServices::Current().DelayAction(0.5f, [this, alive] {
      if (!*alive) return;
      ShowTalls();
      UIServices::Current().MoveCameraSize(15, 1);
      UIServices::Current().MoveCameraToPoint(kMorgueView, 1, nullptr);
    });
  });
}

// The second forced purchase, ended by the same upgrade panel events as step 4.
void NewbieGuide::Step07() {
  if (Morgue* m = Find<Morgue>()) PointAt(m->transform()->position(), 3);
}

// The camera follows the doctor until the body is dressed, then moves to the burial view and
// follows the body. The follow is cancelled before that move, or it would keep overwriting the
// camera position. The step ends when the line shown at the coffin is closed.
void NewbieGuide::Step08() {
  Follow([] { Factory* f = TheFactory(); return f ? f->FirstDoctor() : engine::Vector3{}; }, {5, 0, -4});
  std::shared_ptr<bool> alive = listenerLife();
  dressed_->Then([this, alive] {
    if (!*alive) return;
    if (loop) loop->Cancel();
    UIServices::Current().MoveCameraToPoint(kBurialView, 1.5f, [this, alive] {
      if (*alive)
        Follow([] { Factory* f = TheFactory(); return f ? f->FirstCorpsePos() : engine::Vector3{}; }, {0, 0, -3});
    });
  });
  inCoffin_->Then([this, alive] {
    if (!*alive) return;
    tallFinishStatus = TallFinishStatus::AutoNextStep;
    ShowTalls();
  });
}

// Lends the morgue three hooks: one places the hint's ring over the coffin and returns the hint
// object, one hides it, and one answers the tap. The tap freezes the actors and shows a line whose
// closing ends the step.
void NewbieGuide::Step09() {
  Morgue* morgue = Find<Morgue>();
  if (!morgue) return;
  engine::Ref<Morgue> ref(morgue);
  std::shared_ptr<bool> alive = listenerLife();
  morgue->newbieGuideTipClickAddSpeed = [this, alive, ref] {
    if (!*alive) return;
    SpeedManager::ActorSpeed = 0;
    tallFinishStatus = TallFinishStatus::AutoNextStep;
    ShowTalls();
    // Cleared last, since this destroys the running function together with its captures; nothing
    // may use them afterwards.
    if (Morgue* m = ref.get()) m->newbieGuideTipClickAddSpeed = nullptr;
  };
  morgue->newbieGuideShowSpeedHint = [this, alive](const engine::Vector3& coffin) -> engine::GameObject* {
    if (!*alive) return nullptr;
    // Marks the hint as open, so that the next press anywhere hides it in NewbieGuideClick.
    curState = GuideState::ShowAddSpeedGuide;
    engine::GameObject* hole = buyHole.get();
    if (!hole) return nullptr;
    if (engine::Transform* ring = hole->transform()->Find("Ring")) {
      const engine::Vector2 screen = MathUtilLite::ProjectToScreen(engine::Camera::main(), coffin);
      ring->SetPosition({screen.x, screen.y, 0});
    }
    hole->SetActive(true);
    return hole;
  };
  morgue->newbieGuideEndSpeedHint = [this, alive] {
    if (!*alive) return;
    curState = GuideState::None;
    Activate(buyHole.get(), false);
  };
}

// Two lines share this step. The one at the grave asks for a tap and its closing does not end the
// step; the one after the burial does.
void NewbieGuide::Step10() {
  if (Factory* f = TheFactory()) f->StartSpawn();
  UIServices::Current().MoveCameraSize(20, 1);
  std::shared_ptr<bool> alive = listenerLife();
  atGrave_->Then([this, alive] {
    if (!*alive) return;
    tallFinishStatus = TallFinishStatus::CloseTall;
    ShowTalls();
    // The camera has followed the body since step 8. It must stop before the hand is placed, as
    // the hand does not move with the view.
    if (loop) loop->Cancel();
    ShowHandOnDigger();
  });
  buried_->Then([this, alive] {
    if (!*alive) return;
    Activate(guideHand.get(), false);
    tallFinishStatus = TallFinishStatus::AutoNextStep;
    ShowTalls();
  });
}

void NewbieGuide::Step11() {
  UIServices::Current().ShowSceneProps();
  tallFinishStatus = TallFinishStatus::AutoNextStep;
  ShowTalls();
  UIServices::Current().MoveCameraBySpeed(kHomeView, 30);
}

void NewbieGuide::Step12() {
  UIServices::Current().NewbieGuideShowUI();
  Factory* f = TheFactory();
  if (!f) return;
  std::shared_ptr<bool> alive = listenerLife();
  // The hook is set before the button is shown, so the first tap on it is caught.
  f->newbieGuideAddCarCallBack = [this, alive] {
    if (!*alive) return;
    UIServices::Current().DelayAction(4, [this, alive] {
      if (!*alive) return;
      Send(GameEventKey::TaskPanelShowOpenBtn, ParamList{true});
      Send(GameEventKey::TaskPanelGuide);
      // Opening the panel locks its rows again; once it stands open the pointer comes back and
      // frees the row it shows, or the claim it asks for could never be made.
      WhenTasksOpen(alive, [this] { Send(GameEventKey::TaskPanelGuide); });
    });
    // Last: clearing the hook destroys this very function.
    if (Factory* fa = TheFactory()) fa->newbieGuideAddCarCallBack = nullptr;
  };
  Activate(f->addCarBtn.get(), true);
}

void NewbieGuide::Step15() {
  // From here on, claiming a task's reward ends the tutorial too, not only closing the task panel.
  pointedAtLastTask_ = true;
  Send(GameEventKey::TaskPanelGuide);
}

// The hand points at the middle of the building, inside its tap collider: the first desk and
// the first dressing room stand at the buildings' edges, where a tap can miss them.
void NewbieGuide::PointAt(const engine::Vector3& world, int colliderGroup) {
  if (engine::GameObject* hand = guideHand.get()) {
    const engine::Vector2 screen = MathUtilLite::ProjectToScreen(engine::Camera::main(), world);
    hand->transform()->SetPosition({screen.x, screen.y, 0});
    Log::Debug("NewbieGuide: the hand points at " + std::to_string(static_cast<int>(screen.x)) + " " +
               std::to_string(static_cast<int>(screen.y)) + " at " +
               std::to_string(static_cast<int>(engine::Time::unscaledTime())) + " s");
    hand->SetActive(true);
  }
  // Scene taps are locked during the tutorial and open only for this one; the lock returns when
  // the upgrade panel closes.
  UIServices::Current().LockSceneTaps(false);
  UIServices::Current().CloseBuildCollider(colliderGroup);
}

// The line asks for a tap on the digger: the hand shows him, at the row serving the family.
void NewbieGuide::ShowHandOnDigger() {
  Cemetery* cemetery = Find<Cemetery>();
  engine::GameObject* hand = guideHand.get();
  if (!cemetery || !hand) return;
  // The first row that has both an actor and a digger is taken; with none, no hand is shown.
  for (const auto& row : cemetery->cemeteryLists) {
    NPC* digger = row && row->actor ? row->npc.get() : nullptr;
    if (!digger) continue;
    const engine::Vector2 screen = MathUtilLite::ProjectToScreen(engine::Camera::main(), digger->transform()->position());
    // Below him, pointing up: a hand over so small a figure would hide him.
    float below = 0;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(hand->transform())) {
      const auto c = rect->GetWorldCorners();
      // Just over half the hand's height: a hand 100 high goes 55 below the digger. Without a
      // RectTransform there is no height to measure and the hand sits on him.
      below = (c[1].y - c[0].y) * 0.55f;
    }
    hand->transform()->SetPosition({screen.x, screen.y - below, 0});
    hand->SetActive(true);
    return;
  }
}

// Keeps the camera at its present distance from the target, shifted by `extra`. With the camera at
// x 4.4, the target at x 20 and an extra of 5, the offset is -10.6 and the first tick puts the
// camera at 9.4. There is one follow at a time, and it runs until `loop` is cancelled.
void NewbieGuide::Follow(std::function<engine::Vector3()> target, const engine::Vector3& extra) {
  if (loop) loop->Cancel();
  const engine::Vector3 offset = CameraNow() - target() + extra;
  loop = Timer::ProgressTimer(
      1, [target = std::move(target), offset](float) { UIServices::Current().SetCameraPosition(target() + offset); },
      Timer::TimerMode::Loop);
}

// The later worlds: two lines, then the world is the player's.
engine::Routine NewbieGuide::NewbieGuide_2() {
  tallFinishStatus = TallFinishStatus::AutoNextStep;
  ShowTalls();
  co_await WaitNextStep();
  tallFinishStatus = TallFinishStatus::AutoNextStep;
  ShowTalls();
  co_await WaitNextStep();
  FinishLaterWorld();
}

void NewbieGuide::FinishLaterWorld() {
  const int world = World();
  Send(GameEventKey::TaskPanelShowOpenBtn, ParamList{true});
  UIServices& hub = UIServices::Current();
  hub.EndTutorial();
  hub.CloseBuildCollider(0);
  // The finish is stored per world, so each world keeps its own mark.
  engine::PlayerPrefs::SetInt(std::string(G::NEWBIEGUIDE) + std::to_string(world), 1);
  hub.ShowLockTips();
  if (Factory* f = TheFactory()) {
    f->StartSpawn();
    Activate(f->addCarBtn.get(), true);
  }
  // Set before the finish event goes out, so HandleEvent ignores whatever follows.
  m_bIsFinish = true;
  CancelNewbeiGuide();
  Send(GameEventKey::NewbieGuideFinish);
  // The stored mark keeps this start event from being logged again in a later session.
  if (engine::PlayerPrefs::GetInt("Start_2", 0) == 0) {
    GameGAEvent::GALogStart(2);
    engine::PlayerPrefs::SetInt("Start_2", 1);
  }
}

// Reached from Start outside a tutorial, at the tutorial's end and from OnDestroy, so it must bear
// repeated calls: attached_ lets the detaching happen once, and timers that were never made are
// null.
void NewbieGuide::CancelNewbeiGuide() {
  if (!LogicNodeMgr::IsInitialized()) return;
  if (attached_) {
    LogicNodeMgr* bus = LogicNodeMgr::Instance();
    for (uint32_t key : kKeys) bus->DetachListener(key, this);
    attached_ = false;
  }
  // The camera follow too: a tutorial gone must not hold the camera.
  for (std::shared_ptr<Timer>* t : {&nextTimer, &tallTimer, &rebackSpeedTimer, &loop})
    if (*t) (*t)->Cancel();
}

// Null for an unknown id. The pointer leads into the map and holds until StartNewbieGuide fills it
// again.
const Tall* NewbieGuide::Line(int id) const {
  auto it = tallIdValueDic.find(id);
  return it == tallIdValueDic.end() ? nullptr : &it->second;
}

void NewbieGuide::ShowTalls() {
  const Tall* line = Line(tallId);
  if (!line) {
    Log::Warn("NewbieGuide: no line " + std::to_string(tallId));
    return;
  }
  ShowLine(line->value, false);
}

void NewbieGuide::ShowTalls(const std::string& text) { ShowLine(text, true); }

// The panel must be active before PopIn, because StartTyping drops the text when it is not.
// Setting showTallId ties the closing timers to this line. Only text passed in by a caller is
// reported as a pop-up.
void NewbieGuide::ShowLine(const std::string& text, bool popUp) {
  Activate(tallFinishTag.get(), false);
  if (showText) showText->SetText("");
  if (manHead && !manImgs.empty()) manHead->SetSprite(manImgs[static_cast<size_t>(m_manImgIndex) % manImgs.size()]);
  Activate(tallPanel.get(), true);
  if (popUp) PanelStatus::IsPopUpShow(true, this);
  showTallId = tallId;
  PopIn(text);
}

void NewbieGuide::PopIn(const std::string& text) {
  // A line shown during the previous one's entrance stops that animation, so its completion does
  // not start typing the old text.
  if (popIn_) engine::Tweens::Kill(popIn_);
  popIn_.reset();
  engine::Transform* head = manHead ? manHead->transform() : nullptr;
  engine::Transform* frame = trendsText ? trendsText->transform()->parent() : nullptr;
  if (!head && !frame) {
    StartTyping(text);
    return;
  }
  // The head grows first, then the frame turns and grows together, so typing starts after two
  // times kPopInSeconds, or one if either part is missing.
  auto seq = engine::Tweens::CreateSequence();
  seq->SetTarget(transform());
  if (head) {
    head->SetLocalScale(engine::Vector3(0.2f, 0.2f, 0.2f));
    seq->Append(engine::Tweens::Scale(head, 1.0f, kPopInSeconds));
  }
  if (frame) {
    frame->SetLocalScale(engine::Vector3(0, 0, 0));
    frame->SetLocalEulerAngles(engine::Vector3(0, 0, -90));
    seq->Append(engine::Tweens::LocalRotate(frame, engine::Vector3(0, 0, 0), kPopInSeconds));
    seq->Join(engine::Tweens::Scale(frame, 1.0f, kPopInSeconds)->SetEase(engine::Ease::InOutBack));
  }
  // Typing begins once the frame stands, and only if the line was not closed meanwhile.
  engine::Ref<NewbieGuide> self(this);
  seq->OnComplete([self, text] {
    if (self) self->StartTyping(text);
  });
  popIn_ = seq;
}

void NewbieGuide::StartTyping(const std::string& text) {
  if (!tallPanel || !tallPanel->activeSelf()) return;
  // A speed-up left over from the previous line ends here, so each line starts at normal speed and
  // can be sped up by a tap again.
  if (rebackSpeedTimer) rebackSpeedTimer->Pause();
  m_bIsTallAddSpeed = false;
  if (!trendsText) {
    // Without a typewriter the line stands whole at once.
    if (showText) showText->SetText(text);
    UpdateTallStatus();
    return;
  }
  trendsText->SetPlaySpeed(tallSpeed);
  trendsText->Play(text);
}

float NewbieGuide::TypingSpeed() const {
  if (trendsText) return trendsText->m_ShowSpeed;
  return m_bIsTallAddSpeed ? tallSpeed * kTapSpeedUp : tallSpeed;
}

// Decides how a fully typed line can be closed. CloseTall offers stipTallBtn, which leaves the
// step waiting; otherwise closeBtn also ends the step. An isAutoStip line gets the matching timer
// as well: with a duration of 3 it closes itself after 3 s unless tapped earlier. The status is
// read now, so a change made during typing still counts.
void NewbieGuide::UpdateTallStatus() {
  if (!Tutorial()) return;
  Activate(tallFinishTag.get(), true);
  const Tall* line = Line(tallId);
  if (!line) return;
  const bool closeOnly = tallFinishStatus == TallFinishStatus::CloseTall;
  if (line->isAutoStip) {
    // Both timers are switched off before one is armed, so the one used by an earlier line cannot
    // close this one.
    for (Timer* t : {nextTimer.get(), tallTimer.get()})
      if (t) t->SetIsEnabele(false);
    Activate(ObjectOf(closeBtn.get()), false);
    Timer* t = closeOnly ? tallTimer.get() : nextTimer.get();
    Activate(ObjectOf(closeOnly ? stipTallBtn.get() : closeBtn.get()), true);
    if (t) {
      t->SetIsEnabele(true);
      t->ResetDuration(line->duration);
      t->Reset();
    }
  } else if (closeOnly) {
    Activate(ObjectOf(stipTallBtn.get()), true);
    Activate(ObjectOf(closeBtn.get()), false);
  } else {
    m_bIsNextStep = false;
    Activate(ObjectOf(stipTallBtn.get()), false);
    Activate(ObjectOf(closeBtn.get()), true);
  }
}

// Shared by the button and nextTimer. The script sees the flag on a later frame, when NextPrepare
// has already moved tallId on, so its next ShowTalls shows the following line.
void NewbieGuide::NextStepBtnOnClick() {
  m_bIsNextStep = true;
  if (nextTimer) nextTimer->Pause();
  ClickStipTall();
  NextPrepare();
}

// Closes the line without raising the flag: the step still waits for what it asked for, such as
// the burial.
void NewbieGuide::FinishTallBtnOnClick() {
  if (tallTimer) tallTimer->Pause();
  ClickStipTall();
  NextPrepare();
}

void NewbieGuide::ClickStipTall() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->Select_UI();
  Activate(tallPanel.get(), false);
  Activate(ObjectOf(closeBtn.get()), false);
  Activate(ObjectOf(stipTallBtn.get()), false);
}

// Records the closed line under a name like "World_1:NewbieGuide:3", then moves on. Both counters
// wrap: after the last of 12 lines tallId returns to 1, and with three head pictures the index
// runs 0, 1, 2, 0.
void NewbieGuide::NextPrepare() {
  const std::string name = "World_" + std::to_string(World()) + ":NewbieGuide:" + std::to_string(tallId);
  if (engine::PlayerPrefs::GetInt(name, 0) != 1) engine::PlayerPrefs::SetInt(name, 1);
  // The play-time counter already holds seconds.
  GameGAEvent::Event(name, static_cast<float>(UIServices::Current().PlayTimeCounter()));
  if (++tallId > static_cast<int>(talls.size())) tallId = 1;
  if (++m_manImgIndex >= static_cast<int>(manImgs.size())) m_manImgIndex = 0;
}

// Taps during a running speed-up are ignored, so they do not prolong it. The hole is hidden only
// for the speed hint; the one over a forced purchase stays until the purchase events remove it.
void NewbieGuide::NewbieGuideClick() {
  if (tallPanel && tallPanel->activeSelf() && !m_bIsTallAddSpeed) {
    m_bIsTallAddSpeed = true;
    if (trendsText) trendsText->SetPlaySpeed(tallSpeed * kTapSpeedUp);
    if (rebackSpeedTimer) {
      rebackSpeedTimer->SetIsEnabele(true);
      rebackSpeedTimer->Reset();
    }
  }
  if (curState == GuideState::ShowAddSpeedGuide) Activate(buyHole.get(), false);
  curState = GuideState::None;
}

void NewbieGuide::HideTallPanel() {
  if (trendsText) trendsText->Stop();
  Activate(tallPanel.get(), false);
  PanelStatus::IsPopUpShow(false, this);
}

void NewbieGuide::Send(uint32_t key, ParamList params) {
  if (LogicNodeMgr::IsInitialized()) LogicNodeMgr::Instance()->SendEvent(key, std::move(params));
}

// A forced purchase passes through three events: ShowUpgradePanel swaps the hand for the hole,
// UnitUpgrade notes the purchase and closes the panel two frames later, and HideUpgradePanel ends
// the step. m_bIsBuyShow holds from the first to the last, so upgrade events outside that span
// change nothing.
bool NewbieGuide::HandleEvent(uint32_t key, const ParamList* /*paramList*/) {
  if (m_bIsFinish || !Tutorial()) return true;
  switch (key) {
    case GameEventKey::ShowUpgradePanel:
      if (!m_bIsBuyShow) {
        Log::Debug("guide ShowUpgradePanel");
        Activate(guideHand.get(), false);
        Activate(buyHole.get(), true);
        m_bIsBuyShow = true;
      }
      break;
    case GameEventKey::UnitUpgrade:
      if (m_bIsBuyShow) {
        Activate(buyHole.get(), false);
        m_bIsBuy = true;
        std::shared_ptr<bool> alive = listenerLife();
        Timer::FrameTimer(2, [this, alive] {
          if (*alive) Send(GameEventKey::HideUpgradePanel, ParamList{true});
        });
      }
      break;
    case GameEventKey::HideUpgradePanel:
      if (m_bIsBuyShow) {
        for (engine::GameObject* go : {closeHole.get(), buyHole.get(), guideHand.get()}) Activate(go, false);
        // A forced purchase is never skipped: closing the panel first still buys.
        if (!m_bIsBuy) {
          Log::Debug("not buy buy");
          Send(GameEventKey::UpgradeOnClick);
        }
        m_bIsNextStep = true;
        m_bIsBuyShow = false;
        UIServices::Current().LockSceneTaps(true);
        m_bIsBuy = false;
        UIServices::Current().CloseBuildCollider(5);
      }
      break;
    case GameEventKey::TaskPanelClose:
      Step16();
      m_bIsNextStep = true;
      break;
    case GameEventKey::TaskGetReward:
      // A first batch with no guided task left: claiming the task step 15 pointed at ends the
      // tutorial as its go button would.
      if (pointedAtLastTask_) {
        Step16();
        m_bIsNextStep = true;
      }
      break;
    default: break;
  }
  return true;
}

// Ends world one's tutorial from the task panel's events. m_bIsFinish is set before the finish
// event is sent, so events raised in response are ignored and this does not run twice.
void NewbieGuide::Step16() {
  Log::Debug("Finish  NewbieGuide");
  UIServices::Current().EndTutorial();
  UIServices::Current().CloseBuildCollider(0);
  engine::PlayerPrefs::SetInt(std::string(G::NEWBIEGUIDE) + std::to_string(World()), 1);
  UIServices::Current().ShowLockTips();
  m_bIsFinish = true;
  Send(GameEventKey::NewbieGuideFinish);
  CancelNewbeiGuide();
  if (engine::PlayerPrefs::GetInt("Start_1", 0) == 0) {
    GameGAEvent::GALogStart(1);
    engine::PlayerPrefs::SetInt("Start_1", 1);
  }
}
