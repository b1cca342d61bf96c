#pragma once
// The task panel: the HUD's window onto the active batch of missions. Closed, it is the HUD's
// task button with a banner naming the next task; open, a pop-up of task rows and the batch's
// reward row, redrawn on every mission change (event 208) and animated when the batch moves on.
// The tutorial opens, closes and locks it and points at its rows through events 114 to 120.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/IEventListener.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "goals/TaskItemBase.h"
#include "goals/TaskTips.h"

struct BatchMission;

class TasksPanel : public engine::Behaviour, public IEventListener {
 public:
  static constexpr const char* kTaskItemAnimation = "TaskItem Animation";
  static constexpr const char* kBatchItemAnimation = "BatchItem";
  static constexpr int kScrollAbove = 3;  // tasks that fit without scrolling
  // Tutorial rows: the script points at the first three.
  static constexpr int kTutorialRows = 3;

  engine::Ref<engine::GameObject> panelRoot;
  engine::Ref<engine::GameObject> bgPanel;  // scaled by the open and close animations
  engine::Ref<TaskItemBase> taskItem;       // row 1, and the template of the others
  engine::Ref<TaskItemBase> batchTaskItem;
  engine::Ref<engine::Button> openBtn;
  engine::Ref<engine::GameObject> openBtnIcon;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> getBtn;  // shown over the panel during the tutorial
  engine::Ref<engine::ScrollRect> taskScroll;
  engine::Ref<engine::GameObject> notMission;
  engine::Ref<engine::GameObject> taskItemRoot;
  engine::Ref<engine::GameObject> taskGuide;  // the pointing hand
  engine::Ref<engine::GridLayoutGroup> layoutGroup;
  std::vector<engine::Ref<TaskItemBase>> normalTaskList;
  BatchMission* batchMission = nullptr;  // the batch shown; owned by the missions
  bool NewsAudio = true;
  engine::Ref<TaskTips> taskTips;

  void Init();
  void OpenBtnOnClick();
  void CloseBtnOnClick();
  void ShowTaskPanel();
  void UpdateTaskPanel() { UpdateBatchMission(); }
  void UpdateBatchMission();
  void UpdateTask(bool isUpdateBatch);
  void SetPanelByBatchMission(bool isInit);
  engine::Routine SetPanelByBatchMissionAnimation();
  void UpdateStatus();
  void AudioShow();
  void ClickHideTaskGuide();

  bool IsOpen() const;
  bool IsAnimating() const { return animating_; }
  TaskItemBase* Row(size_t i) const { return i < normalTaskList.size() ? normalTaskList[i].get() : nullptr; }

  bool HandleEvent(uint32_t key, const ParamList* paramList) override;
  int GetListenerPriority(uint32_t) override { return 0; }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(TasksPanel, panelRoot),    SW_FIELD(TasksPanel, bgPanel),
                      SW_FIELD(TasksPanel, taskItem),     SW_FIELD(TasksPanel, batchTaskItem),
                      SW_FIELD(TasksPanel, openBtn),      SW_FIELD(TasksPanel, openBtnIcon),
                      SW_FIELD(TasksPanel, closeBtn),     SW_FIELD(TasksPanel, getBtn),
                      SW_FIELD(TasksPanel, taskScroll),   SW_FIELD(TasksPanel, notMission),
                      SW_FIELD(TasksPanel, taskItemRoot), SW_FIELD(TasksPanel, taskGuide)};
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static constexpr uint32_t kKeys[] = {208, 114, 115, 116, 117, 118, 119, 120};

  // Clones the template row until there are `count` rows; scrolling only past three tasks.
  void EnsureRows(size_t count);
  void InitRow(TaskItemBase* row, int missionId);
  void InitBatchRow();
  void ShowGuideAt(const engine::Vector3& screenPoint);
  void HideGuide();
  void EnableRow(size_t i, bool enable);
  void SetUsable(engine::Button* b, bool usable);
  // Plays a row's named animation: its animator goes to the state, and the row pops in.
  static void PlayAnimation(engine::Component* row, const char* name);

  bool attached_ = false;
  bool animating_ = false;
  uint64_t touchHook_ = 0;
};
