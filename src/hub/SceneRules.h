#pragma once
// What each facility of a world scene binds to, one rule per facility, for the load-time check:
// a facility that comes later adds its entry to the table, and the check stays as it is.
#include <string>
#include <vector>

#include "core/SceneCheck.h"

class SceneRules {
 public:
  SceneRules() = delete;
  static const std::vector<SceneCheck::Rule>& Table();
  // Checks the loaded scene, logs each problem as an error; the problems.
  static std::vector<std::string> CheckLoaded();
};
