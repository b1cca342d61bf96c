#pragma once

namespace engine {
class Animator;
}

namespace render {

// How far a character model is drawn above (or below) where it stands, from its animator's state:
// walking states bob by the animation time, seated ones sit lower. In units of the model's own
// height scale; 0 for states without a pose.
float PoseLift(const engine::Animator& animator);

}  // namespace render
