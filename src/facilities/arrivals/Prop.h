#pragma once
// A tappable scene prop (a piano note, a relic). Declared with what a tap calls; the rewards
// arrive with the props.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

enum class PropType { PianoNote = 0, Jewel = 1 };

class Prop : public engine::Behaviour {
 public:
  PropType propType = PropType::PianoNote;

  // Not built yet: a tap gives nothing.
  virtual void TriggerEffect() {}

  static constexpr auto Fields() { return std::tuple{SW_FIELD(Prop, propType)}; }
};
