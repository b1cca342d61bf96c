#pragma once
// A family leader with its body for the cemetery's tests, standing where the test puts it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/Actor.h"

inline Actor* MakeFamily(const engine::Vector3& at, bool vip = false, const std::string& name = "Leader") {
  engine::GameObject* v = engine::GameObject::Create(name);
  engine::GameObject* b = engine::GameObject::Create(name + "_body");
  Actor* leader = v->AddComponent<Actor>();
  Actor* body = b->AddComponent<Actor>();
  v->transform()->SetPosition(at);
  b->transform()->SetPosition(at);
  leader->relatedPerson = body;
  body->relatedPerson = leader;
  if (vip) leader->actorType = ActorType::VipVisitor;
  return leader;
}
