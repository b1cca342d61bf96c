#pragma once
// Hands the pointer events of one settings switch (press, drag, release, click) to whoever
// listens; sits on the object that takes the switch's pointer.
#include <functional>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

class SwitchPointerRelay : public engine::Behaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerClickHandler,
                           public engine::IDragHandler {
 public:
  using Handler = std::function<void(engine::PointerEventData&)>;
  Handler onDown, onDrag, onUp, onClick;

  void OnPointerDown(engine::PointerEventData& e) override {
    if (onDown) onDown(e);
  }
  void OnDrag(engine::PointerEventData& e) override {
    if (onDrag) onDrag(e);
  }
  void OnPointerUp(engine::PointerEventData& e) override {
    if (onUp) onUp(e);
  }
  void OnPointerClick(engine::PointerEventData& e) override {
    if (onClick) onClick(e);
  }
};
