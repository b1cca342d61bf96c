#pragma once
// Lets only one object of a category show at a time: while another registered object of its
// category is active, this one hides itself (and stays hidden until enabled again).
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"

class LimitObjectShow : public engine::Behaviour {
 public:
  std::string type;  // a category of ObjectsClassify
  std::vector<engine::Ref<engine::GameObject>> objects;

  static constexpr auto Fields() { return std::tuple{SW_FIELD(LimitObjectShow, type)}; }

 protected:
  void OnEnable() override;

 private:
  void Check();
  engine::Routine Checking();
};
