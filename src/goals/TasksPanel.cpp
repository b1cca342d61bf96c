/*
 * Drives the task panel and the banner on its open button from one held batch of missions. While
 * the panel is open, a refresh event redraws the rows; while it is closed, the same redraw runs
 * and the banner, sound and icon wiggle follow. UpdateBatchMission keeps the held batch until its
 * reward is taken, then fetches the next one, and a change of batch is played as a timed
 * animation. Opening takes the pop-up flag, scene taps and camera zoom, and closing gives them
 * back. Tutorial steps arrive as events that enable rows and move the pointer.
 */
#include "goals/TasksPanel.h"

#include <any>

#include "core/AudioManager.h"
#include "core/GameEventKey.h"
#include "core/GameLinks.h"
#include "core/LogicNodeMgr.h"
#include "core/MathUtilLite.h"
#include "core/UIServices.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Instantiate.h"
#include "goals/MissionMgr.h"
#include "goals/NewbieGuide.h"
#include "ui/PanelStatus.h"

namespace {
AudioManager* Audio() { return AudioManager::instance.get(); }

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}

void ShowButton(const engine::Ref<engine::Button>& b, bool on) {
  if (engine::Button* button = b.get()) button->gameObject()->SetActive(on);
}

bool Tutorial() { return GameLinks::IsNewbieGuide(); }
}  // namespace

// ---- set-up ----------------------------------------------------------------------------------

void TasksPanel::Awake() {
  if (engine::Button* b = openBtn.get())
    if (TaskTips* tips = b->GetComponent<TaskTips>()) taskTips = tips;
}

void TasksPanel::Start() { Init(); }

void TasksPanel::Init() {
  Show(panelRoot, false);
  PanelStatus::IsPopUpShow(false);
  const bool tutorial = Tutorial();
  ShowButton(openBtn, !tutorial);
  normalTaskList.clear();
  // The scene's own row serves as row 0 and as the template EnsureRows copies, so it has to be
  // first in the list.
  if (taskItem) normalTaskList.push_back(taskItem);
  engine::Ref<TasksPanel> self(this);
  if (engine::Button* b = openBtn.get()) {
    b->onClick.AddListener([self] {
      if (TasksPanel* p = self.get()) p->OpenBtnOnClick();
    });
    // In the tutorial the open button starts hidden and unusable; TaskPanelShowOpenBtn brings it
    // in later.
    SetUsable(b, !tutorial);
  }
  if (engine::Button* b = closeBtn.get())
    b->onClick.AddListener([self] {
      if (TasksPanel* p = self.get()) p->CloseBtnOnClick();
    });
  // The grid sits on the rows' common parent. It is kept so that the batch animation can switch it
  // off while rows move.
  if (TaskItemBase* row = taskItem.get())
    if (engine::Transform* parent = row->transform()->parent())
      layoutGroup = parent->gameObject()->GetComponent<engine::GridLayoutGroup>();
  LogicNodeMgr* root = LogicNodeMgr::Instance();
  for (uint32_t key : kKeys) root->AttachListener(key, this);
  attached_ = true;
  // The missions' first refresh went out before anyone listened; take it now.
  UpdateStatus();
}

void TasksPanel::OnDestroy() {
  // Detaches only what Init attached, and only while the bus still exists.
  if (attached_ && LogicNodeMgr::IsInitialized())
    for (uint32_t key : kKeys) LogicNodeMgr::Instance()->DetachListener(key, this);
  attached_ = false;
  // A pointer still on screen has its touch hook registered; it must not outlive the panel.
  if (touchHook_) UIServices::Current().RemoveTouchCallback(touchHook_);
  touchHook_ = 0;
}

bool TasksPanel::IsOpen() const {
  engine::GameObject* root = panelRoot.get();
  return root && root->activeSelf();
}

void TasksPanel::SetUsable(engine::Button* b, bool usable) {
  if (engine::Alive(b)) b->SetInteractable(usable);
}

void TasksPanel::EnableRow(size_t i, bool enable) {
  if (TaskItemBase* row = Row(i)) row->IsEnable(enable);
}

// ---- open and close --------------------------------------------------------------------------

void TasksPanel::OpenBtnOnClick() {
  // The flag set on the next line also stops a second open until the closing animation has
  // released it.
  if (PanelStatus::IsPopUpShow()) return;
  PanelStatus::IsPopUpShow(true, this);
  HideGuide();
  Show(panelRoot, true);
  ShowButton(openBtn, false);
  UIServices& hub = UIServices::Current();
  // Both stay in force until CloseBtnOnClick reverses them.
  hub.LockSceneTaps(true);
  hub.SetCameraCanScale(false);
  ShowTaskPanel();
  if (engine::Button* b = openBtn.get()) hub.ButtonPerform(b->transform(), 1.0f);
  if (Tutorial()) {
    hub.SetCameraUnFollow();
    // The player can't leave or claim ahead of the tutorial. The rows are switched off after
    // ShowTaskPanel because filling them there can enable them again.
    SetUsable(closeBtn.get(), false);
    EnableRow(0, false);
    EnableRow(1, false);
  }
}

void TasksPanel::ShowTaskPanel() {
  if (AudioManager* audio = Audio()) audio->Show_UI();
  // The contents are brought up to date before the background grows, so old rows are not seen
  // popping in.
  UpdateBatchMission();
  engine::GameObject* bg = bgPanel.get();
  if (!bg) return;
  engine::Transform* t = bg->transform();
  // Stops a tween still running on the background, so that two don't drive the same scale.
  engine::Tweens::KillTweensOf(t);
  t->SetLocalScale({0, 0, 0});
  engine::Ref<TasksPanel> self(this);
  engine::Tweens::Scale(t, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack).OnComplete([self] {
    TasksPanel* p = self.get();
    // Checked when the growth ends, 0.3 s later, as the panel or the tutorial may be gone by then.
    if (!p || !Tutorial()) return;
    // The tutorial points at the first task that can be claimed.
    for (const engine::Ref<TaskItemBase>& row : p->normalTaskList) {
      TaskItemBase* r = row.get();
      // Only mission rows are searched; the batch's own reward row is not in this list.
      if (!r || r->CurState() != MissionState::HasFinishedButNoGetRewards) continue;
      if (engine::GameObject* hand = p->taskGuide.get()) {
        hand->transform()->SetPosition(r->GetPosition());
        hand->transform()->SetLocalRotation(engine::Euler(0, 0, 0));
        hand->SetActive(true);
      }
      ShowButton(p->getBtn, true);
      break;
    }
  });
}

void TasksPanel::CloseBtnOnClick() {
  // The hand tour and the tutorial listen to it once they run; until then nobody is told.
  if (LogicNodeMgr* root = LogicNodeMgr::Instance(); root->HasListener(GameEventKey::TaskCloseOnClick))
    root->SendEvent(GameEventKey::TaskCloseOnClick);
  if (AudioManager* audio = Audio()) audio->Close_UI();
  HideGuide();
  // Stays unusable until the shrinking ends, so a second tap can't start another close.
  SetUsable(closeBtn.get(), false);
  UIServices& hub = UIServices::Current();
  hub.LockSceneTaps(false);
  hub.SetCameraCanScale(true);
  engine::Ref<TasksPanel> self(this);
  // The raw pointer is only a token naming who holds the pop-up flag and is never dereferenced.
  // That lets the flag be released even if the panel itself is gone when this runs.
  auto closed = [self, hold = static_cast<const void*>(this)] {
    PanelStatus::IsPopUpShow(false, hold);
    TasksPanel* p = self.get();
    if (!p) return;
    p->SetUsable(p->closeBtn.get(), true);
    Show(p->panelRoot, false);
    ShowButton(p->openBtn, true);
    // A refresh that arrived during the shrinking found the panel still open and redrew only the
    // rows, so the banner catches up here.
    p->UpdateStatus();
  };
  if (engine::GameObject* bg = bgPanel.get()) {
    engine::Tweens::KillTweensOf(bg->transform());
    engine::Tweens::Scale(bg->transform(), 0.0f, 0.2f)->OnComplete(closed);
  } else {
    // Without a background there is nothing to animate, and the close completes at once.
    closed();
  }
  hub.ShowFirstHandbookTip();
}

// ---- redrawing -------------------------------------------------------------------------------

void TasksPanel::UpdateBatchMission() {
  // An unpaid batch stays and only its rows are redrawn. With no batch yet, or a paid one, the
  // code below fetches the next.
  if (batchMission && batchMission->m_missionState != MissionState::HasGotRewards) {
    UpdateTask(true);
    return;
  }
  const bool wasShown = batchMission != nullptr;
  MissionMgr* missions = MissionMgr::Instance();
  batchMission = missions->GetBatchMission();
  missions->UpdateBatchMission();
  // The first batch fills the rows directly; a batch that replaces a paid one comes in through the
  // animation.
  if (!wasShown) {
    SetPanelByBatchMission(true);
    UpdateTask(true);
    return;
  }
  StartRoutine(SetPanelByBatchMissionAnimation(), "SetPanelByBatchMissionAnimation");
}

void TasksPanel::UpdateTask(bool isUpdateBatch) {
  if (!batchMission) {
    Show(notMission, true);
    Show(taskItemRoot, false);
    // With no batch the banner goes too, along with the task list.
    if (TaskTips* tips = taskTips.get()) tips->UpdateStatus(TaskTips::kHidden, "");
    return;
  }
  Show(notMission, false);
  Show(taskItemRoot, true);
  MissionMgr* missions = MissionMgr::Instance();
  // Asked for before the loop, which reads each mission's progress and state.
  missions->UpdateMissionProgress(batchMission);
  const std::vector<int>& ids = batchMission->missionIds;
  for (size_t i = 0; i < ids.size(); ++i) {
    std::shared_ptr<Mission> m = missions->GetMission(ids[i]);
    TaskItemBase* row = Row(i);
    // Row i belongs to id i, so a missing mission or row is skipped without shifting the others.
    if (!m || !row) continue;
    int count = 0, target = 1;
    float fill = 0;
    if (MissionMgr::IsProgressType(m->m_conditionType)) {
      count = m->progressValue;
      target = m->conditionValue;
      // The casts matter: 3 of 5 gives 0.6, where whole numbers would give 0. A target of 0 counts
      // as full instead of dividing by zero.
      fill = target != 0 ? static_cast<float>(count) / static_cast<float>(target) : 1.0f;
    } else if (m->m_missionState == MissionState::HasFinishedButNoGetRewards ||
               m->m_missionState == MissionState::HasGotRewards) {
      // Missions without a counter show "0 / 1" and an empty bar until finished, then "1 / 1" and
      // a full one.
      count = 1;
      fill = 1;
    }
    row->UpdateTask(std::to_string(count) + " / " + std::to_string(target), fill, m->m_missionState,
                    MissionMgr::IsHasMisssionGuide(m->m_conditionType));
  }
  // The batch row gets no progress text and no guide; only its state matters.
  if (isUpdateBatch)
    if (TaskItemBase* row = batchTaskItem.get()) row->UpdateTask("", 0, batchMission->m_missionState, false);
}

void TasksPanel::EnsureRows(size_t count) {
  TaskItemBase* tmpl = taskItem.get();
  if (!tmpl) return;
  // The list only grows: going from 1 row to a batch of 4 makes three copies, and a later batch of
  // 2 keeps all four. Callers hide the surplus.
  while (normalTaskList.size() < count) {
    auto* copy = engine::Instantiate(tmpl, tmpl->transform()->parent());
    if (!copy) return;
    normalTaskList.emplace_back(copy);
  }
  if (engine::ScrollRect* scroll = taskScroll.get()) scroll->SetVertical(count > kScrollAbove);
}

void TasksPanel::InitRow(TaskItemBase* row, int missionId) {
  std::shared_ptr<Mission> m = MissionMgr::Instance()->GetMission(missionId);
  // Accepts a null row or an unknown id, so callers may pass Row(i) unchecked.
  if (!row || !m) return;
  row->InitValue(m->id, m->desc, m->rewardValue, m->desc, m->m_missionState, m->m_rewardType);
}

void TasksPanel::InitBatchRow() {
  if (TaskItemBase* row = batchTaskItem.get(); row && batchMission)
    row->InitValue(batchMission->id, batchMission->desc, batchMission->rewardValue, batchMission->desc,
                   batchMission->m_missionState, batchMission->m_rewardType);
}

void TasksPanel::SetPanelByBatchMission(bool isInit) {
  if (!batchMission) return;
  const std::vector<int>& ids = batchMission->missionIds;
  EnsureRows(ids.size());
  if (!isInit) return;
  // Walks all rows, not just the batch's: with 4 rows and 2 ids, rows 2 and 3 are hidden.
  for (size_t i = 0; i < normalTaskList.size(); ++i) {
    TaskItemBase* row = Row(i);
    if (!row) continue;
    const bool inBatch = i < ids.size();
    row->gameObject()->SetActive(inBatch);
    if (inBatch) InitRow(row, ids[i]);
  }
  InitBatchRow();
}

void TasksPanel::PlayAnimation(engine::Component* row, const char* name) {
  if (!engine::Alive(row)) return;
  if (auto* animator = row->GetComponent<engine::Animator>()) animator->Play(name, 0);
  engine::Transform* t = row->transform();
  // A pop still running on this row is stopped first; the row then restarts at 60 % and overshoots
  // slightly before settling at full size.
  engine::Tweens::KillTweensOf(t);
  t->SetLocalScale({0.6f, 0.6f, 1});
  engine::Tweens::Scale(t, 1.0f, 0.25f)->SetEase(engine::Ease::OutBack);
}

engine::Routine TasksPanel::SetPanelByBatchMissionAnimation() {
  if (!batchMission) co_return;
  animating_ = true;
  // A copy, because batchMission can be replaced while this routine waits.
  const std::vector<int> ids = batchMission->missionIds;
  const size_t n = ids.size();
  EnsureRows(n);
  // The grid must not rearrange the rows while they come in; it is switched on again at the end.
  if (engine::GridLayoutGroup* grid = layoutGroup.get()) grid->SetEnabled(false);
  // Rows past the batch go at once; the batch's rows come in, row 1 at once and each later row
  // 0.15 s after the one before.
  std::vector<engine::Ref<TaskItemBase>> appearing;
  for (size_t i = 0; i < normalTaskList.size(); ++i) {
    TaskItemBase* row = Row(i);
    if (!row) continue;
    if (i < n) appearing.emplace_back(row);
    else row->gameObject()->SetActive(false);
  }
  for (size_t i = 0; i < appearing.size(); ++i) {
    if (i > 0) co_await engine::WaitForSeconds(0.15);
    // Looked up again after each wait, since a row may have been destroyed in the meantime.
    if (TaskItemBase* row = appearing[i].get()) {
      row->gameObject()->SetActive(true);
      PlayAnimation(row, kTaskItemAnimation);
    }
  }
  co_await engine::WaitForSeconds(0.2);
  // The new texts go in only after the last row has appeared. For three rows, counted from the
  // start: rows at 0, 0.15 and 0.3 s, texts at 0.5 s, progress at 0.65 s, the batch row's pop at 1
  // s and its contents at 1.4 s.
  for (size_t i = 0; i < n; ++i) InitRow(Row(i), ids[i]);
  co_await engine::WaitForSeconds(0.15);
  UpdateTask(true);
  co_await engine::WaitForSeconds(0.35);
  PlayAnimation(batchTaskItem.get(), kBatchItemAnimation);
  co_await engine::WaitForSeconds(0.4);
  InitBatchRow();
  // InitValue sets text and reward but not the button, so the batch row needs this call as well.
  if (TaskItemBase* row = batchTaskItem.get(); row && batchMission)
    row->UpdateTask("", 0, batchMission->m_missionState, false);
  if (engine::GridLayoutGroup* grid = layoutGroup.get()) grid->SetEnabled(true);
  animating_ = false;
}

// ---- the banner while closed -------------------------------------------------------------------

void TasksPanel::UpdateStatus() {
  UpdateBatchMission();
  if (!batchMission) {
    // Without a batch there is no news, so the sound is armed for the next one.
    NewsAudio = true;
    return;
  }
  MissionMgr* missions = MissionMgr::Instance();
  TaskTips* tips = taskTips.get();
  // Finds the first mission in the batch's own order that is in the given state.
  auto first = [&](MissionState state) -> std::shared_ptr<Mission> {
    for (int id : batchMission->missionIds)
      if (std::shared_ptr<Mission> m = missions->GetMission(id); m && m->m_missionState == state) return m;
    return nullptr;
  };
  bool news = false;
  if (std::shared_ptr<Mission> done = first(MissionState::HasFinishedButNoGetRewards)) {
    if (tips) tips->UpdateStatus(2, done->desc);
    news = true;
  }
  // Comes second on purpose: when a task and the whole batch can both be claimed, the batch's text
  // replaces the task's.
  if (batchMission->m_missionState == MissionState::HasFinishedButNoGetRewards) {
    if (tips) tips->UpdateStatus(3, batchMission->tips);
    news = true;
  }
  if (news) {
    // Plays once per run of news, whereas the icon wiggles on every refresh that has some.
    AudioShow();
    if (engine::GameObject* icon = openBtnIcon.get()) UIServices::Current().WiggleIcon(icon->transform());
    return;
  }
  if (std::shared_ptr<Mission> open = first(MissionState::HasAccepedButNoFinish))
    if (tips) tips->UpdateStatus(1, open->desc);
  // Armed again only when nothing can be claimed, so the next finished task is heard.
  NewsAudio = true;
}

void TasksPanel::AudioShow() {
  if (!NewsAudio) return;
  if (AudioManager* audio = Audio()) audio->Bo();
  NewsAudio = false;
}

// ---- the pointer -------------------------------------------------------------------------------

void TasksPanel::HideGuide() { Show(taskGuide, false); }

void TasksPanel::ShowGuideAt(const engine::Vector3& screenPoint) {
  engine::GameObject* hand = taskGuide.get();
  if (!hand) return;
  hand->transform()->SetPosition(screenPoint);
  hand->transform()->SetRotation(engine::Euler(0, 0, 0));
  hand->SetActive(true);
  // Hooked once: a further call while the pointer is showing just moves it.
  if (!touchHook_) {
    engine::Ref<TasksPanel> self(this);
    touchHook_ = UIServices::Current().AddTouchCallback(
        [self] {
          if (TasksPanel* p = self.get()) p->ClickHideTaskGuide();
        },
        this);
  }
}

void TasksPanel::ClickHideTaskGuide() {
  // One touch anywhere ends the pointer. Clearing the handle lets the next ShowGuideAt hook again.
  HideGuide();
  if (touchHook_) UIServices::Current().RemoveTouchCallback(touchHook_);
  touchHook_ = 0;
}

// ---- events ------------------------------------------------------------------------------------

bool TasksPanel::HandleEvent(uint32_t key, const ParamList* params) {
  switch (key) {
    case GameEventKey::UpdateTaskPanel:
      // The banner belongs to the closed panel, so an open one refreshes only its rows.
      if (IsOpen()) UpdateBatchMission();
      else UpdateStatus();
      break;
    case GameEventKey::NewbieGuideFinish:
      SetUsable(openBtn.get(), true);
      SetUsable(closeBtn.get(), true);
      // Undoes the row locks set when the panel was opened in the tutorial.
      for (size_t i = 0; i < kTutorialRows; ++i) EnableRow(i, true);
      break;
    case GameEventKey::TaskPanelGuide: {
      // During the tutorial the pointer goes to the first row still to be acted on: a row whose
      // reward was taken already leads nowhere.
      size_t target = 0;
      // Outside the tutorial the loop doesn't run and the target stays row 0.
      for (size_t i = 0; Tutorial() && i < normalTaskList.size(); ++i) {
        TaskItemBase* r = Row(i);
        if (r && r->gameObject()->activeInHierarchy() && r->CurState() != MissionState::HasGotRewards) {
          target = i;
          break;
        }
      }
      // Closed, the panel is reached through its open button: the pointer shows that first.
      if (engine::GameObject* hand = taskGuide.get()) {
        if (!IsOpen() && openBtn) hand->transform()->SetPosition(openBtn->transform()->position());
        else if (TaskItemBase* row = Row(target); row && target != 0) hand->transform()->SetPosition(row->GetPosition());
      }
      Show(taskGuide, true);
      // Opening in the tutorial locked the first rows; the one being pointed at has to react
      // again.
      EnableRow(target, true);
      break;
    }
    case GameEventKey::TaskGetReward: {
      if (!Tutorial()) break;
      // The first task has just been paid, so its row stops reacting while the tutorial moves on.
      EnableRow(0, false);
      NewbieGuide* guide = engine::GameObject::FindObjectOfType<NewbieGuide>();
      if (guide) guide->m_bIsNextStep = true;
      ShowButton(getBtn, false);
      HideGuide();
      SetUsable(closeBtn.get(), false);
      if (engine::GameObject* hand = taskGuide.get())
        if (TaskItemBase* row = Row(0)) {
          // The hand is hidden at this point. Placing it now means that a later TaskPanelGuide
          // aimed at row 0 shows it in the right spot.
          hand->transform()->SetPosition(row->GetPosition());
          hand->transform()->SetLocalRotation(engine::Euler(0, 0, 0));
        }
      if (guide) guide->m_bIsNextStep = true;
      break;
    }
    case GameEventKey::TaskPanelOpen:
      if (!IsOpen()) OpenBtnOnClick();
      break;
    case GameEventKey::TaskPanelClose:
      if (IsOpen()) CloseBtnOnClick();
      break;
    case GameEventKey::TaskPanelShowOpenBtn: {
      // The pointer form of any_cast gives null for another type instead of throwing. A missing or
      // mistyped value therefore counts as false, and the button appears but can't be used.
      const bool* usable = params && !params->empty() ? std::any_cast<bool>(&(*params)[0]) : nullptr;
      engine::Button* b = openBtn.get();
      if (!b) break;
      const bool value = usable && *usable;
      engine::Transform* t = b->transform();
      t->SetLocalScale({0, 0, 0});
      b->gameObject()->SetActive(true);
      engine::Ref<engine::Button> ref(b);
      // The new usability takes effect only once the button has reached full size.
      engine::Tweens::Scale(t, 1.0f, 0.5f)->SetEase(engine::Ease::InOutBack).OnComplete([ref, value] {
        if (engine::Button* button = ref.get()) button->SetInteractable(value);
      });
      break;
    }
    case GameEventKey::TaskGoGuide: {
      const engine::Vector3* point =
          params && !params->empty() ? std::any_cast<engine::Vector3>(&(*params)[0]) : nullptr;
      // An event without a point shows nothing.
      if (!point) break;
      engine::Vector2 screen;
      // The zero vector means "no place in the scene": the hand goes to mid-width at 0.6 of the
      // height, for example (540, 1152) on a 1080 by 1920 screen. Other points are projected
      // through the main camera.
      if (*point == engine::Vector3(0, 0, 0)) {
        const engine::Engine& e = engine::Engine::Get();
        screen = {0.5f * static_cast<float>(e.screenWidth()), 0.6f * static_cast<float>(e.screenHeight())};
      } else {
        screen = MathUtilLite::ProjectToScreen(engine::Camera::main(), *point);
      }
      ShowGuideAt({screen.x, screen.y, 0});
      break;
    }
    default: break;
  }
  return true;
}
