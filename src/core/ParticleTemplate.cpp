/*
 * Keeps one reusable copy per effect prefab in a shared map keyed by the prefab's instance id, and
 * plays a burst by moving that copy and emitting from its particle systems. The static Emit
 * overloads all funnel into the one that takes position, rotation and scale, which gets the copy
 * from Warm and hands over to the member Emit. That one runs Init on first use, and OnDestroy
 * takes a dying copy's entry out of the map.
 */
#include "core/ParticleTemplate.h"

#include "engine/platform/Log.h"
#include "engine/scene/Instantiate.h"

std::unordered_map<uint64_t, engine::Ref<ParticleTemplate>>& ParticleTemplate::PrefabToParticleTempDir() {
  static std::unordered_map<uint64_t, engine::Ref<ParticleTemplate>> dir;
  return dir;
}

ParticleTemplate* ParticleTemplate::Warm(engine::GameObject* prefab) {
  if (!engine::Alive(prefab)) return nullptr;
  if (!ParticleTemplateRoot) ParticleTemplateRoot = engine::GameObject::Create("ParticleTemplateRoot");
  auto& dir = PrefabToParticleTempDir();
  if (auto it = dir.find(prefab->instanceId()); it != dir.end()) {
    // An entry can outlive its emitter, since the map holds only a Ref. A dead one is logged and
    // erased, and control falls through to build a fresh copy.
    if (ParticleTemplate* emitter = it->second.get()) return emitter;
    engine::Log::Error("null particle template.");
    dir.erase(it);
  }
  engine::GameObject* copy = engine::Instantiate(prefab, ParticleTemplateRoot->transform());
  if (!copy) return nullptr;
  auto* emitter = copy->GetOrAddComponent<ParticleTemplate>();
  // OnDestroy looks up the map entry by this id, so it must match the key used below.
  emitter->templateId_ = prefab->instanceId();
  copy->SetActive(true);
  dir[prefab->instanceId()] = emitter;
  return emitter;
}

void ParticleTemplate::Emit(engine::GameObject* prefab, const engine::Vector3& position,
                            const engine::Quaternion& rotation, const engine::Vector3& scale) {
  if (ParticleTemplate* emitter = Warm(prefab)) emitter->Emit(position, rotation, scale);
}

void ParticleTemplate::Emit(engine::GameObject* prefab, const engine::Transform* at) {
  if (!at) return;
  Emit(prefab, at->position(), at->rotation(), at->lossyScale());
}

void ParticleTemplate::Emit(engine::GameObject* prefab, const engine::Vector3& position) {
  Emit(prefab, position, engine::Quaternion(1, 0, 0, 0), engine::Vector3(1));
}

void ParticleTemplate::Emit(engine::GameObject* prefab, const engine::Vector3& position,
                            const engine::Quaternion& rotation) {
  Emit(prefab, position, rotation, engine::Vector3(1));
}

void ParticleTemplate::Clear() { PrefabToParticleTempDir().clear(); }

void ParticleTemplate::Init() {
  inited_ = true;
  tempPars.clear();
  emitCount.clear();
  for (engine::ParticleSystem* p : GetComponentsInChildren<engine::ParticleSystem>(false)) {
    // World space leaves particles already in flight where they are when the shared emitter moves
    // to its next burst.
    p->simulationSpace = engine::ParticleSystemSimulationSpace::World;
    p->maxParticles = kMaxParticles;
    // Only the first burst counts: bursts of 30 and 10 give 30, and a system without bursts emits
    // 1.
    emitCount.push_back(p->bursts.empty() ? 1 : p->bursts.front().count);
    p->emissionEnabled = false;
    tempPars.emplace_back(p);
  }
}

void ParticleTemplate::Emit(const engine::Vector3& position, const engine::Quaternion& rotation,
                            const engine::Vector3& scale) {
  if (!inited_) Init();
  engine::Transform* t = transform();
  t->SetPositionAndRotation(position, rotation);
  t->SetLocalScale(scale);
  // The two lists are parallel, so a destroyed system is skipped in place and the later counts
  // still match their systems.
  for (size_t i = 0; i < tempPars.size(); ++i)
    if (engine::ParticleSystem* p = tempPars[i].get()) p->Emit(emitCount[i]);
}

void ParticleTemplate::OnDestroy() {
  auto& dir = PrefabToParticleTempDir();
  // The entry goes only if it is dead or still points here; a newer emitter registered for the
  // same template keeps its entry.
  if (auto it = dir.find(templateId_); it != dir.end() && (!it->second || it->second == this)) dir.erase(it);
}
