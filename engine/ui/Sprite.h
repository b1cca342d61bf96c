#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

// How the renderer draws a sprite: no art ships, so a sprite is a shape in a colour.
enum class SpriteShape { Rect = 0, Rounded = 1, Circle = 2, Icon = 3 };

// A sprite of the catalogue (data/sprites.json): its path, native size in pixels and the
// drawing hints. `border` is the 9-slice border (left, bottom, right, top), zero when none.
struct Sprite {
  std::string path;
  Vector2 size{32, 32};
  Color color = Color::White();
  SpriteShape shape = SpriteShape::Rect;
  std::string label;
  Vector4 border{0, 0, 0, 0};
  // Stands in for a path the catalogue doesn't have.
  bool isDefault = false;
};

}  // namespace engine
