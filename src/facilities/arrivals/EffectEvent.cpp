/*
 * Wires a character model's animation events to effects: Start finds the owners among the parents
 * and registers two handlers on the animator, which later call the methods below. Without an
 * animator nothing is registered, and each method does nothing if its owner was not found.
 */
#include "facilities/arrivals/EffectEvent.h"

#include "core/EffectManager.h"
#include "engine/animation/Animator.h"

void EffectEvent::Start() {
  npc = GetComponentInParent<NPC>(true);
  actor = GetComponentInParent<Actor>(true);
  auto* animator = GetComponentInChildren<engine::Animator>(true);
  if (!animator) animator = GetComponentInParent<engine::Animator>(true);
  if (!animator) return;
  engine::Ref<EffectEvent> self(this);
  animator->AddEventHandler(
      "ShowTearingEffect",
      [self](const engine::AnimationEventArgs& e) {
        if (self) self->ShowTearingEffect(e.intParameter);
      },
      this);
  animator->AddEventHandler(
      "ShowDustEffect",
      [self](const engine::AnimationEventArgs&) {
        if (self) self->ShowDustEffect();
      },
      this);
}

void EffectEvent::ShowTearingEffect(int sit) {
  if (!actor) return;
  // The height is added to the actor's position, so an event parameter of 1 gives 0.9 and 0 gives
  // 1.25.
  const float height = sit > 0 ? 0.9f : 1.25f;
  EffectManager::Instance()->GetTearingExp(actor->transform()->position() + engine::Vector3(0, height, 0),
                                           transform()->rotation());
}

void EffectEvent::ShowDustEffect() {
  if (!npc) return;
  engine::Transform* worker = npc->transform();
  EffectManager::Instance()->CreateDustExp(worker->position() + worker->forward() + engine::Vector3(0, 0.5f, 0));
}
