/*
 * Spawns the game's visual effects in three ways: one-off bursts handed to ParticleTemplate,
 * pooled objects that return by themselves after a delay, and plain copies that the caller looks
 * after. Pooled objects start under the EffectSpace object made in Awake, may be moved onto a
 * person, and come back through ReturnLater. HUD effects restart particle systems already in the
 * scene or are passed on to UIServices.
 */
#include "core/EffectManager.h"

#include <climits>

// The effect components that effect prefabs name, kept known to scene data with the service.
#include "core/AnimationEventSetting.h"
#include "core/ParticleTemplate.h"
#include "core/RewindParticlesSystem.h"
#include "core/Trail_offset.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Instantiate.h"
#include "core/UIServices.h"

namespace {
// Badges float this far above the place that was paid.
const engine::Vector3 kBadgeOffset(0, 2, 0);

// Doubles in 64 bits and clamps to the int range, so 1500000000 gives 2147483647 and does not
// overflow.
int Doubled(int amount) {
  const long long twice = 2LL * amount;
  return twice > INT_MAX ? INT_MAX : twice < INT_MIN ? INT_MIN : static_cast<int>(twice);
}
int VipMultiple() { return UIServices::Current().VipMoneyMultiple(); }
}  // namespace

void EffectManager::Awake() { effectSpace = engine::GameObject::Create("EffectSpace"); }

void EffectManager::Start() { MakePools(); }

// Runs its body once. Pooled calls it too, so an effect requested before Start still finds working
// pools, and the later call from Start does not replace pools already in use.
void EffectManager::MakePools() {
  if (poolsMade_) return;
  poolsMade_ = true;
  // Each pool gets a maker bound to its prefab. The maker returns null when the prefab is unset or
  // destroyed, and Pooled passes that null on to its caller.
  auto factory = [](engine::Ref<engine::GameObject> prefab) {
    return [prefab](engine::Transform* parent) -> engine::GameObject* {
      if (!prefab) return nullptr;
      engine::GameObject* copy = engine::Instantiate(prefab.get(), parent);
      if (copy) copy->SetActive(true);
      return copy;
    };
  };
  cashPool = GameObjectPool(factory(cash));
  dustPool = GameObjectPool(factory(dust));
  angryPool = GameObjectPool(factory(angry));
  characterTrailPool = GameObjectPool(factory(characterTrail));
}

// ---- bursts -----------------------------------------------------------------------------------

void EffectManager::CreateExp(engine::GameObject* prefab, const engine::Vector3& position, float scale) {
  ParticleTemplate::Emit(prefab, position, engine::Quaternion(1, 0, 0, 0), engine::Vector3(scale));
}
void EffectManager::CreateExp(engine::GameObject* prefab, const engine::Vector3& position,
                              const engine::Quaternion& rotation) {
  ParticleTemplate::Emit(prefab, position, rotation);
}
void EffectManager::CreateExp(engine::GameObject* prefab, const engine::Vector3& position,
                              const engine::Quaternion& rotation, float scale) {
  ParticleTemplate::Emit(prefab, position, rotation, engine::Vector3(scale));
}
void EffectManager::CreateExp(engine::GameObject* prefab, const engine::Vector3& position) {
  ParticleTemplate::Emit(prefab, position);
}
void EffectManager::CreateExp(engine::GameObject* prefab, const engine::Transform* at) {
  ParticleTemplate::Emit(prefab, at);
}

// Shows the burst, at most one badge, and the amount as text. With a VIP multiple of 3, a VIP
// payment of 100 under the ad boost shows a badge of 6 and the text 200; without the boost it
// shows 3 and 100. The VIP multiple reaches only the badge, never the text.
void EffectManager::ShowProfitExp(const engine::Vector3& position, int amount, bool vip, float scale) {
  UIServices& services = UIServices::Current();
  const bool boosted = services.IsADSDouble();
  GetMoneyExp(position, scale);
  const engine::Vector3 badge = position + kBadgeOffset;
  if (boosted && vip)
    services.ShowVipHeadAni(badge, 2.0f * static_cast<float>(VipMultiple()));
  else if (boosted)
    services.ShowX2Ani(badge);
  else if (vip)
    services.ShowVipHeadAni(badge, static_cast<float>(VipMultiple()));
  services.ShowMoneyText(position, boosted ? Doubled(amount) : amount);
}

void EffectManager::GetMoneyExp(const engine::Vector3& position, float scale) { CreateExp(money.get(), position, scale); }

void EffectManager::GetUnlockExp(const engine::Vector3& position, const engine::Vector3& rotation) {
  // The offset is added to the Euler angles before conversion, so callers pass the plain facing of
  // the place; the overload with a size uses its angles unchanged.
  CreateExp(unlock.get(), position, engine::Euler(rotation + engine::Vector3(-90, 180, 0)));
}

void EffectManager::GetUnlockExp(const engine::Vector3& position, const engine::Vector3& eulerAngles, float size) {
  CreateExp(unlock2.get(), position, engine::Euler(eulerAngles), size);
}

void EffectManager::GetSoulExp(const engine::Vector3& position) {
  CreateExp(soul.get(), position, engine::Euler(engine::Vector3(0, 0, -90)));
}

void EffectManager::GetLevelUpExp(const engine::Vector3& position) { CreateExp(levelUp.get(), position); }

void EffectManager::GetBoneAshSmokeExp(const engine::Vector3& position, float size) {
  CreateExp(boneAshResetSmoke.get(), position, size);
}

void EffectManager::GetTearingExp(const engine::Vector3& position, const engine::Quaternion& rotation) {
  CreateExp(tearing.get(), position, rotation);
}

void EffectManager::CreateDustExp(const engine::Vector3& position) { CreateExp(dust.get(), position); }

// ---- pooled and created effects ---------------------------------------------------------------

engine::GameObject* EffectManager::Pooled(GameObjectPool& pool, float lifetime) {
  // Takes an object from the pool and at once schedules its return, so callers must not give it
  // back themselves or rely on it beyond the lifetime.
  MakePools();
  engine::GameObject* obj = pool.GetGameObject(effectSpace ? effectSpace->transform() : nullptr);
  if (!obj) return nullptr;
  // The routine keeps the pool's address, which works because the pools are members of this
  // service and are not moved.
  StartRoutine(ReturnLater(&pool, obj, lifetime));
  return obj;
}

engine::Routine EffectManager::ReturnLater(GameObjectPool* pool, engine::Ref<engine::GameObject> obj, float delay) {
  co_await engine::WaitForSeconds(delay);
  // The object may have been destroyed during the wait, for instance along with a parent it was
  // attached to; then there is nothing to return.
  engine::GameObject* go = obj.get();
  if (!go) co_return;
  // Back under the service before it hides, so an effect worn by a person outlives them.
  go->transform()->SetParent(transform(), true);
  pool->RemoveGameObject(go);
}

engine::GameObject* EffectManager::GetCashExp() { return Pooled(cashPool, kPooledLifetime); }

engine::GameObject* EffectManager::GetAngryExp(engine::Transform* parent, const engine::Vector3& position,
                                               const engine::Quaternion& rotation) {
  engine::GameObject* obj = Pooled(angryPool, kPooledLifetime);
  if (!obj) return nullptr;
  // The world pose is set first and the parent joined with the pose kept, so the caller's position
  // and rotation are world values whether or not a parent is given.
  obj->transform()->SetPositionAndRotation(position, rotation);
  if (parent) obj->transform()->SetParent(parent, true);
  return obj;
}

engine::GameObject* EffectManager::GetCharacterTrailExp(engine::Transform* parent, float time) {
  engine::GameObject* obj = Pooled(characterTrailPool, time);
  if (!obj) return nullptr;
  // The world pose need not survive here, because the local position is set right after: one unit
  // up and slightly behind the wearer's origin.
  if (parent) obj->transform()->SetParent(parent, false);
  obj->transform()->SetLocalPosition({0, 1, -0.15f});
  // A reused trail starts fresh rather than drawing a line from where it was last worn.
  for (auto* trail : obj->GetComponentsInChildren<engine::TrailRenderer>(true)) trail->Clear();
  return obj;
}

// Nothing here schedules an end for this copy, unlike the pooled effects; whoever asked for it has
// to remove it.
engine::GameObject* EffectManager::CreateEffect(const engine::GameObject* prefab) {
  if (!prefab) return nullptr;
  engine::GameObject* copy = engine::Instantiate(prefab, effectSpace ? effectSpace->transform() : nullptr);
  if (copy) copy->SetActive(true);
  return copy;
}

engine::GameObject* EffectManager::CreateInspireBuff() { return CreateEffect(inspireBuff.get()); }

engine::GameObject* EffectManager::GetRangeCorpseDeathEffects(engine::GameObject* body) {
  // An empty list has to be refused before the draw, which needs at least one index to choose
  // from.
  if (!body || corpseDeathEffects.empty()) return nullptr;
  const auto& pick = corpseDeathEffects[static_cast<size_t>(
      engine::Random::Global().Range(0, static_cast<int>(corpseDeathEffects.size())))];
  // A slot of the list may be empty; drawing it gives no effect for this body, with no second
  // draw.
  if (!pick) return nullptr;
  engine::Transform* under = body->transform()->GetChild(0);
  engine::GameObject* copy = engine::Instantiate(pick.get(), under ? under : body->transform());
  if (copy) copy->SetActive(true);
  return copy;
}

// ---- HUD and markers --------------------------------------------------------------------------

void EffectManager::OneStarShow(int index) {
  // The sign is tested before the cast to size_t, where a negative index would turn into a huge
  // one.
  if (index < 0 || index >= static_cast<int>(StarEffect.size())) return;
  engine::ParticleSystem* star = StarEffect[static_cast<size_t>(index)].get();
  if (!star) return;
  star->gameObject()->SetActive(true);
  // Clearing first makes a star that is still playing start again from the beginning.
  star->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  star->Play();
  // Each landing hides it at its own time, also when a later one restarted it.
  StartRoutine(HideLater(star->gameObject(), kStarShowTime));
}

// Holds a Ref across the wait, so a HUD object destroyed in the meantime is skipped. Calls are not
// merged: two landings one second apart hide the object twice, and the first timer can cut the
// second showing short.
engine::Routine EffectManager::HideLater(engine::Ref<engine::GameObject> obj, float delay) {
  co_await engine::WaitForSeconds(delay);
  if (engine::GameObject* go = obj.get()) go->SetActive(false);
}

// Restarts the flash without touching its active state and without a timer, unlike OneStarShow, so
// its object has to be active already for the flash to be seen.
void EffectManager::StarFillShow() {
  engine::ParticleSystem* flash = StarFillEffect.get();
  if (!flash) return;
  flash->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  flash->Play();
}

// Offline earnings and ad money share one HUD burst; only diamonds have their own.
void EffectManager::OFFlineMoneyShow() { UIServices::Current().ShowHudMoneyBurst(); }
void EffectManager::AdsmoneyShow() { UIServices::Current().ShowHudMoneyBurst(); }
void EffectManager::AdsDiamonesShow() { UIServices::Current().ShowHudDiamondBurst(); }

void EffectManager::ParkVIPWideShow() {
  // The marker is an optional scene reference, so a scene without it makes the show and hide calls
  // do nothing.
  if (ParkVipwide) ParkVipwide->SetActive(true);
}
void EffectManager::ParkVIPWideFalse() {
  if (ParkVipwide) ParkVipwide->SetActive(false);
}
void EffectManager::ParkVIPHighShow() {
  if (ParkVipHigh) ParkVipHigh->SetActive(true);
}
void EffectManager::ParkVIPHighFalse() {
  if (ParkVipHigh) ParkVipHigh->SetActive(false);
}
