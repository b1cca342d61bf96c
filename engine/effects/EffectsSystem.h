#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Engine;
class ParticleSystem;
class TrailRenderer;

// Steps one engine's particle systems (after Update, with the tweens) and trails (after
// LateUpdate, once everything has moved).
class EffectsSystem {
 public:
  explicit EffectsSystem(Engine& engine);
  EffectsSystem(const EffectsSystem&) = delete;
  EffectsSystem& operator=(const EffectsSystem&) = delete;

  static EffectsSystem& Get();
  static EffectsSystem* Find();

  void Add(ParticleSystem* p);
  void Remove(ParticleSystem* p);
  void Add(TrailRenderer* t);
  void Remove(TrailRenderer* t);
  // The enabled systems and trails, for drawing; entries read null once destroyed.
  const std::vector<Ref<ParticleSystem>>& particleSystems() const { return particles_; }
  const std::vector<Ref<TrailRenderer>>& trails() const { return trails_; }

 private:
  template <class T> static void AddTo(std::vector<Ref<T>>& list, T* item);
  template <class T> static void RemoveFrom(std::vector<Ref<T>>& list, T* item);
  template <class T, class Fn> static void StepAll(std::vector<Ref<T>>& list, Fn&& step);
  void StepParticles();
  void StepTrails();

  Engine& engine_;
  std::vector<Ref<ParticleSystem>> particles_;
  std::vector<Ref<TrailRenderer>> trails_;
};

}  // namespace engine
