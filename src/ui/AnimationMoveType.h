#pragma once

// How a curve show animation plays: once, back and forth, or repeating.
enum class AnimationMoveType { Clamp = 0, PingPong = 1, Loop = 2 };
