/*
 * Awake looks up the three template children once, and Burst clones the requested one under the
 * same transform; a missing child makes its call do nothing.
 */
#include "ui/UIEffect.h"

#include "engine/scene/Instantiate.h"

namespace {
engine::GameObject* Child(engine::Transform* t, const char* name) {
  engine::Transform* c = t->Find(name);
  return c ? c->gameObject() : nullptr;
}
}  // namespace

void UIEffect::Awake() {
  money = Child(transform(), "Money");
  diamond = Child(transform(), "Diamond");
  coin = Child(transform(), "Coin");
}

engine::GameObject* UIEffect::Burst(engine::GameObject* tmpl) {
  if (!tmpl) return nullptr;
  engine::GameObject* copy = engine::Instantiate(tmpl, transform());
  if (!copy) return nullptr;
  // The copy is switched on here, so the template itself can stay inactive.
  copy->SetActive(true);
  engine::Destroy(copy, kBurstSeconds);
  return copy;
}
