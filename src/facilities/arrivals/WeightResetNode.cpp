/*
 * Stamps visitors entering the trigger with a running number that starts at 1.
 */
#include "facilities/arrivals/WeightResetNode.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "facilities/arrivals/Actor.h"

void WeightResetNode::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->CompareTag("actor")) return;
  Actor* a = other->gameObject()->GetComponent<Actor>();
  if (!a || a->actorType != ActorType::Visitor) return;
  a->meetWeight = static_cast<float>(weight);
  if (a->actorModel) a->actorModel->ResetFamilyWeight();
  // Raised after the checks, so other colliders leave no gaps in the numbering.
  ++weight;
}
