#pragma once
// The pointing hand over the HUD: a hand that runs an action when tapped, or a hint that the
// next press anywhere removes. It also walks a player once through hiring the first manager,
// the first time the task panel is closed after managers open ("guide_open_manager").
#include <functional>
#include <string>
#include <tuple>

#include "core/IEventListener.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"

class HandGuide : public engine::Behaviour, public IEventListener {
 public:
  // -1 (absent) while managers are locked, 0 once they open, 1 once the tour has started.
  static constexpr const char* OPEN_MANAGER = "guide_open_manager";
  // Wide enough to cover the whole screen from wherever the hand stands.
  static constexpr float kFullScreenSide = 4000;
  static constexpr float kPointSide = 200;

  engine::Ref<engine::Button> onclickButton;  // "Bg/PointHand"; its first child is the hand image
  engine::Ref<engine::GameObject> bg;         // "Bg"
  bool isTouchHide = false;
  // The HUD's manager button, where the tour starts.
  engine::Ref<engine::Button> managerButton;

  // The advisor's line during the tour, and its close. The tutorial's dialogue fills them;
  // empty, the tour only raises and clears the pop-up flag as the dialogue would.
  std::function<void(const std::string&)> showTalls;
  std::function<void()> hideTallPanel;

  // A hand at `position` that runs `action` and hides when tapped.
  void ShowHandGuide(const engine::Vector3& position, std::function<void()> action);
  // A hand at `position` turned to `angles`; without `takesTaps` it is a hint the next press hides.
  void ShowHandGuide(const engine::Vector3& position, const engine::Vector3& angles, bool takesTaps);
  void HideHandGuide();
  bool IsShowing() const;
  void FullScreenResponse();
  void PointResponse();
  engine::Routine ShowDirector();
  // -1 before the tour's first tap, then 0 to 3 as its taps land.
  int TourStep() const { return setp; }

  bool HandleEvent(uint32_t key, const ParamList* paramList) override;
  int GetListenerPriority(uint32_t) override { return 0; }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(HandGuide, onclickButton), SW_FIELD(HandGuide, bg),
                      SW_FIELD(HandGuide, managerButton)};
  }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  int setp = -1;
  int id = 0;  // the first configured manager
  bool attached_ = false;

  void SetAction(std::function<void()> action);
  void ShowHandImage(bool on);
  void SizeTouchArea(float side);
  // Puts the hand under `parent` and points it there with `action`; false when it is missing.
  bool PointAt(engine::Transform* parent, std::function<void()> action);
  void EndTour();
};
