#pragma once
// One hidden emitter per effect template: a burst moves it to the place and makes each of its
// particle systems emit a fixed count at once, in world space, instead of making an object per
// burst. Emitters live under "ParticleTemplateRoot" in the current scene and go with it.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"

class ParticleTemplate : public engine::Behaviour {
 public:
  static constexpr int kMaxParticles = 1000;

  inline static engine::Ref<engine::GameObject> ParticleTemplateRoot;
  // Template (by object id) to its emitter.
  static std::unordered_map<uint64_t, engine::Ref<ParticleTemplate>>& PrefabToParticleTempDir();

  std::vector<engine::Ref<engine::ParticleSystem>> tempPars;
  std::vector<int> emitCount;

  // The template's emitter, made if needed.
  static ParticleTemplate* Warm(engine::GameObject* prefab);
  static void Emit(engine::GameObject* prefab, const engine::Vector3& position, const engine::Quaternion& rotation,
                   const engine::Vector3& scale);
  static void Emit(engine::GameObject* prefab, const engine::Transform* at);
  static void Emit(engine::GameObject* prefab, const engine::Vector3& position);
  static void Emit(engine::GameObject* prefab, const engine::Vector3& position, const engine::Quaternion& rotation);
  // Forgets every emitter (they stay in the scene).
  static void Clear();

  void Emit(const engine::Vector3& position, const engine::Quaternion& rotation, const engine::Vector3& scale);
  // Takes its systems over for bursts: world space, capped, own emission off.
  void Init();

  static constexpr auto Fields() { return std::tuple{}; }

 protected:
  void OnDestroy() override;

 private:
  uint64_t templateId_ = 0;
  bool inited_ = false;
};
