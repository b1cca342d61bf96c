#pragma once
// The camera's follow of one customer, shared by the first add-guest customer and a new look's
// first visitor: a zoom in, an approach with scene touches locked, then a follow from above
// until the player touches the scene or `goesOn` says the customer is no longer worth watching.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace customer_follow {
constexpr float kSize = 20;  // orthographic size while following
constexpr float kZoomSeconds = 0.6f;
constexpr float kSpeed = 60;  // world units per second

// Where the camera rig stands to watch a mover at `at`: at the rig's height, up the screen from it.
engine::Vector3 ViewOf(const engine::Vector3& at);

engine::Routine Follow(engine::Ref<engine::Transform> mover, std::function<bool(const engine::Transform&)> goesOn);
}  // namespace customer_follow
