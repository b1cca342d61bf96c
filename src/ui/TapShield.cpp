/*
 * Lays a clear image over the place of a HUD element and switches it off again after kSeconds.
 * Leave finds or builds the shield, copies the element's layout onto it and sets the timer; Update
 * counts it down.
 */
#include "ui/TapShield.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

TapShield* TapShield::Leave(engine::RectTransform* element) {
  if (!element || !element->parent()) return nullptr;
  engine::Transform* parent = element->parent();
  const std::string name = element->gameObject()->name() + "Shield";
  // The shield is looked up by name, so a second call for the same element reuses it and restarts
  // the full time.
  engine::Transform* found = parent->Find(name);
  engine::RectTransform* shield = found ? dynamic_cast<engine::RectTransform*>(found) : nullptr;
  if (!shield) {
    shield = engine::RectTransform::Create(name, parent);
    // Clear, but it catches the pointer like any graphic of the HUD.
    shield->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 0));
    shield->gameObject()->AddComponent<TapShield>();
  }
  shield->SetPivot(element->pivot());
  shield->SetLayoutValues(element->anchorMin(), element->anchorMax(), element->anchoredPosition(),
                          element->sizeDelta());
  shield->SetLocalScale(element->localScale());
  shield->SetLocalRotation(element->localRotation());
  shield->SetSiblingIndex(element->GetSiblingIndex() + 1);
  TapShield* t = shield->gameObject()->GetComponent<TapShield>();
  t->left_ = kSeconds;
  shield->gameObject()->SetActive(true);
  return t;
}

void TapShield::Update() {
  // Unscaled time, so the shield also goes away while game time stands still.
  left_ -= engine::Time::unscaledDeltaTime();
  if (left_ <= 0) gameObject()->SetActive(false);
}
