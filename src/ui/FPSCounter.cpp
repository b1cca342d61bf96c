/*
 * Update counts frames until the period's end, then writes the rate and starts the next count.
 */
#include "ui/FPSCounter.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void FPSCounter::Begin() {
  m_FpsNextPeriod = engine::Time::realtimeSinceStartup() + fpsMeasurePeriod;
  m_Text = gameObject()->GetOrAddComponent<engine::Text>();
}

void FPSCounter::Show() {
  Begin();
  gameObject()->SetActive(true);
}

void FPSCounter::Hide() { gameObject()->SetActive(false); }

void FPSCounter::Start() { Begin(); }

void FPSCounter::Update() {
  ++m_FpsAccumulator;
  if (engine::Time::realtimeSinceStartup() <= m_FpsNextPeriod) return;
  // 30 frames in a half-second period give 30 / 0.5 = 60.
  m_CurrentFps = static_cast<int>(static_cast<float>(m_FpsAccumulator) / fpsMeasurePeriod);
  m_FpsAccumulator = 0;
  m_FpsNextPeriod += fpsMeasurePeriod;
  std::string text = display;
  // Swaps the three characters "{0}" for the number, giving "60 FPS"; the placeholder must stay
  // first in display.
  text.replace(0, 3, std::to_string(m_CurrentFps));
  if (m_Text) m_Text->SetText(text);
}
