#pragma once
// An animator state hook that picks a random animation variant: entering its state sets an
// integer parameter to one of the listed ids.
#include <string>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"

class radomani : public engine::StateMachineBehaviour {
 public:
  std::string M_parametersName = "State";
  std::vector<int> M_stateIDArray;

  void OnStateEnter(engine::Animator& animator, const std::string& state) override;
};
