#pragma once
// The on-screen stick of the HUD; the game hub moves its pad to each touch start outside the
// tutorial. Authored with isActive off: showing the stick raises the pop-up flag, which nothing
// lowers again, and that would keep panels from opening.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

class RockerPanel : public engine::Behaviour {
 public:
  bool isActive = true;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Transform> rocker;    // the knob
  engine::Ref<engine::Transform> rockerBg;  // the pad
  float radius = 0;

  void SetRockerBgPos(engine::Vector2 screenPos);
  void SetRockerPos(engine::Vector2 screenPos);
  void ShowRocker();
  void HideRocker();
  void SetRcokerPanel(bool show);
  void Limit(engine::Transform* knob);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(RockerPanel, isActive), SW_FIELD(RockerPanel, panel), SW_FIELD(RockerPanel, rocker),
                      SW_FIELD(RockerPanel, rockerBg)};
  }

 protected:
  void Start() override;
};
SW_COMPONENT(RockerPanel);
