#pragma once
// The animated fill of an upgrade card's bar: the fill runs to its new value with a glow riding
// its edge, and the bar flashes. At most one fill and one flash run; a new fill stops both.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"

class ProgressAnimation : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> progressLeftPoint, progressRightPoint;  // the bar's ends
  engine::Ref<engine::GameObject> progressFx;  // the glow on the fill edge
  engine::Ref<engine::Image> progressImg;      // the bar itself, taken from this object
  // The engine has no materials: what the bar material's "_Flow1Intensity" would hold, kept here
  // for the renderer.
  float _Flow1Intensity = 0;

  void Awake() override;
  // Runs the fill to endValue (0..1) over duration seconds; a card that is not showing gets the
  // fill at once.
  void ShowAnimation(float endValue, float duration);
  // Stops the fill and the flash where they are.
  void StopAnimation();
  void HideFx();
  // The flash alone.
  void ShakeFlow();

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ProgressAnimation, progressLeftPoint), SW_FIELD(ProgressAnimation, progressRightPoint),
                      SW_FIELD(ProgressAnimation, progressFx)};
  }

 private:
  engine::Routine Fill(float endValue, float duration);
  engine::Routine Flash();
  void PlaceFx();
};
