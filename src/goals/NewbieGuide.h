#pragma once
// The scripted first-run tutorial of a world: the advisor's dialogue panel typing configured
// lines one by one, the forced first purchases through the upgrade panel's events, and the
// finish that stores the world's "NewbieGuide<world>" flag. Only the finish is saved, so a run
// cut short starts again from its first step.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "config/GoalRecords.h"
#include "core/IEventListener.h"
#include "core/Timer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/TrendsText.h"

class NewbieGuide : public engine::Behaviour, public IEventListener {
 public:
  enum class GuideState { None = 0, NewCostomer = 1, OpenTaskPanel = 2, GetTaskReward = 3, ShowAddSpeedGuide = 4 };
  enum class TallFinishStatus { AutoNextStep = 0, CloseTall = 1 };

  engine::Ref<engine::GameObject> tallPanel;
  engine::Ref<engine::GameObject> tallFinishTag;
  engine::Ref<engine::Image> manHead;
  engine::Ref<engine::Text> showText;
  engine::Ref<TrendsText> trendsText;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> stipTallBtn;
  engine::Ref<engine::GameObject> guideHand;
  engine::Ref<engine::GameObject> buyHole;
  engine::Ref<engine::GameObject> closeHole;
  std::vector<std::string> manImgs;

  // Set by whoever finished what the current step waits for; the script goes on when it sees it.
  bool m_bIsNextStep = false;
  bool m_bIsBuyShow = false;
  bool m_bIsBuy = false;
  bool m_bIsFinish = false;
  std::vector<Tall> talls;
  int tallId = 1;
  int showTallId = 0;
  float tallSpeed = 30;
  std::map<int, Tall> tallIdValueDic;
  int m_manImgIndex = 0;
  bool m_bIsTallAddSpeed = false;
  std::shared_ptr<Timer> loop;
  std::shared_ptr<Timer> tallTimer;
  std::shared_ptr<Timer> nextTimer;
  std::shared_ptr<Timer> rebackSpeedTimer;
  float tallDuration = 0.5f;
  float duration = 0.8f;
  TallFinishStatus tallFinishStatus = TallFinishStatus::AutoNextStep;

  GuideState CurState() const { return curState; }
  void CurState(GuideState state) { curState = state; }

  void StartNewbieGuide();
  void CancelNewbeiGuide();
  void ShowTalls();
  // Any text in the same panel (the manager tour); it also raises the pop-up flag.
  void ShowTalls(const std::string& text);
  void HideTallPanel();
  void UpdateTallStatus();
  void NextStepBtnOnClick();
  void FinishTallBtnOnClick();
  void ClickStipTall();
  void NextPrepare();
  void NewbieGuideClick();
  // World one's script: the steps that wait for the player or a facility (see NewbieGuide_).
  void Step01();
  void Step02();
  void Step04();
  void Step05();
  void Step06();
  void Step07();
  void Step08();
  void Step09();
  void Step10();
  void Step11();
  void Step12();
  void Step15();
  // The end of world one's tutorial.
  void Step16();
  // The typing speed in characters per second the line is typed at now.
  float TypingSpeed() const;

  bool HandleEvent(uint32_t key, const ParamList* paramList) override;
  int GetListenerPriority(uint32_t) override { return 0; }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(NewbieGuide, tallPanel),   SW_FIELD(NewbieGuide, tallFinishTag),
                      SW_FIELD(NewbieGuide, manHead),     SW_FIELD(NewbieGuide, showText),
                      SW_FIELD(NewbieGuide, trendsText),  SW_FIELD(NewbieGuide, closeBtn),
                      SW_FIELD(NewbieGuide, stipTallBtn), SW_FIELD(NewbieGuide, guideHand),
                      SW_FIELD(NewbieGuide, buyHole),     SW_FIELD(NewbieGuide, closeHole),
                      SW_FIELD(NewbieGuide, manImgs),     SW_FIELD(NewbieGuide, tallSpeed),
                      SW_FIELD(NewbieGuide, tallDuration), SW_FIELD(NewbieGuide, duration)};
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static constexpr uint32_t kKeys[] = {201, 202, 104, 113, 121, 118, 116};
  void ShowLine(const std::string& text, bool popUp);
  void StartTyping(const std::string& text);
  // The portrait grows in, then the speech frame turns and grows in; then the line is typed.
  void PopIn(const std::string& text);
  static constexpr float kPopInSeconds = 0.2f;
  engine::TweenPtr popIn_;
  const Tall* Line(int id) const;
  void Send(uint32_t key, ParamList params = {});
  engine::Routine NewbieGuide_();
  engine::Routine NewbieGuide_2();
  // Clears the step flag and waits for it: a line closed, a purchase made, a task claimed.
  engine::Routine WaitNextStep();
  // The pointing hand over a scene point, and the scene opened to one collider group.
  void PointAt(const engine::Vector3& world, int colliderGroup);
  void ShowHandOnDigger();
  // The camera rig holds its offset to a moving target until `loop` is cancelled.
  void Follow(std::function<engine::Vector3()> target, const engine::Vector3& extra);
  void FinishLaterWorld();

  // A facility's one-shot hook, hung at the script's start so that the first customer's road,
  // which does not wait for the player, is never missed: the step that needs it runs its action
  // when it is reached or when the facility calls, whichever comes later.
  class Latch {
   public:
    void Fire();
    void Then(std::function<void()> action);

   private:
    bool fired_ = false;
    std::function<void()> then_;
  };
  void HangRoadHooks();

  GuideState curState = GuideState::None;
  bool attached_ = false;
  bool pointedAtLastTask_ = false;  // step 15 has sent the player to the task panel
  std::shared_ptr<Latch> served_, dressed_, inCoffin_, atGrave_, buried_;
};
