/*
 * Keeps a drawable's colour state and signals when it has to be redrawn. The colour setters bump
 * the version only on a real change, while enabling, disabling and reparenting report a structure
 * change to UISystem. Canvas and alpha are found by walking up the parents on each call, so
 * nothing here needs refreshing when an ancestor changes.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Graphic::SetColor(const Color& c) {
  if (c == color_) return;
  color_ = c;
  SetVerticesDirty();
}

void Graphic::SetAlpha(float a) {
  Color c = color_;
  c.a = a;
  SetColor(c);
}

void Graphic::SetTintColor(const Color& c) {
  if (c == tint_) return;
  tint_ = c;
  SetVerticesDirty();
}

Canvas* Graphic::canvas() const {
  for (Transform* t = transform(); t; t = t->parent())
    if (Canvas* c = Canvas::EnabledCanvasOn(t)) return c;
  return nullptr;
}

float Graphic::EffectiveAlpha() const {
  float a = color_.a * tint_.a;
  for (Transform* t = transform(); t; t = t->parent()) {
    auto* group = t->gameObject()->GetComponent<CanvasGroup>();
    // An inactive group is skipped whole, including its ignoreParentGroups.
    if (!group || !group->isActiveAndEnabled()) continue;
    a *= group->alpha();
    // The group's own alpha is already counted: colour 0.8, tint 0.5 and this group at 0.5 give
    // 0.2, whatever lies above.
    if (group->ignoreParentGroups()) break;
  }
  return a;
}

Color Graphic::EffectiveColor() const {
  return Color(color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, EffectiveAlpha());
}

void Graphic::Awake() { RectTransform::Ensure(gameObject()); }

void Graphic::OnEnable() {
  UISystem::NoteStructureChange();
  SetVerticesDirty();
  SetLayoutDirty();
}

void Graphic::OnDisable() {
  UISystem::NoteStructureChange();
  MarkLayoutAfterDisable();
}

void Graphic::OnTransformParentChanged() { UISystem::NoteStructureChange(); }

}  // namespace engine
