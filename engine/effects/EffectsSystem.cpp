#include "engine/effects/EffectsSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/EngineLocal.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"

namespace engine {

EffectsSystem::EffectsSystem(Engine& engine) : engine_(engine) {
  engine.AddSystem(FramePhase::AfterUpdate, 20, [this] { StepParticles(); });
  engine.AddSystem(FramePhase::AfterLate, 0, [this] { StepTrails(); });
}

EffectsSystem& EffectsSystem::Get() { return EngineLocal<EffectsSystem>::Get(); }
EffectsSystem* EffectsSystem::Find() { return EngineLocal<EffectsSystem>::Find(); }

template <class T>
void EffectsSystem::AddTo(std::vector<Ref<T>>& list, T* item) {
  for (const auto& r : list)
    if (r == item) return;
  list.emplace_back(item);
}

template <class T>
void EffectsSystem::RemoveFrom(std::vector<Ref<T>>& list, T* item) {
  for (auto& r : list)
    if (r == item) r.reset();
}

template <class T, class Fn>
void EffectsSystem::StepAll(std::vector<Ref<T>>& list, Fn&& step) {
  const size_t n = list.size();  // added during the loop: next frame
  // A listed effect is enabled on an active object: OnDisable takes it off the list before a
  // frame can see either flag cleared, so its object is not read here.
  for (size_t i = 0; i < n; ++i)
    if (T* item = list[i].get()) step(item);
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}

void EffectsSystem::Add(ParticleSystem* p) { AddTo(particles_, p); }
void EffectsSystem::Remove(ParticleSystem* p) { RemoveFrom(particles_, p); }
void EffectsSystem::Add(TrailRenderer* t) { AddTo(trails_, t); }
void EffectsSystem::Remove(TrailRenderer* t) { RemoveFrom(trails_, t); }

void EffectsSystem::StepParticles() {
  const TimeState& time = engine_.time();
  StepAll(particles_, [&](ParticleSystem* p) {
    p->Step(static_cast<float>(p->useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime));
  });
}

void EffectsSystem::StepTrails() {
  const float dt = static_cast<float>(engine_.time().deltaTime);
  StepAll(trails_, [&](TrailRenderer* t) { t->Step(dt); });
}

}  // namespace engine
