#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/PersistentCall.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Runs its click listeners, then the calls authored in its data, when clicked while
// interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  std::string typeName() const override { return "Button"; }

  UIEvent<> onClick;
  // In authored order; copies of the button call into the copy where the target was inside it.
  std::vector<PersistentCall> onClickCalls;

  void OnPointerClick(PointerEventData& e) override;

  static constexpr auto Fields() {
    return std::tuple_cat(SelectableFields<Button>(), std::tuple{SW_FIELD(Button, onClickCalls)});
  }
};

}  // namespace engine
