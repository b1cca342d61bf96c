#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine) {
  for (auto& m : layerMasks_) m = 0xFFFFFFFFu;
  engine.AddSystem(FramePhase::FixedStep, 0, [this] { Step(); });
}

PhysicsWorld& PhysicsWorld::Get() { return EngineLocal<PhysicsWorld>::Get(); }
PhysicsWorld* PhysicsWorld::Find() { return EngineLocal<PhysicsWorld>::Find(); }

void PhysicsWorld::Register(Collider* c) {
  if (c->bodyId_ != 0) return;
  c->bodyId_ = nextBodyId_++;
  c->worldIndex_ = colliders_.size();
  colliders_.push_back(c);
}

void PhysicsWorld::Unregister(Collider* c) {
  if (c->bodyId_ == 0) return;
  const size_t i = c->worldIndex_;
  if (i < colliders_.size() && colliders_[i] == c) {
    colliders_[i] = colliders_.back();
    colliders_[i]->worldIndex_ = i;
    colliders_.pop_back();
  }
  const uint32_t id = c->bodyId_;
  c->bodyId_ = 0;
  c->worldIndex_ = SIZE_MAX;
  // Bodies of this step that point at it are skipped from now on.
  for (Body& b : bodies_)
    if (b.collider == c) b.collider = nullptr;

  std::vector<Event> exits;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    const uint64_t key = it->first;
    if (static_cast<uint32_t>(key >> 32) == id || static_cast<uint32_t>(key) == id) {
      exits.push_back(Event{key, it->second.serial, it->second.a, it->second.b, it->second.kind, Phase::Exit});
      it = contacts_.erase(it);
    } else {
      ++it;
    }
  }
  SortBySerial(exits);
  for (const Event& e : exits) Deliver(e);
}

void PhysicsWorld::SortBySerial(std::vector<Event>& events) {
  // Map order is not the game's business: contacts end in the order they began.
  std::sort(events.begin(), events.end(), [](const Event& x, const Event& y) { return x.serial < y.serial; });
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) {
    Log::Warn("IgnoreLayerCollision: layers run from 0 to 31, not {} and {}", a, b);
    return;
  }
  auto set = [ignore](uint32_t& mask, int bit) {
    if (ignore)
      mask &= ~(1u << bit);
    else
      mask |= 1u << bit;
  };
  set(layerMasks_[a], b);
  set(layerMasks_[b], a);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return false;
  return (layerMasks_[a] & (1u << b)) == 0;
}

void PhysicsWorld::Step() {
  ++step_;
  bodies_.clear();
  for (Collider* c : colliders_) {
    if (!c->isActiveAndEnabled() || c->destroyRequested()) continue;
    WorldShape s = c->worldShape();
    int layer = std::clamp(c->layer(), 0, kLayers - 1);
    bodies_.push_back(Body{c, c->bodyId_, layer, c->isTrigger, s, s.bounds()});
  }

  // Sweep along the axis on which the bodies spread most.
  int axis = 0;
  if (bodies_.size() > 1) {
    Vector3 mean(0), sq(0);
    for (const Body& b : bodies_) {
      Vector3 c = b.box.center();
      mean += c;
      sq += c * c;
    }
    const float n = static_cast<float>(bodies_.size());
    Vector3 var = sq / n - (mean / n) * (mean / n);
    axis = var.y > var.x ? 1 : 0;
    if (var.z > var[axis]) axis = 2;
  }
  order_.resize(bodies_.size());
  for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::sort(order_.begin(), order_.end(),
            [&](uint32_t x, uint32_t y) { return bodies_[x].box.min[axis] < bodies_[y].box.min[axis]; });

  events_.clear();
  for (size_t i = 0; i < order_.size(); ++i) {
    const Body& a = bodies_[order_[i]];
    const float maxA = a.box.max[axis];
    for (size_t j = i + 1; j < order_.size(); ++j) {
      const Body& b = bodies_[order_[j]];
      if (b.box.min[axis] > maxA) break;
      if (!(layerMasks_[a.layer] & (1u << b.layer))) continue;
      if (a.collider->gameObject() == b.collider->gameObject()) continue;
      if (!a.box.Overlaps(b.box) || !a.shape.Overlaps(b.shape)) continue;
      Touch(a, b, events_);
    }
  }
  // Contacts not touched this step have ended.
  std::vector<Event> exits;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    if (it->second.seenStep != step_) {
      exits.push_back(Event{it->first, it->second.serial, it->second.a, it->second.b, it->second.kind, Phase::Exit});
      it = contacts_.erase(it);
    } else {
      ++it;
    }
  }
  SortBySerial(exits);
  std::vector<Event> events = std::move(events_);
  events_.clear();
  ++delivering_;
  for (const Event& e : exits) Deliver(e);
  for (const Event& e : events) Deliver(e);
  --delivering_;
  bodies_.clear();
}

void PhysicsWorld::Touch(const Body& a, const Body& b, std::vector<Event>& events) {
  const uint64_t key = PairKey(a.id, b.id);
  const Kind kind = (a.trigger || b.trigger) ? Kind::Trigger : Kind::Collision;
  auto it = contacts_.find(key);
  if (it != contacts_.end() && it->second.kind != kind) {
    // A collider turned into a trigger (or back) mid-contact: end the old kind, start the new.
    events.push_back(Event{key, it->second.serial, it->second.a, it->second.b, it->second.kind, Phase::Exit});
    contacts_.erase(it);
    it = contacts_.end();
  }
  if (it == contacts_.end()) {
    Contact c{Ref<Collider>(a.collider), Ref<Collider>(b.collider), kind, nextSerial_++, step_};
    events.push_back(Event{key, c.serial, c.a, c.b, kind, Phase::Enter});
    contacts_.emplace(key, std::move(c));
  } else {
    it->second.seenStep = step_;
    events.push_back(Event{key, it->second.serial, it->second.a, it->second.b, kind, Phase::Stay});
  }
}

void PhysicsWorld::Deliver(const Event& e) {
  if (e.phase != Phase::Exit) {
    // The contact may have ended during this delivery (a collider switched off by a callback).
    auto it = contacts_.find(e.key);
    if (it == contacts_.end() || it->second.serial != e.serial) return;
  }
  Collider* a = e.a.get();
  Collider* b = e.b.get();
  if (!a || !b) return;
  Send(a, b, e.kind, e.phase);
  if (e.phase != Phase::Exit) {
    auto it = contacts_.find(e.key);
    if (it == contacts_.end() || it->second.serial != e.serial) return;
  }
  a = e.a.get();
  b = e.b.get();
  if (a && b) Send(b, a, e.kind, e.phase);
}

void PhysicsWorld::Send(Collider* self, Collider* other, Kind kind, Phase phase) {
  GameObject* go = self->gameObject();
  std::vector<Ref<Behaviour>> receivers;
  for (const auto& comp : go->components())
    if (auto* b = dynamic_cast<Behaviour*>(comp.get())) receivers.emplace_back(b);
  Ref<Collider> otherRef(other);
  for (const Ref<Behaviour>& ref : receivers) {
    Behaviour* b = ref.get();
    Collider* o = otherRef.get();
    if (!b || !o || !b->isActiveAndEnabled()) continue;
    if (kind == Kind::Trigger) {
      if (phase == Phase::Enter) b->OnTriggerEnter(o);
      else if (phase == Phase::Stay) b->OnTriggerStay(o);
      else b->OnTriggerExit(o);
    } else {
      if (phase == Phase::Enter) b->OnCollisionEnter(o);
      else if (phase == Phase::Stay) b->OnCollisionStay(o);
      else b->OnCollisionExit(o);
    }
  }
}

bool PhysicsWorld::Hits(const Collider* c, int layerMask, QueryTriggerInteraction q) const {
  if (!c->isActiveAndEnabled() || c->destroyRequested()) return false;
  const int layer = c->layer();
  if (layer < 0 || layer >= kLayers || !(static_cast<uint32_t>(layerMask) & (1u << layer))) return false;
  if (c->isTrigger) {
    const bool hitTriggers = q == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers
                                                                     : q == QueryTriggerInteraction::Collide;
    if (!hitTriggers) return false;
  }
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction q) {
  std::vector<RaycastHit> hits;
  if (!(maxDistance >= 0)) return hits;
  for (Collider* c : colliders_) {
    if (!Hits(c, layerMask, q)) continue;
    RaycastHit hit;
    if (c->Raycast(ray, hit, maxDistance)) hits.push_back(hit);
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
  return hits;
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction q,
                           RaycastHit& out) {
  bool found = false;
  if (!(maxDistance >= 0)) return false;
  for (Collider* c : colliders_) {
    if (!Hits(c, layerMask, q)) continue;
    RaycastHit hit;
    if (c->Raycast(ray, hit, found ? std::min(maxDistance, out.distance) : maxDistance) &&
        (!found || hit.distance < out.distance)) {
      out = hit;
      found = true;
    }
  }
  return found;
}

}  // namespace engine
