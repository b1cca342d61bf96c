#pragma once
#include <string>
#include <tuple>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Runs its click listeners when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  std::string typeName() const override { return "Button"; }

  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;

  static constexpr auto Fields() { return SelectableFields<Button>(); }
};

}  // namespace engine
