#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// Base of the UI components: a behaviour told about changes of its rectangle and hierarchy.
class UIBehaviour : public Behaviour {
 public:
  UIBehaviour();
  ~UIBehaviour() override;

  RectTransform* rectTransform() const;
  bool IsActive() const { return isActiveAndEnabled(); }
  // Active, enabled and not being destroyed.
  bool IsLive() const { return isActiveAndEnabled() && !destroyRequested(); }

  // Queues the enclosing layout for a rebuild (when active): sizes this object reports or
  // controls changed.
  void SetLayoutDirty();

  // Bumps whenever a UI component is created or destroyed anywhere: the per-object caches of
  // UI components (RectTransform::uiParts) are rebuilt then.
  static uint64_t componentEpoch();

 protected:
  friend class RectTransform;
  // The object's rectangle changed size.
  virtual void OnRectTransformDimensionsChange() {}
  // The object moved under another parent.
  virtual void OnTransformParentChanged() {}
  // The object's children were added, removed or reordered.
  virtual void OnTransformChildrenChanged() {}

  // For OnDisable: the layout around a component that stops counting must be redone.
  void MarkLayoutAfterDisable();
  // Sets a field that feeds layout; a change queues a rebuild.
  template <class T, class V>
  void SetLayoutField(T& field, V value) {
    if (field == value) return;
    field = value;
    SetLayoutDirty();
  }
};

}  // namespace engine
