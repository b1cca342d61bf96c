/*
 * Makes particle systems and trails known to the component registry, so that their settings can be
 * read from JSON and copied. Each component has a plain mirror struct: From takes the settings out
 * of a component and ApplyTo writes them back. MirrorType builds the registry entry around that
 * pair, and Register adds the two entries.
 */
#include "core/ParticleSceneTypes.h"

#include <memory>
#include <string>
#include <utility>

namespace {
// The lambdas capture nothing; the component and its mirror are fixed by the template arguments.
// The static_casts in read and copy are unchecked, so both must be given components of the entry's
// own type.
template <class Component, class Mirror>
engine::ComponentRegistry::Type MirrorType(const char* name) {
  engine::ComponentRegistry::Type t;
  t.name = name;
  t.type = typeid(Component);
  t.isBehaviour = true;
  t.create = []() -> std::unique_ptr<engine::Component> { return std::make_unique<Component>(); };
  t.is = [](const engine::Component& c) { return dynamic_cast<const Component*>(&c) != nullptr; };
  t.read = [](engine::Component& c, const engine::Json& fields, engine::JsonReader& r,
              const engine::ComponentRegistry::OnField& onField) {
    auto& target = static_cast<Component&>(c);
    // Starting from the component's present settings means that a field ReadFields does not set is
    // written back unchanged rather than reset to the mirror's default.
    Mirror m = Mirror::From(target);
    engine::ReadFields(fields, m, r, Mirror::kLabel, [&](size_t i) {
      if (onField) onField(i);
    });
    m.ApplyTo(target);
  };
  // Only settings held by the mirror reach dst; whatever else the component holds is not carried
  // over.
  t.copy = [](const engine::Component& src, engine::Component& dst, const engine::CloneMap&) {
    Mirror::From(static_cast<const Component&>(src)).ApplyTo(static_cast<Component&>(dst));
  };
  return t;
}
}  // namespace

// This list and the one in ApplyTo have to match. A setting missing here would be overwritten with
// the mirror's default on every read or copy; one missing there would be read and then lost.
ParticleSceneTypes::Particles ParticleSceneTypes::Particles::From(const engine::ParticleSystem& p) {
  Particles m;
  m.duration = p.duration;
  m.looping = p.looping;
  m.startLifetime = p.startLifetime;
  m.startSpeed = p.startSpeed;
  m.startSize = p.startSize;
  m.startColor = p.startColor;
  m.gravityModifier = p.gravityModifier;
  m.maxParticles = p.maxParticles;
  m.simulationSpace = p.simulationSpace;
  m.simulationSpeed = p.simulationSpeed;
  m.useUnscaledTime = p.useUnscaledTime;
  m.playOnAwake = p.playOnAwake;
  m.autoRandomSeed = p.autoRandomSeed;
  m.randomSeed = p.randomSeed;
  m.emissionEnabled = p.emissionEnabled;
  m.rateOverTime = p.rateOverTime;
  for (const engine::ParticleBurst& b : p.bursts) m.bursts.push_back({b.time, b.count});
  m.coneAngle = p.coneAngle;
  return m;
}

void ParticleSceneTypes::Particles::ApplyTo(engine::ParticleSystem& p) const {
  p.duration = duration;
  p.looping = looping;
  p.startLifetime = startLifetime;
  p.startSpeed = startSpeed;
  p.startSize = startSize;
  p.startColor = startColor;
  p.gravityModifier = gravityModifier;
  p.maxParticles = maxParticles;
  p.simulationSpace = simulationSpace;
  p.simulationSpeed = simulationSpeed;
  p.useUnscaledTime = useUnscaledTime;
  p.playOnAwake = playOnAwake;
  p.autoRandomSeed = autoRandomSeed;
  p.randomSeed = randomSeed;
  p.emissionEnabled = emissionEnabled;
  p.rateOverTime = rateOverTime;
  // ApplyTo replaces the bursts instead of adding to them: without the clear, reading into a
  // component with 2 bursts would take those 2 into the mirror and append them again, leaving 4.
  p.bursts.clear();
  for (const Burst& b : bursts) p.bursts.push_back({b.time, b.count});
  p.coneAngle = coneAngle;
}

// The values are matched by position, so their order has to follow the member order of Trail.
ParticleSceneTypes::Trail ParticleSceneTypes::Trail::From(const engine::TrailRenderer& t) {
  return {t.time, t.emitting, t.minVertexDistance, t.maxPoints};
}

void ParticleSceneTypes::Trail::ApplyTo(engine::TrailRenderer& t) const {
  t.time = time;
  t.emitting = emitting;
  t.minVertexDistance = minVertexDistance;
  t.maxPoints = maxPoints;
}

// The work runs once, in the initializer of the static; later calls return the first result. A
// type already registered is skipped and counts as success, and a failed first Add does not keep
// the second from being tried.
bool ParticleSceneTypes::Register() {
  static const bool done = [] {
    bool ok = true;
    if (!engine::ComponentRegistry::Find(typeid(engine::ParticleSystem)))
      ok &= engine::ComponentRegistry::Add(MirrorType<engine::ParticleSystem, Particles>("ParticleSystem"));
    if (!engine::ComponentRegistry::Find(typeid(engine::TrailRenderer)))
      ok &= engine::ComponentRegistry::Add(MirrorType<engine::TrailRenderer, Trail>("TrailRenderer"));
    return ok;
  }();
  return done;
}
