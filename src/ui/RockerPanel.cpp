#include "ui/RockerPanel.h"

namespace {
// A knob pulled past the pad's rim is put back at this distance from the centre.
constexpr float kKnobReach = 100;
}

void RockerPanel::Start() {
  if (engine::Transform* pad = rockerBg.get()) radius = pad->lossyScale().x * 0.5f;
}

void RockerPanel::SetRockerBgPos(engine::Vector2 screenPos) {
  if (isActive) ShowRocker();
  if (engine::Transform* pad = rockerBg.get()) pad->SetPosition(engine::Vector3(screenPos, 0));
}

void RockerPanel::SetRockerPos(engine::Vector2 screenPos) {
  engine::Transform* knob = rocker.get();
  if (!knob) return;
  knob->SetPosition(engine::Vector3(screenPos, 0));
  Limit(knob);
}

// The stick never touches the pop-up flag: nothing would lower it again.
void RockerPanel::ShowRocker() { SetRcokerPanel(true); }
void RockerPanel::HideRocker() { SetRcokerPanel(false); }

void RockerPanel::SetRcokerPanel(bool show) {
  gameObject()->SetActive(true);
  if (engine::GameObject* p = panel.get()) p->SetActive(show);
}

void RockerPanel::Limit(engine::Transform* knob) {
  if (!knob) return;
  engine::Vector3 local = knob->localPosition();
  const engine::Vector2 offset(local.x, local.y);
  const float distance = glm::length(offset);
  if (distance < radius || distance <= 0) return;
  const engine::Vector2 placed = offset / distance * kKnobReach;
  knob->SetLocalPosition(engine::Vector3(placed, local.z));
}
