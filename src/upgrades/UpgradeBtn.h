#pragma once
// The hold-to-repeat button of the unit cards: held past half a second, it fires the button's tap
// again and again, every 0.15 s at first and up to twice as fast, so one long press buys many
// levels. Time is counted in physics steps. A purchase that leaves the card unaffordable clears
// the shared hold flag to end a repeat.
#include <tuple>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"

class UpgradeBtn : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerExitHandler {
 public:
  // A hold is in progress; one flag for every hold button.
  inline static bool mouseDown = false;
  // The developer's fast upgrade adds this many taps to each repeat.
  static constexpr int kDeveloperTaps = 10;

  engine::Ref<engine::Button> button;
  float downTimer = 0.5f;
  float downCd = 0.5f;
  float exitCD = 0.15f;
  float exitDate = 0;
  float offsetCDSpeed = 1;
  float offsetMaxSpeed = 2;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  // Sliding off the button keeps the hold.
  void OnPointerExit(engine::PointerEventData&) override {}

  // One physics step of dt seconds; returns the taps fired. Public so a test can drive the clock.
  int Step(float dt);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(UpgradeBtn, downCd), SW_FIELD(UpgradeBtn, exitCD), SW_FIELD(UpgradeBtn, offsetMaxSpeed)};
  }

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void Press();
};
