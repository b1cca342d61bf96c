#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <chrono>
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
  Evict(c);
  c->stillSteps_ = 0;
  // Bodies of this step that point at it are skipped from now on.
  for (Body& b : bodies_)
    if (b.collider == c) b.collider = nullptr;
  std::replace(sweepOrder_.begin(), sweepOrder_.end(), static_cast<const Collider*>(c), static_cast<const Collider*>(nullptr));

  std::vector<Ended> exits;
  for (Contact& ct : contacts_)
    if (ct.live && (static_cast<uint32_t>(ct.key >> 32) == id || static_cast<uint32_t>(ct.key) == id)) End(ct, exits);
  if (!exits.empty()) ++endings_;
  SortBySerial(exits);
  for (const Ended& e : exits) DeliverEnded(e);
}

void PhysicsWorld::SortBySerial(std::vector<Ended>& ended) {
  // Contacts end in the order they began.
  std::sort(ended.begin(), ended.end(), [](const Ended& x, const Ended& y) { return x.serial < y.serial; });
}

void PhysicsWorld::End(Contact& c, std::vector<Ended>& out) {
  out.push_back(Ended{c.serial, std::move(c.a), std::move(c.b), c.kind});
  c.live = false;
  --liveContacts_;
  ++endedContacts_;
}

namespace {
// Ended contacts are dropped once they are one in this many.
constexpr size_t kEndedShare = 4;
}  // namespace

// Drops the ended contacts, keeping the order of the rest; positions change, so this runs only
// where no event of a step points at them (the start of a step; a nested one counts as an ending),
// and only once they are a good share: the index is built again and the still pairs look again.
void PhysicsWorld::CompactContacts() {
  if (endedContacts_ == 0 || endedContacts_ * kEndedShare < contacts_.size()) return;
  endedContacts_ = 0;
  std::erase_if(contacts_, [](const Contact& c) { return !c.live; });
  contactIndex_.Clear(contacts_.size());
  for (size_t i = 0; i < contacts_.size(); ++i) contactIndex_.Put(contacts_[i].key, static_cast<uint32_t>(i));
}

void PhysicsWorld::ContactIndex::Clear(size_t expected) {
  size_t n = 16;
  while (n < expected * 2) n <<= 1;
  if (slots.size() != n) slots.assign(n, Slot{0, 0});
  else std::fill(slots.begin(), slots.end(), Slot{0, 0});
  used = 0;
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
  stillDirty_ = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return false;
  return (layerMasks_[a] & (1u << b)) == 0;
}

namespace {
// A body covering more cells than this is tested against every other body instead.
constexpr int64_t kMaxCellsPerBody = 64;
constexpr float kMinCell = 0.25f;
constexpr float kCoarse = 16;  // coarse cells per fine cell, along each axis
// Fixed steps a collider keeps still before it joins the still set, and how many settled ones
// make a rebuild at once (otherwise the next multiple of kSettleSteps does).
constexpr uint32_t kSettleSteps = 50;
constexpr size_t kSettleBatch = 16;
// The still set is built again once more than one in this many of its colliders have left it.
constexpr size_t kEvictedShare = 4;

int64_t KeyOf(int32_t x, int32_t z) { return (static_cast<int64_t>(x) << 32) ^ static_cast<uint32_t>(z); }

// Each box of the grid whose cells meet the span, once: in the first cell the two share.
template <class G, class S, class F>
void InCells(const G& g, const std::vector<S>& spans, const S& q, F&& f) {
  for (int32_t x = q.x0; x <= q.x1; ++x)
    for (int32_t z = q.z0; z <= q.z1; ++z)
      for (int32_t e = g.Head(KeyOf(x, z)); e >= 0; e = g.next[static_cast<size_t>(e)]) {
        const uint32_t j = static_cast<uint32_t>(g.body[static_cast<size_t>(e)]);
        if (std::max(q.x0, spans[j].x0) != x || std::max(q.z0, spans[j].z0) != z) continue;
        f(j);
      }
}

uint64_t Mix(int64_t key) {
  uint64_t x = static_cast<uint64_t>(key);
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  return x;
}
}  // namespace

// A call waits on the colliders, the receiver and the life blocks their handles test: those of
// the calls two and one on are asked for early, each stage through what the one before brought.
void PhysicsWorld::PrefetchCalls(const std::vector<Event>& events, size_t k) const {
  const size_t k2 = k + 2, k1 = k + 1;
  if (k2 < events.size() && events[k2].phase != Phase::Exit) {
    const Contact& c = contacts_[events[k2].at];
    for (const Collider* x : {c.pa, c.pb}) {
      __builtin_prefetch(x);
      __builtin_prefetch(&x->firstReceiver_);
      __builtin_prefetch(&x->receiversAll_);
    }
  }
  if (k1 < events.size() && events[k1].phase != Phase::Exit) {
    const Event& e = events[k1];
    const Contact& c = contacts_[e.at];
    const int kind = e.kind == Kind::Trigger ? 0 : 1;
    const uint64_t fresh = GameObject::anyComponentsVersion();
    for (const Collider* x : {c.pa, c.pb}) {
      __builtin_prefetch(x->life().get());
      // Its receiver is known right only while no object's components changed.
      if (x->receiversAll_ != fresh) continue;
      if (const Behaviour* r = x->firstReceiver_[kind]) {
        const char* b = reinterpret_cast<const char*>(r);
        __builtin_prefetch(b);
        __builtin_prefetch(b + 64);
        __builtin_prefetch(b + 127);
      }
    }
  }
}

void PhysicsWorld::Step() {
  using Wall = std::chrono::steady_clock;
  const bool outermost = delivering_ == 0;
  const Wall::time_point t0 = outermost ? Wall::now() : Wall::time_point{};
  ++step_;
  bodies_.clear();
  movingBodies_.clear();
  for (Collider* c : colliders_) {
    if (!c->isActiveAndEnabled() || c->destroyRequested()) {
      Evict(c);
      continue;
    }
    const WorldShape& s = c->CachedShape();
    const GameObject* go = c->gameObject();
    int layer = std::clamp(go->layer(), 0, kLayers - 1);
    if (c->shapeVersion_ != c->seenVersion_) {
      c->seenVersion_ = c->shapeVersion_;
      c->stillSteps_ = 0;
    } else if (c->stillSteps_ < kSettleSteps) {
      if (++c->stillSteps_ == kSettleSteps && c->stillIndex_ == SIZE_MAX) ++settledWaiting_;
    }
    if (c->stillIndex_ != SIZE_MAX && (c->stillSteps_ == 0 || layer != c->stillLayer_)) Evict(c);
    c->stepIndex_ = static_cast<uint32_t>(bodies_.size());
    if (c->stillIndex_ < stillBodies_.size()) stillBodies_[c->stillIndex_] = c->stepIndex_;
    if (c->stillIndex_ == SIZE_MAX) movingBodies_.push_back(c->stepIndex_);
    bodies_.push_back(Body{c, go, c->bodyId_, layer, c->isTrigger, c->shapeVersion_, &s, c->CachedBounds()});
  }
  // Settling alone waits for a few more to join, so a queue of people halting one by one does
  // not rebuild on every step.
  if (settledWaiting_ > 0 && (settledWaiting_ >= kSettleBatch || step_ % kSettleSteps == 0)) stillDirty_ = true;
  // Those that left only leave holes; once there are many, the set is built again.
  if (evicted_ * kEvictedShare > stillColliders_.size()) stillDirty_ = true;
  if (stillDirty_) RebuildStatic();

  CompactContacts();
  events_.clear();
  switched_.clear();
  // A step run from a callback changes contacts under the delivery around it.
  if (delivering_ > 0) ++endings_;
  const uint64_t endingsAtPairs = endings_;
  FindPairs();

  exits_.clear();
  CollectEvents();
  SortBySerial(exits_);
  std::vector<Ended> exits = std::move(exits_);
  std::vector<Ended> switched = std::move(switched_);
  std::vector<Event> events = std::move(events_);
  events_.clear();
  exits_.clear();
  switched_.clear();
  const Wall::time_point t1 = outermost ? Wall::now() : Wall::time_point{};
  ++delivering_;
  for (const Ended& e : exits) DeliverEnded(e);
  for (size_t k = 0; k < events.size(); ++k) {
    // While nothing ended, the colliders of the events to come stand where they were found.
    if (endings_ == endingsAtPairs) PrefetchCalls(events, k);
    Deliver(events[k], switched, endingsAtPairs);
  }
  --delivering_;
  if (outermost) {
    const Wall::time_point t2 = Wall::now();
    findSeconds_ += std::chrono::duration<double>(t1 - t0).count();
    deliverSeconds_ += std::chrono::duration<double>(t2 - t1).count();
  }
  bodies_.clear();
  // Keep the buffers for the next step.
  events.clear();
  exits.clear();
  switched.clear();
  if (events_.capacity() < events.capacity()) events_.swap(events);
  if (exits_.capacity() < exits.capacity()) exits_.swap(exits);
  if (switched_.capacity() < switched.capacity()) switched_.swap(switched);
}

void PhysicsWorld::Grid::Reset(size_t entries) {
  size_t slots = 16;
  while (slots < entries * 2) slots <<= 1;
  cells.assign(slots, Cell{0, -1});
  body.clear();
  next.clear();
}

void PhysicsWorld::Grid::Insert(int64_t key, int32_t b) {
  const size_t mask = cells.size() - 1;
  size_t slot = Mix(key) & mask;
  while (cells[slot].head >= 0 && cells[slot].key != key) slot = (slot + 1) & mask;
  Cell& cell = cells[slot];
  cell.key = key;
  body.push_back(b);
  next.push_back(cell.head);
  cell.head = static_cast<int32_t>(body.size() - 1);
}

int32_t PhysicsWorld::Grid::Head(int64_t key) const {
  const size_t mask = cells.size() - 1;
  for (size_t slot = Mix(key) & mask;; slot = (slot + 1) & mask) {
    if (cells[slot].head < 0) return -1;
    if (cells[slot].key == key) return cells[slot].head;
  }
}

void PhysicsWorld::ContactIndex::Put(uint64_t key, uint32_t at) {
  if ((used + 1) * 2 > slots.size()) {
    std::vector<Slot> old(std::max<size_t>(16, slots.size() * 2), Slot{0, 0});
    old.swap(slots);
    used = 0;
    for (const Slot& o : old)
      if (o.key != 0) Put(o.key, o.at);
  }
  const size_t mask = slots.size() - 1;
  size_t i = Mix(static_cast<int64_t>(key)) & mask;
  while (slots[i].key != 0 && slots[i].key != key) i = (i + 1) & mask;
  if (slots[i].key == 0) ++used;
  slots[i] = Slot{key, at};
}

int64_t PhysicsWorld::ContactIndex::Find(uint64_t key) const {
  if (slots.empty()) return -1;
  const size_t mask = slots.size() - 1;
  for (size_t i = Mix(static_cast<int64_t>(key)) & mask;; i = (i + 1) & mask) {
    if (slots[i].key == key) return slots[i].at;
    if (slots[i].key == 0) return -1;
  }
}

PhysicsWorld::CellSpan PhysicsWorld::SpanOf(const Aabb& b, float inv, int64_t maxCells) {
  const float fx0 = std::floor(b.min.x * inv), fz0 = std::floor(b.min.z * inv);
  const float fx1 = std::floor(b.max.x * inv), fz1 = std::floor(b.max.z * inv);
  constexpr float kFar = 1e9f;
  if (!(std::abs(fx0) < kFar && std::abs(fz0) < kFar && std::abs(fx1) < kFar && std::abs(fz1) < kFar))
    return CellSpan{1, 0, 0, 0};
  const int64_t cells = (static_cast<int64_t>(fx1 - fx0) + 1) * (static_cast<int64_t>(fz1 - fz0) + 1);
  if (cells > maxCells) return CellSpan{1, 0, 0, 0};
  return CellSpan{static_cast<int32_t>(fx0), static_cast<int32_t>(fz0), static_cast<int32_t>(fx1),
                  static_cast<int32_t>(fz1)};
}

void PhysicsWorld::Broad::Build(const std::vector<Aabb>& boxes) {
  const size_t n = boxes.size();
  count = n;
  spans.resize(n);
  coarseSpans.resize(n);
  huge.clear();
  if (n == 0) {
    fine.Reset(0);
    coarse.Reset(0);
    return;
  }
  // Cells twice the typical (median) box: most boxes sit in one to four cells.
  extents.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const Vector3 size = boxes[i].size();
    extents[i] = std::max(size.x, size.z);
  }
  std::nth_element(extents.begin(), extents.begin() + static_cast<std::ptrdiff_t>(n / 2), extents.end());
  const float median = extents[n / 2];
  const float cellSize = std::isfinite(median) ? std::max(median * 2, kMinCell) : 1.0f;
  inv = 1.0f / cellSize;
  coarseInv = inv / kCoarse;

  size_t fineEntries = 0, coarseEntries = 0;
  bool allSmall = true;
  for (size_t i = 0; i < n; ++i) {
    spans[i] = SpanOf(boxes[i], inv, kMaxCellsPerBody);
    allSmall = allSmall && spans[i].valid();
  }
  for (size_t i = 0; i < n; ++i) {
    // Every box knows its coarse cells, where the small ones look for the big ones; with no big
    // one there is nothing to look for.
    coarseSpans[i] = allSmall ? CellSpan{1, 0, 0, 0}
                              : SpanOf(boxes[i], coarseInv, spans[i].valid() ? INT64_MAX : kMaxCellsPerBody);
    if (spans[i].valid()) {
      fineEntries += static_cast<size_t>(spans[i].x1 - spans[i].x0 + 1) * static_cast<size_t>(spans[i].z1 - spans[i].z0 + 1);
    } else if (coarseSpans[i].valid()) {
      const CellSpan& c = coarseSpans[i];
      coarseEntries += static_cast<size_t>(c.x1 - c.x0 + 1) * static_cast<size_t>(c.z1 - c.z0 + 1);
    } else {
      huge.push_back(static_cast<uint32_t>(i));
    }
  }
  fine.Reset(fineEntries);
  coarse.Reset(coarseEntries);
  for (size_t i = 0; i < n; ++i) {
    const bool small = spans[i].valid();
    const CellSpan& sp = small ? spans[i] : coarseSpans[i];
    if (!sp.valid()) continue;
    Grid& g = small ? fine : coarse;
    for (int32_t x = sp.x0; x <= sp.x1; ++x)
      for (int32_t z = sp.z0; z <= sp.z1; ++z) g.Insert(CellKey(x, z), static_cast<int32_t>(i));
  }
}

template <class F>
void PhysicsWorld::PairsInCells(const Grid& g, const std::vector<CellSpan>& spans, F& f) {
  // Each pair is met in one cell only: the first cell the two share.
  for (const Grid::Cell& cell : g.cells) {
    if (cell.head < 0) continue;
    const int32_t cx = static_cast<int32_t>(cell.key >> 32);
    const int32_t cz = static_cast<int32_t>(static_cast<uint32_t>(cell.key));
    for (int32_t e = cell.head; e >= 0; e = g.next[static_cast<size_t>(e)]) {
      const uint32_t i = static_cast<uint32_t>(g.body[static_cast<size_t>(e)]);
      const CellSpan& si = spans[i];
      for (int32_t k = g.next[static_cast<size_t>(e)]; k >= 0; k = g.next[static_cast<size_t>(k)]) {
        const uint32_t j = static_cast<uint32_t>(g.body[static_cast<size_t>(k)]);
        const CellSpan& sj = spans[j];
        if (std::max(si.x0, sj.x0) != cx || std::max(si.z0, sj.z0) != cz) continue;
        f(std::min(i, j), std::max(i, j));
      }
    }
  }
}

template <class F>
void PhysicsWorld::Broad::Pairs(F&& f) const {
  if (count < 2) return;
  PairsInCells(fine, spans, f);         // small with small
  PairsInCells(coarse, coarseSpans, f);  // big with big
  // Small with big: each small box looks into its coarse cells.
  if (!coarse.body.empty())
    for (uint32_t i = 0; i < count; ++i) {
      if (!spans[i].valid() || !coarseSpans[i].valid()) continue;
      InCells(coarse, coarseSpans, coarseSpans[i], [&](uint32_t j) { f(std::min(i, j), std::max(i, j)); });
    }
  for (const uint32_t i : huge)
    for (uint32_t j = 0; j < count; ++j) {
      if (j == i) continue;
      // A pair of two huge boxes is met once.
      if (!spans[j].valid() && !coarseSpans[j].valid() && j < i) continue;
      f(std::min(i, j), std::max(i, j));
    }
}

template <class F>
void PhysicsWorld::Broad::Query(const Aabb& box, F&& f) const {
  if (count == 0) return;
  const CellSpan q = SpanOf(box, inv, kMaxCellsPerBody);
  if (!q.valid()) {
    // Too big for the fine cells: meet everyone.
    for (uint32_t j = 0; j < count; ++j) f(j);
    return;
  }
  InCells(fine, spans, q, f);
  if (!coarse.body.empty())
    if (const CellSpan qc = SpanOf(box, coarseInv, INT64_MAX); qc.valid()) InCells(coarse, coarseSpans, qc, f);
  for (const uint32_t j : huge) f(j);
}

// A still collider that moves, changes layer or leaves is only taken out of the still set: it
// meets the still ones as a moving one until the set is built again.
void PhysicsWorld::Evict(Collider* c) {
  if (c->stillIndex_ == SIZE_MAX) return;
  if (c->stillIndex_ < stillColliders_.size() && stillColliders_[c->stillIndex_] == c) {
    stillColliders_[c->stillIndex_] = nullptr;
    ++evicted_;
  }
  c->stillIndex_ = SIZE_MAX;
  c->stillSteps_ = 0;
}

void PhysicsWorld::RebuildStatic() {
  stillDirty_ = false;
  evicted_ = 0;
  ++stillBuilds_;
  settledWaiting_ = 0;
  for (Collider* c : stillColliders_)
    if (c) c->stillIndex_ = SIZE_MAX;
  stillColliders_.clear();
  stillBodies_.clear();
  boxes_.clear();
  for (const Body& b : bodies_) {
    Collider* c = b.collider;
    if (c->stillSteps_ < kSettleSteps) continue;
    c->stillIndex_ = stillColliders_.size();
    c->stillLayer_ = b.layer;
    stillColliders_.push_back(c);
    stillBodies_.push_back(c->stepIndex_);
    boxes_.push_back(b.box);
  }
  still_.Build(boxes_);
  // The bodies that joined the set no longer move.
  std::erase_if(movingBodies_, [this](uint32_t i) { return bodies_[i].collider->stillIndex_ != SIZE_MAX; });
  // Still pairs stay what they are until the next rebuild: test their shapes once.
  stillPairs_.clear();
  still_.Pairs([this](uint32_t i, uint32_t j) {
    const Body& a = bodies_[stillBodies_[i]];
    const Body& b = bodies_[stillBodies_[j]];
    if (!(layerMasks_[a.layer] & (1u << b.layer))) return;
    if (!a.box.Overlaps(b.box)) return;
    if (a.object == b.object) return;
    if (!a.shape->Overlaps(*b.shape)) return;
    stillPairs_.push_back(StillPair{i, j, PairKey(a.id, b.id), UINT32_MAX});
  });
}

void PhysicsWorld::FindPairs() {
  SweepMoving();
  for (const uint32_t m : movingBodies_)
    for (const uint32_t k : StillNear(bodies_[m].collider, bodies_[m].box)) {
      // Its place this step is in the dense list: no hop to the collider.
      if (!stillColliders_[k]) continue;
      const uint32_t s = stillBodies_[k];
      TestPair(std::min(m, s), std::max(m, s));
    }
  TouchStill();
}

// Most contacts stand between still colliders: found where they were last time, they are only
// seen again; the rest go through Touch.
void PhysicsWorld::TouchStill() {
  for (StillPair& p : stillPairs_) {
    if (!stillColliders_[p.i] || !stillColliders_[p.j]) continue;
    const uint32_t x = stillBodies_[p.i], y = stillBodies_[p.j];
    const Body& a = bodies_[std::min(x, y)];
    const Body& b = bodies_[std::max(x, y)];
    if (p.at < contacts_.size()) {
      Contact& c = contacts_[p.at];
      const Kind kind = (a.trigger || b.trigger) ? Kind::Trigger : Kind::Collision;
      if (c.key == p.key && c.live && c.kind == kind) {
        c.seenStep = step_;
        continue;
      }
    }
    Touch(a, b);
    const int64_t found = contactIndex_.Find(p.key);
    p.at = found >= 0 ? static_cast<uint32_t>(found) : UINT32_MAX;
  }
}

// The moving ones are few and spread out: sorted along the ground axis they spread over most,
// each meets those whose range on it begins within its own. A box with no number for a bound
// meets nothing.
//
// Which pairs that finds does not hang on the order of boxes with equal starts, so the boxes are
// laid out in last step's order (the new ones after) and insertion-sorted: from one step to the
// next few swap places.
void PhysicsWorld::SweepMoving() {
  sweep_.clear();
  // Per body: 1 to be swept, 2 laid out already.
  sweepState_.assign(bodies_.size(), 0);
  float lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
  for (const uint32_t i : movingBodies_) {
    const Aabb& b = bodies_[i].box;
    if (!(b.min.x <= b.max.x && b.min.z <= b.max.z)) continue;
    sweepState_[i] = 1;
    lo[0] = std::min(lo[0], b.min.x);
    hi[0] = std::max(hi[0], b.max.x);
    lo[1] = std::min(lo[1], b.min.z);
    hi[1] = std::max(hi[1], b.max.z);
  }
  auto add = [this](uint32_t i) {
    sweepState_[i] = 2;
    const Aabb& b = bodies_[i].box;
    sweep_.push_back(SweepEntry{b.min.x, b.max.x, b.min.z, b.max.z, i});
  };
  for (const Collider* c : sweepOrder_) {
    // One that did not take part in this step (or left) has a stale place.
    if (!c) continue;
    const uint32_t i = c->stepIndex_;
    if (i < bodies_.size() && bodies_[i].collider == c && sweepState_[i] == 1) add(i);
  }
  for (const uint32_t i : movingBodies_)
    if (sweepState_[i] == 1) add(i);
  if (hi[1] - lo[1] > hi[0] - lo[0])
    for (SweepEntry& e : sweep_) {
      std::swap(e.a0, e.b0);
      std::swap(e.a1, e.b1);
    }
  const size_t n = sweep_.size();
  for (size_t k = 1; k < n; ++k) {
    if (!(sweep_[k].a0 < sweep_[k - 1].a0)) continue;
    const SweepEntry e = sweep_[k];
    size_t l = k;
    for (; l > 0 && e.a0 < sweep_[l - 1].a0; --l) sweep_[l] = sweep_[l - 1];
    sweep_[l] = e;
  }
  sweepOrder_.resize(n);
  for (size_t k = 0; k < n; ++k) sweepOrder_[k] = bodies_[sweep_[k].body].collider;
  for (size_t k = 0; k < n; ++k) {
    const SweepEntry& e = sweep_[k];
    for (size_t l = k + 1; l < n && sweep_[l].a0 <= e.a1; ++l) {
      const SweepEntry& o = sweep_[l];
      if (o.b0 > e.b1 || e.b0 > o.b1) continue;
      TestPair(std::min(e.body, o.body), std::max(e.body, o.body));
    }
  }
}

// A walker stays in the same cells for many steps: its candidates among the still ones are
// looked up again only when it crosses into other cells or the still set is rebuilt.
const std::vector<uint32_t>& PhysicsWorld::StillNear(Collider* c, const Aabb& box) {
  // The same shape sits in the same cells: no spans to work out (a box too big to keep a list
  // for leaves nearBuild_ at 0).
  if (c->nearBuild_ == stillBuilds_ && c->nearVersion_ == c->shapeVersion_) return c->near_;
  c->nearVersion_ = c->shapeVersion_;
  constexpr CellSpan kNone{1, 0, 0, 0};
  const CellSpan q = still_.count ? SpanOf(box, still_.inv, kMaxCellsPerBody) : kNone;
  const CellSpan qc = q.valid() && !still_.coarse.body.empty() ? SpanOf(box, still_.coarseInv, INT64_MAX) : kNone;
  const int32_t cells[8] = {q.x0, q.z0, q.x1, q.z1, qc.x0, qc.z0, qc.x1, qc.z1};
  if (q.valid() && c->nearBuild_ == stillBuilds_ && std::equal(cells, cells + 8, c->nearCells_)) return c->near_;
  c->near_.clear();
  still_.Query(box, [c](uint32_t k) { c->near_.push_back(k); });
  // A box too big for the cells meets everyone: not worth keeping.
  c->nearBuild_ = q.valid() ? stillBuilds_ : 0;
  std::copy(cells, cells + 8, c->nearCells_);
  return c->near_;
}

void PhysicsWorld::TestPair(uint32_t i, uint32_t j) {
  const Body& a = bodies_[i];
  const Body& b = bodies_[j];
  if (!(layerMasks_[a.layer] & (1u << b.layer))) return;
  if (!a.box.Overlaps(b.box)) return;
  if (a.object == b.object) return;
  const uint64_t key = PairKey(a.id, b.id);
  Contact* c = LiveContact(key);
  // A third of these tests are between shapes that did not change since their last one: the same
  // test in the same order gives the same answer.
  const bool retest = c && c->tested && c->aFirst == (c->pa == a.collider) &&
                      c->firstVersion == a.version && c->secondVersion == b.version;
  if (!retest && !a.shape->Overlaps(*b.shape)) return;
  Touch(a, b, key, c, true);
}

PhysicsWorld::Contact* PhysicsWorld::LiveContact(uint64_t key) {
  const int64_t found = contactIndex_.Find(key);
  return found >= 0 && contacts_[static_cast<size_t>(found)].live ? &contacts_[static_cast<size_t>(found)] : nullptr;
}

void PhysicsWorld::Touch(const Body& a, const Body& b) {
  const uint64_t key = PairKey(a.id, b.id);
  Touch(a, b, key, LiveContact(key), false);
}

void PhysicsWorld::Touch(const Body& a, const Body& b, uint64_t key, Contact* c, bool tested) {
  const Kind kind = (a.trigger || b.trigger) ? Kind::Trigger : Kind::Collision;
  const uint32_t va = a.version, vb = b.version;
  if (c && c->kind == kind) {
    c->seenStep = step_;
    if (tested) {
      c->tested = true;
      c->aFirst = c->pa == a.collider;
      c->firstVersion = va;
      c->secondVersion = vb;
    }
    return;
  }
  if (c) {
    // A collider turned into a trigger (or back) mid-contact: end the old kind, start the new.
    End(*c, switched_);
    c->seenStep = step_;
    c->switchedAt = static_cast<uint32_t>(switched_.size() - 1);
  }
  begun_.push_back(Begun{key, a.collider, b.collider, kind, tested, va, vb});
}

// The calls of a step come in an order of their own, not the broad phase's: the contacts that
// stand, in the order they began (a Stay, or the Exit of the kind one left), then the new ones
// in the order of their pair keys. Untouched contacts end here.
void PhysicsWorld::CollectEvents() {
  const size_t standing = contacts_.size();
  for (size_t i = 0; i < standing; ++i) {
    Contact& c = contacts_[i];
    if (c.seenStep != step_) {
      if (c.live) End(c, exits_);
      continue;
    }
    if (!c.live) {
      events_.push_back(Event{c.key, c.serial, c.switchedAt, c.kind, Phase::Exit, 0});
      continue;
    }
    if (const uint8_t receivers = ReceiversOf(c.pa, c.pb, c.kind))
      events_.push_back(Event{c.key, c.serial, static_cast<uint32_t>(i), c.kind, Phase::Stay, receivers});
  }
  std::sort(begun_.begin(), begun_.end(), [](const Begun& x, const Begun& y) { return x.key < y.key; });
  for (const Begun& n : begun_) {
    const uint32_t at = static_cast<uint32_t>(contacts_.size());
    contacts_.push_back(Contact{n.key, nextSerial_++, Ref<Collider>(n.a), Ref<Collider>(n.b), n.a, n.b, step_, 0,
                                n.kind, true, n.tested, true, n.firstVersion, n.secondVersion});
    contactIndex_.Put(n.key, at);
    ++liveContacts_;
    if (const uint8_t receivers = ReceiversOf(n.a, n.b, n.kind))
      events_.push_back(Event{n.key, contacts_.back().serial, at, n.kind, Phase::Enter, receivers});
  }
  begun_.clear();
}

// Objects that take no call of this kind get no event; the contact is kept all the same.
uint8_t PhysicsWorld::ReceiversOf(Collider* a, Collider* b, Kind kind) const {
  const uint8_t bit = kind == Kind::Trigger ? Behaviour::kTriggerCalls : Behaviour::kCollisionCalls;
  return static_cast<uint8_t>(((ReceiversOf(a) & bit) ? 1 : 0) | ((ReceiversOf(b) & bit) ? 2 : 0));
}

bool PhysicsWorld::Receives(Collider* c, Kind kind) {
  return ReceiversOf(c) & (kind == Kind::Trigger ? Behaviour::kTriggerCalls : Behaviour::kCollisionCalls);
}

// Which contact calls the behaviours on the collider's object take: most objects take none,
// and a delivery to them would only walk their components.
uint8_t PhysicsWorld::ReceiversOf(Collider* c) {
  // Most steps change no object's components: its own object need not be looked at.
  if (c->receiversAll_ == GameObject::anyComponentsVersion()) return c->receivers_;
  c->receiversAll_ = GameObject::anyComponentsVersion();
  const GameObject* go = c->gameObject();
  if (c->receiversVersion_ == go->componentsVersion()) return c->receivers_;
  c->receiversVersion_ = go->componentsVersion();
  c->receivers_ = 0;
  for (int k = 0; k < 2; ++k) {
    c->receiverCount_[k] = 0;
    c->firstReceiver_[k] = nullptr;
  }
  for (const auto& comp : go->components()) {
    Behaviour* b = comp->AsBehaviour();
    if (!b) continue;
    c->receivers_ |= b->contactCalls();
    for (int k = 0; k < 2; ++k)
      if ((b->contactCalls() & (1 << k)) && c->receiverCount_[k] < 2 && c->receiverCount_[k]++ == 0)
        c->firstReceiver_[k] = b;
  }
  return c->receivers_;
}

// The colliders of the contact an Enter or Stay is about, while it stands. A callback may have
// ended it (a collider switched off); while none has ended since the pairs were found, every
// one stands where it was found.
bool PhysicsWorld::LiveColliders(const Event& e, uint64_t endingsAtPairs, Collider*& a, Collider*& b) const {
  if (endings_ == endingsAtPairs) {
    const Contact& c = contacts_[e.at];
    a = c.pa;
    b = c.pb;
    return true;
  }
  const int64_t at = contactIndex_.Find(e.key);
  if (at < 0) return false;
  const Contact& c = contacts_[static_cast<size_t>(at)];
  if (!c.live || c.serial != e.serial) return false;
  a = c.a.get();
  b = c.b.get();
  return a && b;
}

void PhysicsWorld::Deliver(const Event& e, const std::vector<Ended>& switched, uint64_t endingsAtPairs) {
  if (e.phase == Phase::Exit) {
    DeliverEnded(switched[e.at]);
    return;
  }
  Collider* a;
  Collider* b;
  if (!LiveColliders(e, endingsAtPairs, a, b)) return;
  if (e.receivers & 1) {
    Send(a, b, e.kind, e.phase);
    if (!(e.receivers & 2) || !LiveColliders(e, endingsAtPairs, a, b)) return;
  }
  Send(b, a, e.kind, e.phase);
}

void PhysicsWorld::DeliverEnded(const Ended& e) {
  Collider* a = e.a.get();
  Collider* b = e.b.get();
  if (!a || !b) return;
  const bool aReceives = Receives(a, e.kind);
  if (!aReceives && !Receives(b, e.kind)) return;
  if (aReceives) {
    Send(a, b, e.kind, Phase::Exit);
    a = e.a.get();
    b = e.b.get();
    if (!a || !b) return;
  }
  Send(b, a, e.kind, Phase::Exit);
}

void PhysicsWorld::Send(Collider* self, Collider* other, Kind kind, Phase phase) {
  GameObject* go = self->gameObject();
  const uint8_t bit = kind == Kind::Trigger ? Behaviour::kTriggerCalls : Behaviour::kCollisionCalls;
  // Most objects carry one receiver: it gets its call at once. With more, one call may end
  // the objects the others see, so each is held by a handle first.
  ReceiversOf(self);
  const int k = kind == Kind::Trigger ? 0 : 1;
  static_assert(Behaviour::kTriggerCalls == 1 && Behaviour::kCollisionCalls == 2);
  Behaviour* first = self->firstReceiver_[k];
  size_t count = self->receiverCount_[k];
  if (count == 0) return;
  if (count == 1) {
    if (Alive(first) && Alive(other) && first->isActiveAndEnabled()) Call(first, other, kind, phase);
    return;
  }
  // Keep the handles on the stack for a handful.
  constexpr size_t kInline = 8;
  Ref<Behaviour> inlineReceivers[kInline];
  std::vector<Ref<Behaviour>> more;
  count = 0;
  for (const auto& comp : go->components())
    if (Behaviour* b = comp->AsBehaviour(); b && (b->contactCalls() & bit)) {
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
    Call(b, o, kind, phase);
  }
}

void PhysicsWorld::Call(Behaviour* b, Collider* other, Kind kind, Phase phase) {
  if (kind == Kind::Trigger) {
    if (phase == Phase::Enter) b->OnTriggerEnter(other);
    else if (phase == Phase::Stay) b->OnTriggerStay(other);
    else b->OnTriggerExit(other);
  } else {
    if (phase == Phase::Enter) b->OnCollisionEnter(other);
    else if (phase == Phase::Stay) b->OnCollisionStay(other);
    else b->OnCollisionExit(other);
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
