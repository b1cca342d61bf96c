/*
 * Runs particle systems in reverse by re-simulating each one every frame at an earlier time.
 * OnEnable collects the systems once and resets their offsets; Update lowers each offset and shows
 * the state at startTime plus that offset.
 */
#include "core/RewindParticlesSystem.h"

#include "engine/core/Engine.h"

void RewindParticlesSystem::OnEnable() {
  if (!collected_) {
    collected_ = true;
    for (engine::ParticleSystem* p : GetComponentsInChildren<engine::ParticleSystem>(false))
      particleSystems.emplace_back(p);
  }
  // Zeroing the offsets makes every enable start the rewind from startTime again.
  simulationTimes.assign(particleSystems.size(), 0.0f);
  if (!particleSystems.empty())
    if (engine::ParticleSystem* first = particleSystems.front().get()) first->Simulate(startTime, true, true);
}

void RewindParticlesSystem::Update() {
  if (particleSystems.empty()) return;
  if (engine::ParticleSystem* first = particleSystems.front().get())
    first->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  for (size_t i = particleSystems.size(); i-- > 0;) {
    engine::ParticleSystem* p = particleSystems[i].get();
    if (!p) continue;
    // A fixed seed while re-simulating shows the same particles every frame.
    const bool autoSeed = p->autoRandomSeed;
    p->autoRandomSeed = false;
    p->Play(false);
    const float dt = p->useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    // The offset runs negative: with startTime 2 and both speeds 1, half a second gives -0.5, so
    // the effect is shown at 1.5.
    simulationTimes[i] -= dt * p->simulationSpeed * simulationSpeedScale;
    const float at = startTime + simulationTimes[i];
    p->Simulate(at, false, false, true);
    // Below zero the rewind has passed the effect's beginning, so its particles are cleared.
    if (at < 0) {
      p->Play(false);
      p->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    p->autoRandomSeed = autoSeed;
  }
}
