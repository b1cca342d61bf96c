#pragma once
// Effects that animation events of the object's clips spawn by id ("CreateEvent"); each copy
// goes 5 s later.
#include <map>
#include <tuple>
#include <vector>

#include "core/EffectData.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class AnimationEventSetting : public engine::Behaviour {
 public:
  static constexpr float kLifetime = 5;

  std::vector<EffectData> effectData;
  std::map<int, EffectData> effectDict;

  // The copy made, or null for an id that is not in the table.
  engine::GameObject* CreateEvent(int id);

  static constexpr auto Fields() { return std::tuple{SW_FIELD(AnimationEventSetting, effectData)}; }

 protected:
  void Start() override;
};
