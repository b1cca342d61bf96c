#pragma once
// The collection handbook. Declared with the calls of the HUD; the handbook arrives with the
// collection.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "managers/HandBookPanel.h"

class HandBookCtrl : public engine::Behaviour {
 public:
  engine::Ref<HandBookPanel> handBookPanel;

  // Not built yet: the handbook's start-up arrives with the collection.
  void Init() {}
  // Not built yet: no customer model is held back, so none is handed on.
  void AddNewVisitorModel(engine::GameObject* /*obj*/) {}
  // Not built yet: no entry waits on a condition.
  void TestConditions(const std::string& /*unlocktype*/, int /*unlocklevel*/) {}
  // Not built yet: no new-entry tip is queued, so none shows.
  void showfirsttip() {}

  static constexpr auto Fields() { return std::tuple{SW_FIELD(HandBookCtrl, handBookPanel)}; }
};
