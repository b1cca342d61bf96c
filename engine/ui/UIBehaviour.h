#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// Base of the UI components: a behaviour told about changes of its rectangle and hierarchy.
class UIBehaviour : public Behaviour {
 public:
  RectTransform* rectTransform() const;
  bool IsActive() const { return isActiveAndEnabled(); }

 protected:
  friend class RectTransform;
  // The object's rectangle changed size.
  virtual void OnRectTransformDimensionsChange() {}
  // The object moved under another parent.
  virtual void OnTransformParentChanged() {}
  // The object's children were added, removed or reordered.
  virtual void OnTransformChildrenChanged() {}
};

}  // namespace engine
