#pragma once
// What the engine's own source files (Engine.cpp, Routines.cpp) share and nothing else needs.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

namespace detail {
// Game code passes float seconds; 1 us absorbs their rounding (0.1f * 5 > 0.5).
inline constexpr double kTimeEpsilon = 1e-6;
}  // namespace detail

struct Engine::RoutineState {
  uint64_t id;
  Behaviour* owner;
  std::string name;
  Routine::Handle h;
  // The innermost routine and what it waits on, as of its last suspension: only a resume changes
  // them, so the steps of phases it is not waiting for never touch its frame.
  Routine::Handle inner;
  WaitKind kind = WaitKind::None;
  int64_t frame = 0;
  int64_t fixedStep = 0;
  double until = 0;
  bool dead = false;
  bool running = false;
};

struct Engine::InvokeState {
  Behaviour* owner;
  std::string name;
  std::function<void()> fn;
  double at;
  double rate;  // <= 0: once
  bool dead = false;
};

}  // namespace engine
