#include "goals/NewbieGuide.h"

#include <utility>

#include "config/G.h"
#include "config/GameData.h"
#include "core/AudioManager.h"
#include "core/GameEventKey.h"
#include "core/GameLinks.h"
#include "core/Log.h"
#include "core/LogicNodeMgr.h"
#include "core/UIServices.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Input.h"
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
constexpr float kTapSpeedUp = 5;
constexpr float kTapSpeedUpSeconds = 1;

}  // namespace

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
    CancelNewbeiGuide();
    UIServices::Current().ShowSceneProps();
  }
}

void NewbieGuide::OnDestroy() { CancelNewbeiGuide(); }

void NewbieGuide::Update() {
  if (!Tutorial()) return;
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
  if (trendsText) trendsText->m_FinishCallBack.AddListener([this] { UpdateTallStatus(); });

  if (const GameData* gd = G::dc.gd.get()) talls = gd->guideTalls.talls;
  UIServices::Current().LockSceneTaps(true);
  tallId = 1;
  tallIdValueDic.clear();
  for (const Tall& t : talls) tallIdValueDic[t.id] = t;

  if (World() == 1) {
    StartRoutine(NewbieGuide_(), "NewbieGuide_");
  } else {
    Log::Debug("NewbieGuide_2");
    UIServices::Current().MoveCameraToPoint(engine::Vector3(-12.3f, 20, 9.7f), 1,
                                            [this] { StartRoutine(NewbieGuide_2(), "NewbieGuide_2"); });
  }
}

// World one's and the later worlds' scripts are not built yet: until they are, a fresh world
// plays untutored rather than sitting behind locked taps.
engine::Routine NewbieGuide::NewbieGuide_() {
  Log::Debug("NewbieGuide_: not built yet");
  UIServices::Current().LockSceneTaps(false);
  co_return;
}

engine::Routine NewbieGuide::NewbieGuide_2() {
  Log::Debug("NewbieGuide_2: not built yet");
  UIServices::Current().LockSceneTaps(false);
  co_return;
}

void NewbieGuide::CancelNewbeiGuide() {
  if (!LogicNodeMgr::IsInitialized()) return;
  if (attached_) {
    LogicNodeMgr* bus = LogicNodeMgr::Instance();
    for (uint32_t key : kKeys) bus->DetachListener(key, this);
    attached_ = false;
  }
  for (std::shared_ptr<Timer>* t : {&nextTimer, &tallTimer, &rebackSpeedTimer})
    if (*t) (*t)->Cancel();
}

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

void NewbieGuide::ShowLine(const std::string& text, bool popUp) {
  Activate(tallFinishTag.get(), false);
  if (showText) showText->SetText("");
  if (manHead && !manImgs.empty()) manHead->SetSprite(manImgs[static_cast<size_t>(m_manImgIndex) % manImgs.size()]);
  Activate(tallPanel.get(), true);
  if (popUp) PanelStatus::IsPopUpShow(true);
  showTallId = tallId;
  StartTyping(text);
}

void NewbieGuide::StartTyping(const std::string& text) {
  if (!tallPanel || !tallPanel->activeSelf()) return;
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

void NewbieGuide::UpdateTallStatus() {
  if (!Tutorial()) return;
  Activate(tallFinishTag.get(), true);
  const Tall* line = Line(tallId);
  if (!line) return;
  const bool closeOnly = tallFinishStatus == TallFinishStatus::CloseTall;
  if (line->isAutoStip) {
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

void NewbieGuide::NextStepBtnOnClick() {
  m_bIsNextStep = true;
  if (nextTimer) nextTimer->Pause();
  ClickStipTall();
  NextPrepare();
}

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

void NewbieGuide::NextPrepare() {
  const std::string name = "World_" + std::to_string(World()) + ":NewbieGuide:" + std::to_string(tallId);
  if (engine::PlayerPrefs::GetInt(name, 0) != 1) engine::PlayerPrefs::SetInt(name, 1);
  // The play-time counter already holds seconds.
  GameGAEvent::Event(name, static_cast<float>(UIServices::Current().PlayTimeCounter()));
  if (++tallId > static_cast<int>(talls.size())) tallId = 1;
  if (++m_manImgIndex >= static_cast<int>(manImgs.size())) m_manImgIndex = 0;
}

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
  PanelStatus::IsPopUpShow(false);
}

void NewbieGuide::Send(uint32_t key, ParamList params) {
  if (LogicNodeMgr::IsInitialized()) LogicNodeMgr::Instance()->SendEvent(key, std::move(params));
}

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
    default: break;
  }
  return true;
}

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
