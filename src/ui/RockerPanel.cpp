#include "ui/RockerPanel.h"

namespace {
// A knob pulled past the pad's rim is put back at this distance from the centre.
constexpr float kKnobReach = 100;
}  // namespace

void RockerPanel::Start() {
  if (engine::RectTransform* pad = rockerBg.get()) radius = pad->rect().width * 0.5f;
}

void RockerPanel::SetRockerBgPos(engine::Vector2 screenPos) {
  if (isActive) ShowRocker();
  // A screen-space canvas measures its world in screen pixels.
  if (engine::RectTransform* pad = rockerBg.get()) pad->SetPosition(engine::Vector3(screenPos, 0));
}

void RockerPanel::SetRockerPos(engine::Vector2 screenPos) {
  engine::RectTransform* knob = rocker.get();
  if (!knob) return;
  knob->SetPosition(engine::Vector3(screenPos, 0));
  Limit(knob);
}

void RockerPanel::ShowRocker() { SetRcokerPanel(true); }
void RockerPanel::HideRocker() { SetRcokerPanel(false); }

void RockerPanel::SetRcokerPanel(bool show) {
  gameObject()->SetActive(true);
  if (engine::GameObject* p = panel.get()) p->SetActive(show);
}

void RockerPanel::Limit(engine::RectTransform* knob) {
  if (!knob) return;
  const engine::Vector2 at = knob->anchoredPosition();
  const float distance = glm::length(at);
  if (distance < radius || distance <= 0) return;
  knob->SetAnchoredPosition(at / distance * kKnobReach);
}
