#pragma once
// A tappable scene prop (a piano note, a relic) on the tappable child of its pick-up: it tells
// the tap whom the pick-up is for.
#include <string>

#include "core/Listed.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

enum class PropType { PianoNote = 0, Jewel = 1 };

class Prop : public engine::Behaviour, public Listed<Prop> {
 public:
  PropType propType = PropType::PianoNote;

  // The note goes to the pianist with its pick-up (the prop's parent); a relic goes to the relic
  // display with the dressing room number read from its great-grandparent's name.
  virtual void TriggerEffect();
  // The twelfth character of the room's name as a digit; -1 when it has none.
  static int RoomOf(const std::string& roomName);

  static constexpr auto Fields() { return std::tuple{SW_FIELD(Prop, propType)}; }
};
