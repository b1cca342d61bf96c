#pragma once
// Scrolls a trail's texture with the distance its object travels. The engine has no materials:
// the texture offset ("_offset_U" of the trail's material) is kept here for the renderer.
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

class Trail_offset : public engine::Behaviour {
 public:
  engine::Vector3 poslow{0, 0, 0};
  engine::Vector3 posnew{0, 0, 0};
  float dis = 0;
  float offset = 0;      // texture offset per world unit
  engine::Vector3 lowpos{0, 0, 0};
  float offsetSize = 0;  // distance travelled; the authored value is the start
  float _offset_U = 0;   // what the material's "_offset_U" would hold

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(Trail_offset, offset), SW_FIELD(Trail_offset, offsetSize)};
  }

 protected:
  void Start() override;
  void Update() override;
};
