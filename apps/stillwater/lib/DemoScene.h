#pragma once
#include "engine/core/Engine.h"

namespace stillwater {

// A small scene that exercises components, routines and invokes until the game's own scenes
// exist: a spawner sends walkers to random spots; taps add a walker at once; keys 1-4 set the
// time scale to 1, 5, 10, 20.
void BuildDemoScene(engine::Engine& engine);

}  // namespace stillwater
