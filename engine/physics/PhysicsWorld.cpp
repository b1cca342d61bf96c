#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/motion/EngineLocal.h"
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

namespace {
// A body covering more cells than this is tested against every other body instead.
constexpr int64_t kMaxCellsPerBody = 64;
constexpr float kMinCell = 0.25f;

uint64_t Mix(int64_t key) {
  uint64_t x = static_cast<uint64_t>(key);
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  return x;
}
}  // namespace

void PhysicsWorld::Step() {
  ++step_;
  bodies_.clear();
  for (Collider* c : colliders_) {
    if (!c->isActiveAndEnabled() || c->destroyRequested()) continue;
    const WorldShape& s = c->CachedShape();
    int layer = std::clamp(c->layer(), 0, kLayers - 1);
    bodies_.push_back(Body{c, c->bodyId_, layer, c->isTrigger, s, s.bounds()});
  }

  events_.clear();
  BuildGrid();
  FindPairs();

  // Contacts not touched this step have ended.
  exits_.clear();
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    if (it->second.seenStep != step_) {
      exits_.push_back(Event{it->first, it->second.serial, it->second.a, it->second.b, it->second.kind, Phase::Exit});
      it = contacts_.erase(it);
    } else {
      ++it;
    }
  }
  SortBySerial(exits_);
  std::vector<Event> exits = std::move(exits_);
  std::vector<Event> events = std::move(events_);
  events_.clear();
  exits_.clear();
  ++delivering_;
  for (const Event& e : exits) Deliver(e);
  for (const Event& e : events) Deliver(e);
  --delivering_;
  bodies_.clear();
  // Keep the buffers for the next step.
  events.clear();
  exits.clear();
  if (events_.capacity() < events.capacity()) events_.swap(events);
  if (exits_.capacity() < exits.capacity()) exits_.swap(exits);
}

void PhysicsWorld::BuildGrid() {
  const size_t n = bodies_.size();
  spans_.resize(n);
  large_.clear();
  entryBody_.clear();
  entryNext_.clear();
  if (n < 2) {
    cells_.clear();
    return;
  }
  // Cells twice the typical (median) body: most bodies sit in one to four cells.
  extents_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const Vector3 size = bodies_[i].box.size();
    extents_[i] = std::max(size.x, size.z);
  }
  std::nth_element(extents_.begin(), extents_.begin() + static_cast<std::ptrdiff_t>(n / 2), extents_.end());
  const float median = extents_[n / 2];
  cellSize_ = std::isfinite(median) ? std::max(median * 2, kMinCell) : 1.0f;
  const float inv = 1.0f / cellSize_;

  size_t entries = 0;
  for (size_t i = 0; i < n; ++i) {
    const Aabb& b = bodies_[i].box;
    const float fx0 = std::floor(b.min.x * inv), fz0 = std::floor(b.min.z * inv);
    const float fx1 = std::floor(b.max.x * inv), fz1 = std::floor(b.max.z * inv);
    const bool finite = std::isfinite(fx0) && std::isfinite(fz0) && std::isfinite(fx1) && std::isfinite(fz1);
    const bool inRange = finite && std::abs(fx0) < 1e9f && std::abs(fz0) < 1e9f && std::abs(fx1) < 1e9f &&
                         std::abs(fz1) < 1e9f;
    const int64_t cells = inRange ? (static_cast<int64_t>(fx1 - fx0) + 1) * (static_cast<int64_t>(fz1 - fz0) + 1) : 0;
    if (!inRange || cells > kMaxCellsPerBody) {
      spans_[i] = CellSpan{1, 0, 0, 0};
      large_.push_back(static_cast<uint32_t>(i));
      continue;
    }
    spans_[i] = CellSpan{static_cast<int32_t>(fx0), static_cast<int32_t>(fz0), static_cast<int32_t>(fx1),
                         static_cast<int32_t>(fz1)};
    entries += static_cast<size_t>(cells);
  }
  size_t slots = 16;
  while (slots < entries * 2) slots <<= 1;
  cells_.assign(slots, Cell{0, -1});
  entryBody_.reserve(entries);
  entryNext_.reserve(entries);
  const size_t mask = slots - 1;
  for (size_t i = 0; i < n; ++i) {
    const CellSpan& sp = spans_[i];
    for (int32_t x = sp.x0; x <= sp.x1; ++x)
      for (int32_t z = sp.z0; z <= sp.z1; ++z) {
        const int64_t key = CellKey(x, z);
        size_t slot = Mix(key) & mask;
        while (cells_[slot].head >= 0 && cells_[slot].key != key) slot = (slot + 1) & mask;
        Cell& cell = cells_[slot];
        cell.key = key;
        entryBody_.push_back(static_cast<int32_t>(i));
        entryNext_.push_back(cell.head);
        cell.head = static_cast<int32_t>(entryBody_.size() - 1);
      }
  }
}

void PhysicsWorld::FindPairs() {
  // Each pair is tested in one cell only: the first cell the two share.
  for (const Cell& cell : cells_) {
    if (cell.head < 0) continue;
    const int32_t cx = static_cast<int32_t>(cell.key >> 32);
    const int32_t cz = static_cast<int32_t>(static_cast<uint32_t>(cell.key));
    for (int32_t e = cell.head; e >= 0; e = entryNext_[static_cast<size_t>(e)]) {
      const uint32_t i = static_cast<uint32_t>(entryBody_[static_cast<size_t>(e)]);
      const CellSpan& si = spans_[i];
      for (int32_t f = entryNext_[static_cast<size_t>(e)]; f >= 0; f = entryNext_[static_cast<size_t>(f)]) {
        const uint32_t j = static_cast<uint32_t>(entryBody_[static_cast<size_t>(f)]);
        const CellSpan& sj = spans_[j];
        if (std::max(si.x0, sj.x0) != cx || std::max(si.z0, sj.z0) != cz) continue;
        // Later bodies were pushed first: test in body order, as the contacts were found before.
        TestPair(std::min(i, j), std::max(i, j));
      }
    }
  }
  for (size_t k = 0; k < large_.size(); ++k) {
    const uint32_t i = large_[k];
    for (uint32_t j = 0; j < bodies_.size(); ++j) {
      if (j == i) continue;
      // A pair of two large bodies is tested once.
      if (spans_[j].x0 > spans_[j].x1 && j < i) continue;
      TestPair(std::min(i, j), std::max(i, j));
    }
  }
}

void PhysicsWorld::TestPair(uint32_t i, uint32_t j) {
  const Body& a = bodies_[i];
  const Body& b = bodies_[j];
  if (!(layerMasks_[a.layer] & (1u << b.layer))) return;
  if (!a.box.Overlaps(b.box)) return;
  if (a.collider->gameObject() == b.collider->gameObject()) return;
  if (!a.shape.Overlaps(b.shape)) return;
  Touch(a, b, events_);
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
  // Most objects carry a handful of behaviours: keep them on the stack.
  constexpr size_t kInline = 8;
  Ref<Behaviour> inlineReceivers[kInline];
  std::vector<Ref<Behaviour>> more;
  size_t count = 0;
  for (const auto& comp : go->components())
    if (auto* b = dynamic_cast<Behaviour*>(comp.get())) {
      if (count < kInline)
        inlineReceivers[count] = Ref<Behaviour>(b);
      else
        more.emplace_back(b);
      ++count;
    }
  Ref<Collider> otherRef(other);
  for (size_t r = 0; r < count; ++r) {
    const Ref<Behaviour>& ref = r < kInline ? inlineReceivers[r] : more[r - kInline];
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
