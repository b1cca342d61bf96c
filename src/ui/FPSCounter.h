#pragma once
// The frame rate, measured over half seconds of real time, for the developer panel.
#include <tuple>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"

class FPSCounter : public engine::Behaviour {
 public:
  static constexpr float fpsMeasurePeriod = 0.5f;
  static constexpr const char* display = "{0} FPS";

  int m_FpsAccumulator = 0;
  float m_FpsNextPeriod = 0;
  int m_CurrentFps = 0;
  engine::Ref<engine::Text> m_Text;

  void Show();
  void Hide();

  static constexpr auto Fields() { return std::tuple{}; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Begin();
};
