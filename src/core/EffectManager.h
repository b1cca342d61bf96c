#pragma once
// The scene's visual effects: money bursts with a floating amount where a fee is paid, unlock
// and level-up sparkles, the soul of a reset cemetery row, the columbarium's smoke, anger and
// speed trails on people, the HUD's star effects and the VIP parking markers. Short bursts go
// through one hidden emitter per template (ParticleTemplate); longer effects come from pools.
#include <tuple>
#include <vector>

#include "core/GameObjectPool.h"
#include "core/SingleInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"

class EffectManager : public SingleInstance<EffectManager> {
 public:
  static constexpr float kPooledLifetime = 3;  // anger and cash effects
  static constexpr float kStarShowTime = 2;

  engine::Ref<engine::GameObject> cash, dust, tearing, money, unlock, unlock2, angry, characterTrail, soul, levelUp,
      inspireBuff, boneAshResetSmoke;
  std::vector<engine::Ref<engine::GameObject>> corpseDeathEffects;
  std::vector<engine::Ref<engine::Transform>> exps;
  GameObjectPool cashPool, dustPool, angryPool, characterTrailPool;
  engine::Ref<engine::GameObject> effectSpace;
  std::vector<engine::Ref<engine::ParticleSystem>> StarEffect;
  engine::Ref<engine::ParticleSystem> StarFillEffect;
  engine::Ref<engine::ParticleSystem> offlinemoney, AdsMoneyeffect, AdsDiamondsEffect;
  engine::Ref<engine::GameObject> ParkVipwide;
  engine::Ref<engine::GameObject> ParkVipHigh;

  // The earning effect: a money burst, the boost or VIP badge above the place and the floating
  // amount (doubled while the income boost runs). Only a display; the caller credits the money.
  void ShowProfitExp(const engine::Vector3& position, int amount, bool vip, float scale);
  void GetMoneyExp(const engine::Vector3& position, float scale);
  void GetUnlockExp(const engine::Vector3& position, const engine::Vector3& rotation);
  void GetUnlockExp(const engine::Vector3& position, const engine::Vector3& eulerAngles, float size);
  void GetSoulExp(const engine::Vector3& position);
  void GetLevelUpExp(const engine::Vector3& position);
  void GetBoneAshSmokeExp(const engine::Vector3& position, float size);
  void GetTearingExp(const engine::Vector3& position, const engine::Quaternion& rotation);
  void CreateDustExp(const engine::Vector3& position);
  engine::GameObject* GetCashExp();
  engine::GameObject* GetAngryExp(engine::Transform* parent, const engine::Vector3& position,
                                  const engine::Quaternion& rotation);
  engine::GameObject* GetCharacterTrailExp(engine::Transform* parent, float time);
  engine::GameObject* CreateInspireBuff();
  engine::GameObject* CreateEffect(const engine::GameObject* prefab);
  engine::GameObject* GetRangeCorpseDeathEffects(engine::GameObject* body);
  void OneStarShow(int index);
  void StarFillShow();
  void OFFlineMoneyShow();
  void AdsmoneyShow();
  void AdsDiamonesShow();
  void ParkVIPWideShow();
  void ParkVIPWideFalse();
  void ParkVIPHighShow();
  void ParkVIPHighFalse();

  static void CreateExp(engine::GameObject* prefab, const engine::Vector3& position, float scale);
  static void CreateExp(engine::GameObject* prefab, const engine::Vector3& position, const engine::Quaternion& rotation);
  static void CreateExp(engine::GameObject* prefab, const engine::Vector3& position, const engine::Quaternion& rotation,
                        float scale);
  static void CreateExp(engine::GameObject* prefab, const engine::Vector3& position);
  static void CreateExp(engine::GameObject* prefab, const engine::Transform* at);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(EffectManager, cash),           SW_FIELD(EffectManager, dust),
                      SW_FIELD(EffectManager, tearing),        SW_FIELD(EffectManager, money),
                      SW_FIELD(EffectManager, unlock),         SW_FIELD(EffectManager, unlock2),
                      SW_FIELD(EffectManager, angry),          SW_FIELD(EffectManager, characterTrail),
                      SW_FIELD(EffectManager, soul),           SW_FIELD(EffectManager, levelUp),
                      SW_FIELD(EffectManager, inspireBuff),    SW_FIELD(EffectManager, boneAshResetSmoke),
                      SW_FIELD(EffectManager, corpseDeathEffects), SW_FIELD(EffectManager, exps),
                      SW_FIELD(EffectManager, StarEffect),     SW_FIELD(EffectManager, StarFillEffect),
                      SW_FIELD(EffectManager, offlinemoney),   SW_FIELD(EffectManager, AdsMoneyeffect),
                      SW_FIELD(EffectManager, AdsDiamondsEffect), SW_FIELD(EffectManager, ParkVipwide),
                      SW_FIELD(EffectManager, ParkVipHigh)};
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void MakePools();
  engine::GameObject* Pooled(GameObjectPool& pool, float lifetime);
  engine::Routine ReturnLater(GameObjectPool* pool, engine::Ref<engine::GameObject> obj, float delay);
  engine::Routine HideLater(engine::Ref<engine::GameObject> obj, float delay);
  bool poolsMade_ = false;
};
