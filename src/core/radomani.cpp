/*
 * On each entry to the state, draws one listed id at random, or 0 from an empty list, for the
 * animator.
 */
#include "core/radomani.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Random.h"

void radomani::OnStateEnter(engine::Animator& animator, const std::string&) {
  int value = 0;
  if (!M_stateIDArray.empty())
    value = M_stateIDArray[static_cast<size_t>(
        engine::Random::Global().Range(0, static_cast<int>(M_stateIDArray.size())))];
  animator.SetInteger(M_parametersName, value);
}
