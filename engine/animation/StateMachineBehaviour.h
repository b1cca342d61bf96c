#pragma once
#include <string>

namespace engine {

class Animator;

// Code attached to an animator's states: told when a state is entered.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const std::string& /*state*/) {}
};

}  // namespace engine
