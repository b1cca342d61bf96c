#pragma once
// The on-screen stick of the HUD; the game hub moves its pad to each touch start outside the
// tutorial. It never raises the pop-up flag: nothing would lower it again, and a raised flag
// keeps panels such as the upgrade panel from opening. The scene authors isActive off.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

class RockerPanel : public engine::Behaviour {
 public:
  bool isActive = true;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::RectTransform> rocker;    // the knob
  engine::Ref<engine::RectTransform> rockerBg;  // the pad
  float radius = 0;                             // half the pad's width, taken at start

  // Screen positions are pixels from the bottom left.
  void SetRockerBgPos(engine::Vector2 screenPos);
  void SetRockerPos(engine::Vector2 screenPos);
  void ShowRocker();
  void HideRocker();
  void SetRcokerPanel(bool show);
  // A knob at `radius` or farther from the pad's centre goes back onto that line at 100.
  void Limit(engine::RectTransform* knob);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(RockerPanel, isActive), SW_FIELD(RockerPanel, panel), SW_FIELD(RockerPanel, rocker),
                      SW_FIELD(RockerPanel, rockerBg)};
  }

 protected:
  void Start() override;
};
