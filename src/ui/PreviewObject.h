#pragma once
// Turns a previewed model about its own up axis: by dragging with the primary pointer along
// the camera's right direction, or by itself at a fixed step per frame.
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

class PreviewObject : public engine::Behaviour {
 public:
  bool AutoRotate = false;
  float sensity = 1;  // degrees per frame turning by itself; x 0.1 degree per pixel of drag
  engine::Vector3 mPrevPos{0, 0, 0};
  engine::Vector3 mPosDelta{0, 0, 0};

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(PreviewObject, AutoRotate), SW_FIELD(PreviewObject, sensity)};
  }

 protected:
  void Update() override;
};
