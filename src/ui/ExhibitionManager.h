#pragma once
// A turntable showcase of one model at a time: a loaded model turns at a steady rate and is
// drawn on the showcase's own layer (its particles and trails, and parts named "print", keep
// theirs).
#include <string>
#include <tuple>

#include "core/SingleInstance.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

class ExhibitionManager : public SingleInstance<ExhibitionManager> {
 public:
  static constexpr int kShowcaseLayer = 8;

  engine::Ref<engine::Transform> exhibition;  // the turntable
  float rotateSpeed = 30;  // degrees per second
  engine::Ref<engine::GameObject> exhibit;  // the model shown now
  float angle = 0;

  // Replaces the model shown by the model template at `path`.
  void LoadModel(const std::string& path);
  void LoadModelWithEffect(const std::string& path) { LoadModel(path); }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ExhibitionManager, exhibition), SW_FIELD(ExhibitionManager, rotateSpeed)};
  }

 protected:
  void Update() override;
};
