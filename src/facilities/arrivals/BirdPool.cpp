/*
 * Fills the scene with birds from one pool and sets each on one of two courses. Patrol birds get
 * the perches and are put into Idle, after which Bird runs them. Crossing birds stay in the
 * KeepFlying status, which Bird's Update does not move, so a tween alone carries them until they
 * are destroyed. Awake has to build the pool before Start draws from it.
 */
#include "facilities/arrivals/BirdPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/scene/Instantiate.h"
#include "facilities/arrivals/Bird.h"

namespace {
Bird* BirdOf(engine::GameObject* go) { return go ? go->GetComponentInChildren<Bird>(true) : nullptr; }
}  // namespace

void BirdPool::Awake() {
  engine::Ref<engine::GameObject> tmpl = bird;
  // The template is looked up at each creation; once it is gone the factory gives null, which both
  // creators test for.
  birdPool = GameObjectPool([tmpl](engine::Transform* parent) -> engine::GameObject* {
    engine::GameObject* original = tmpl.get();
    return original ? engine::Instantiate(original, parent) : nullptr;
  });
}

void BirdPool::Start() {
  engine::Ref<BirdPool> me(this);
  // Both schedules first fire at 10 s, then at 30, 50, 70 and at 40, 70, so two birds set out
  // together every 60 s.
  InvokeRepeating("CreateFlyBird", kFirstFlyBy, kFlyByEvery, [me] { if (me) me->CreateFlyBird(); });
  InvokeRepeating("CreateFlyBird", kFirstFlyBy, kFlyByEvery2, [me] { if (me) me->CreateFlyBird(); });
  for (int i = 0; i < kPatrolBirds; ++i) CreatePatrolBird();
}

engine::GameObject* BirdPool::GetBird() { return birdPool.GetGameObject(transform()); }

void BirdPool::CreatePatrolBird() {
  if (path.empty()) return;
  engine::GameObject* go = GetBird();
  if (!go) return;
  auto& rnd = engine::Random::Global();
  engine::Transform* perch = path[static_cast<size_t>(rnd.Range(0, static_cast<int>(path.size())))].get();
  const float a = rnd.Range(-2.0f, 2.0f);
  const float b = rnd.Range(-2.0f, 2.0f);
  // A missing perch leaves the bird where the pool put it, though it still gets its path and
  // starts idling.
  if (perch) go->transform()->SetPosition(perch->position() + engine::Vector3(a, 0, b));
  if (Bird* perched = BirdOf(go)) {
    perched->SetPath(path);
    perched->Idle();
  }
}

void BirdPool::CreateFlyBird() {
  engine::GameObject* go = GetBird();
  if (!go) return;
  auto& rnd = engine::Random::Global();
  // Whole numbers from -149 to -100 along x and from -89 to 10 along z.
  const float x = static_cast<float>(-100 - rnd.Range(0, 50));
  const float z = static_cast<float>(10 - rnd.Range(0, 100));
  engine::Transform* t = go->transform();
  t->SetPosition({x, kFlyHeight, z});
  // The end shares the start's height and z, so the bird flies along +x: 250 to 299 units in 120
  // s, a little over 2 units a second.
  const engine::Vector3 end{kFlyEndX, kFlyHeight, z};
  t->LookAt(end);
  engine::Ref<engine::GameObject> ref(go);
  engine::Tweens::Move(t, end, kFlyTime)->OnComplete([ref] {
    if (ref) engine::Destroy(ref.get(), 1.0f);
  });
}
