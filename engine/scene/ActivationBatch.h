#pragma once
#include "engine/core/Engine.h"

namespace engine {

// Holds Awake and OnEnable of everything built while it lives; they run when it ends, in
// execution order, once the whole tree and its references exist.
class ActivationBatch {
 public:
  explicit ActivationBatch(Engine& e) : engine_(&e) { e.BeginActivationBatch(); }
  ~ActivationBatch() { End(); }
  ActivationBatch(const ActivationBatch&) = delete;
  ActivationBatch& operator=(const ActivationBatch&) = delete;
  void End() {
    if (Engine* e = engine_) {
      engine_ = nullptr;
      e->EndActivationBatch();
    }
  }

 private:
  Engine* engine_;
};

}  // namespace engine
