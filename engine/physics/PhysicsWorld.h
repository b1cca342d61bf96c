#pragma once
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Behaviour;
class Collider;
class Engine;
class GameObject;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// The contacts of one engine's colliders. Every fixed step it finds the overlapping pairs
// (those that keep still in a uniform grid over the ground plane sized to the typical body, the
// moving ones swept along it, then the exact shape test; shapes are recomputed only for
// colliders that moved) and tells the behaviours on both objects: OnTrigger* when either
// collider is a trigger, OnCollision* otherwise. Enter on the first step of a contact, Stay on
// each later one, Exit on the first step without it. The
// Exits of a step go out first, in the order their contacts began; then the Stays in that order
// too; then the Enters, by the two colliders' registration order. However the pairs were found,
// a step's calls come in the same order.
class PhysicsWorld {
 public:
  static constexpr int kLayers = 32;

  explicit PhysicsWorld(Engine& engine);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld& Get();
  static PhysicsWorld* Find();

  void Register(Collider* c);
  // Ends the collider's contacts at once, with an Exit to both sides.
  void Unregister(Collider* c);
  void Step();

  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  bool queriesHitTriggers = true;

  bool Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction q, RaycastHit& hit);
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction q);

  size_t colliderCount() const { return colliders_.size(); }
  size_t contactCount() const { return liveContacts_; }
  // Wall time of the outermost steps so far: finding the contacts, and delivering their calls
  // (the callbacks included), for benchmarks.
  double findSeconds() const { return findSeconds_; }
  double deliverSeconds() const { return deliverSeconds_; }

 private:
  enum class Kind : uint8_t { Trigger, Collision };
  enum class Phase : uint8_t { Enter, Stay, Exit };
  // What the pair tests read of a collider, so that a candidate pair costs no hop to the
  // colliders or their objects.
  struct Body {
    Collider* collider;
    const GameObject* object;
    uint32_t id;
    int layer;
    bool trigger;
    uint32_t version;         // the collider's shapeVersion_ this step
    const WorldShape* shape;  // the collider's cached one: nothing recomputes it before the pairs are found
    Aabb box;
  };
  // Kept in the order the contacts began; an ended one stays (not live) until the ended ones are
  // many at the start of a step, so the events of a step and the still pairs can point at their
  // contact by position.
  struct Contact {
    uint64_t key;
    uint64_t serial;  // tells a contact from a later one between the same pair
    Ref<Collider> a, b;
    // The same two: a collider leaves through Unregister, which ends its contacts, so while
    // nothing has ended since the pairs were found these need no handle.
    Collider* pa;
    Collider* pb;
    int64_t seenStep;
    uint32_t switchedAt;  // ended by a change of kind in step seenStep: its Ended by position
    Kind kind;
    bool live;
    // The two shapes last found overlapping by TestPair, by their versions in the order tested
    // (a's first or b's): the same two in the same order overlap again.
    bool tested;
    bool aFirst;
    uint32_t firstVersion, secondVersion;
  };
  // A contact found this step that did not stand before it.
  struct Begun {
    uint64_t key;
    Collider* a;
    Collider* b;
    Kind kind;
    bool tested;  // by TestPair, a's shape first, at these versions
    uint32_t firstVersion, secondVersion;
  };
  // An ended contact on its way out: it holds its colliders itself.
  struct Ended {
    uint64_t serial;
    Ref<Collider> a, b;
    Kind kind;
  };
  // An Enter or Stay: its contact by position. An Exit of a contact whose kind changed in the
  // step: its Ended by position in that step's list.
  struct Event {
    uint64_t key;
    uint64_t serial;
    uint32_t at;
    Kind kind;
    Phase phase;
    uint8_t receivers;  // bit 0: a's object takes the call, bit 1: b's
  };
  // Pair key to position in contacts_, open addressing; key 0 is no pair.
  struct ContactIndex {
    struct Slot {
      uint64_t key;
      uint32_t at;
    };
    std::vector<Slot> slots;
    size_t used = 0;
    void Clear(size_t expected);
    void Put(uint64_t key, uint32_t at);  // replaces the key's position if it is there
    int64_t Find(uint64_t key) const;     // -1: not there
  };
  static uint64_t PairKey(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
  }
  Contact* LiveContact(uint64_t key);  // the pair's live contact, or null
  void Touch(const Body& a, const Body& b);
  // Touch with the pair's contact looked up already (null: none live); tested: a's shape was
  // tested first against b's.
  void Touch(const Body& a, const Body& b, uint64_t key, Contact* c, bool tested);
  void TouchStill();
  void Deliver(const Event& e, const std::vector<Ended>& switched, uint64_t endingsAtPairs);
  void DeliverEnded(const Ended& e);
  bool LiveColliders(const Event& e, uint64_t endingsAtPairs, Collider*& a, Collider*& b) const;
  void End(Contact& c, std::vector<Ended>& out);
  void CompactContacts();
  static void SortBySerial(std::vector<Ended>& ended);
  static void Send(Collider* self, Collider* other, Kind kind, Phase phase);
  static void Call(Behaviour* b, Collider* other, Kind kind, Phase phase);
  // Whether any behaviour on the collider's object takes this kind of call.
  static bool Receives(Collider* c, Kind kind);
  // Receives() for both kinds (bits kTriggerCalls, kCollisionCalls), read again only when the
  // object's components changed.
  static uint8_t ReceiversOf(Collider* c);
  uint8_t ReceiversOf(Collider* a, Collider* b, Kind kind) const;  // bit 0: a takes it, bit 1: b
  void CollectEvents();
  bool Hits(const Collider* c, int layerMask, QueryTriggerInteraction q) const;

  // One broad phase over a set of boxes: small boxes sit in the fine grid (cells twice the
  // median box); boxes too big for it in a coarse one (cells 16 times larger), which the small
  // ones look into; the rare box too big for both meets everyone.
  struct CellSpan {
    int32_t x0, z0, x1, z1;
    bool valid() const { return x0 <= x1; }
  };
  struct Grid {
    struct Cell {
      int64_t key;
      int32_t head;  // first entry, -1: free slot
    };
    std::vector<Cell> cells;
    std::vector<int32_t> body, next;
    void Reset(size_t entries);
    void Insert(int64_t key, int32_t b);
    int32_t Head(int64_t key) const;
  };
  struct Broad {
    std::vector<CellSpan> spans, coarseSpans;  // per box; invalid: not in that grid
    std::vector<uint32_t> huge;
    Grid fine, coarse;
    std::vector<float> extents;
    float inv = 1, coarseInv = 1;
    size_t count = 0;
    void Build(const std::vector<Aabb>& boxes);
    // Each overlapping-cell pair (i < j) once.
    template <class F> void Pairs(F&& f) const;
    // Each box whose cells meet those of `box`, once.
    template <class F> void Query(const Aabb& box, F&& f) const;
  };
  template <class F> static void PairsInCells(const Grid& g, const std::vector<CellSpan>& spans, F& f);
  static int64_t CellKey(int32_t x, int32_t z) { return (static_cast<int64_t>(x) << 32) ^ static_cast<uint32_t>(z); }
  static CellSpan SpanOf(const Aabb& box, float inv, int64_t maxCells);
  // Inlined: a call of its own would be dropped, as it has no effect the compiler can see.
  [[gnu::always_inline]] inline void PrefetchCalls(const std::vector<Event>& events, size_t k) const;
  void FindPairs();
  void SweepMoving();
  void RebuildStatic();
  void Evict(Collider* c);
  void TestPair(uint32_t i, uint32_t j);
  const std::vector<uint32_t>& StillNear(Collider* c, const Aabb& box);

  std::vector<Collider*> colliders_;
  std::vector<Body> bodies_;
  // Colliders that have kept still for a while sit in a broad phase built once, with their
  // pairs among themselves; one that moves, changes layer or leaves only leaves a hole there. It
  // is rebuilt when others settle or the holes grow many. The moving rest is swept every step.
  Broad still_;
  std::vector<Collider*> stillColliders_;  // null: left since the last rebuild
  std::vector<uint32_t> stillBodies_;      // each one's place in bodies_ this step
  // Two of stillColliders_ whose shapes overlap, and where their contact was last seen in
  // contacts_ (a guess: checked against the key).
  struct StillPair {
    uint32_t i, j;
    uint64_t key;
    uint32_t at;
  };
  std::vector<StillPair> stillPairs_;
  std::vector<uint32_t> movingBodies_;  // into bodies_, found with them
  std::vector<Aabb> boxes_;
  // A moving box's range along the axis swept (a) and the other ground axis (b).
  struct SweepEntry {
    float a0, a1, b0, b1;
    uint32_t body;
  };
  std::vector<SweepEntry> sweep_;
  std::vector<const Collider*> sweepOrder_;  // last step's sweep, by collider; null: left
  std::vector<uint8_t> sweepState_;          // per body, while sweeping
  bool stillDirty_ = true;
  uint64_t stillBuilds_ = 0;
  size_t settledWaiting_ = 0;
  size_t evicted_ = 0;  // holes in stillColliders_ since the last build
  std::vector<Ended> exits_, switched_;
  std::vector<Contact> contacts_;
  ContactIndex contactIndex_;
  size_t liveContacts_ = 0;
  size_t endedContacts_ = 0;  // those of contacts_ that are not live
  std::vector<Event> events_;
  std::vector<Begun> begun_;
  uint32_t layerMasks_[kLayers];  // bit j of [i]: layer i meets layer j
  uint32_t nextBodyId_ = 1;
  uint64_t nextSerial_ = 1;
  int64_t step_ = 0;
  int delivering_ = 0;
  // Counts the times contacts ended outside a step's own sweep (Unregister, a nested step).
  uint64_t endings_ = 0;
  double findSeconds_ = 0, deliverSeconds_ = 0;
};

}  // namespace engine
