/*
 * Start indexes the authored effects by id and subscribes to the animator found among the
 * children, whose event's integer parameter then selects the entry CreateEvent copies. Edits made
 * to effectData after Start don't reach the table.
 */
#include "core/AnimationEventSetting.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Log.h"
#include "engine/scene/Instantiate.h"

void AnimationEventSetting::Start() {
  effectDict.clear();
  // A later entry with the same id wins.
  for (const EffectData& d : effectData) effectDict[d.id] = d;
  if (auto* animator = GetComponentInChildren<engine::Animator>(true)) {
    // The handler tests a Ref instead of holding a bare pointer, so an event that arrives once
    // this component is destroyed does nothing.
    engine::Ref<AnimationEventSetting> self(this);
    animator->AddEventHandler(
        "CreateEvent",
        [self](const engine::AnimationEventArgs& e) {
          if (self) self->CreateEvent(e.intParameter);
        },
        this);
  }
}

engine::GameObject* AnimationEventSetting::CreateEvent(int id) {
  auto it = effectDict.find(id);
  if (it == effectDict.end() || !it->second.effect) {
    engine::Log::Error("AnimationEventSetting: no effect with id {}", id);
    return nullptr;
  }
  const EffectData& d = it->second;
  engine::GameObject* copy = engine::Instantiate(d.effect.get(), transform());
  if (!copy) return nullptr;
  engine::Transform* t = copy->transform();
  t->SetLocalPosition(d.pos);
  t->SetLocalEulerAngles(d.rotation);
  t->SetLocalScale(d.scale);
  copy->SetActive(true);
  engine::Destroy(copy, kLifetime);
  return copy;
}
