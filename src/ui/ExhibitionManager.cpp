/*
 * LoadModel swaps the model on the turntable and Update turns the table while there is one. The
 * angle carries over from one model to the next.
 */
#include "ui/ExhibitionManager.h"

#include <vector>

#include "core/Tavek.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/platform/Log.h"
#include "engine/scene/Instantiate.h"

void ExhibitionManager::Update() {
  engine::Transform* table = exhibition.get();
  if (!exhibit || !table) return;
  // Scaled by frame time, so 30 degrees per second makes a full turn in 12 seconds at any frame
  // rate.
  angle += engine::Time::deltaTime() * rotateSpeed;
  table->SetEulerAngles({0, angle, 0});
}

void ExhibitionManager::LoadModel(const std::string& path) {
  // The old model goes before the new one is looked up, so a path without a template leaves the
  // table empty and still.
  if (engine::GameObject* old = exhibit.get()) engine::Destroy(old);
  exhibit.reset();
  gameObject()->SetActive(true);
  auto prefab = engine::Resources::LoadPrefab(path);
  if (!prefab) {
    engine::Log::Warn("No showcase model at {}", path);
    return;
  }
  engine::Transform* table = exhibition.get();
  // Without a turntable the model hangs under this object and does not turn, as Update needs the
  // table.
  engine::GameObject* model = engine::Instantiate(*prefab, table ? table : transform());
  if (!model) return;
  model->transform()->SetPosition({0, 0, 0});
  exhibit = model;
  std::vector<engine::Transform*> parts;
  Tavek::GetAllChild(parts, model->transform(), false);
  for (engine::Transform* part : parts) {
    engine::GameObject* go = part->gameObject();
    if (go->name() == "print" || go->GetComponent<engine::ParticleSystem>() || go->GetComponent<engine::TrailRenderer>())
      continue;
    go->SetLayer(kShowcaseLayer);
  }
}
