#include "facilities/arrivals/Factory.h"

#include "engine/platform/Random.h"
#include "engine/scene/Instantiate.h"

namespace {
engine::GameObject* Copy(const engine::Ref<engine::GameObject>& original) {
  engine::GameObject* t = original.get();
  if (!t) return nullptr;
  engine::GameObject* made = engine::Instantiate(t);
  if (made) made->SetActive(true);
  return made;
}
}  // namespace

engine::GameObject* Factory::GetFlower() {
  if (flowerPrefabs.empty()) return nullptr;
  const int i = engine::Random::Global().Range(0, static_cast<int>(flowerPrefabs.size()));
  return Copy(flowerPrefabs[static_cast<size_t>(i)]);
}

engine::GameObject* Factory::GetBarrow() { return Copy(barrow); }
