#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"

namespace engine {

// A volume that takes part in contacts, triggers and raycasts while enabled on an active object.
// Its layer is its object's layer. No dynamics: whatever moves it is game code.
// Disabling or destroying a collider ends its contacts with an Exit to both sides.
class Collider : public Behaviour {
 public:
  bool isTrigger = false;

  int layer() const;
  // Where the collider is now, in world space (lossy scale and rotation included).
  virtual WorldShape worldShape() const = 0;
  Aabb bounds() const { return worldShape().bounds(); }
  // worldShape(), recomputed only when the transform or the collider's own values changed.
  const WorldShape& CachedShape() const;
  // Its bounds, as of the last CachedShape().
  const Aabb& CachedBounds() const { return cachedBounds_; }
  Vector3 ClosestPoint(const Vector3& p) const { return worldShape().ClosestPoint(p); }
  // This collider alone, whatever its layer.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

 protected:
  // The collider's own values in its object's space, up to six, its centre first (then size or
  // radius); those it leaves alone stay zero.
  virtual int ShapeParams(float out[6]) const = 0;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  // Which contact calls its object takes, and for each kind its one receiver (count 1) or how
  // many it has (up to 2), as read from its components at receiversVersion_.
  uint64_t receiversVersion_ = UINT64_MAX;
  size_t worldIndex_ = SIZE_MAX;
  // The still set's candidates near it (into that set), kept while the set and the cells the
  // collider covers in its grids stay the same.
  uint64_t nearBuild_ = 0;
  uint32_t nearVersion_ = 0;  // the shape they were looked up for: the same one is in the same cells
  int32_t nearCells_[8] = {};
  std::vector<uint32_t> near_;
  mutable Matrix4x4 cachedMatrix_{1.0f};
  mutable WorldShape cachedShape_;
  // What the shape was built from besides the matrix: a move alone leaves the rest of it as is.
  mutable Vector3 cachedLossy_{0, 0, 0};
  mutable Quaternion cachedRotation_{};
  Behaviour* firstReceiver_[2] = {nullptr, nullptr};
  // What each step reads of every collider, still ones too, comes last, next to the shape's own
  // values in the types below: a still one costs a few cache lines, not the whole object.
  uint8_t receivers_ = 0;
  uint8_t receiverCount_[2] = {0, 0};
  mutable bool cacheValid_ = false;
  uint32_t bodyId_ = 0;  // while registered; 0 = not
  // The broad phase's view: steps the shape has kept still, where it sits this step and in
  // the still set (SIZE_MAX: not there), and the layer it had when it joined that set.
  uint32_t stillSteps_ = 0;
  uint32_t seenVersion_ = 0;
  mutable uint32_t shapeVersion_ = 0;
  uint64_t receiversAll_ = UINT64_MAX;  // GameObject::anyComponentsVersion() when receivers_ was last known right
  uint32_t stepIndex_ = 0;
  int stillLayer_ = 0;
  size_t stillIndex_ = SIZE_MAX;
  // What CachedShape() compares, and the bounds it hands out; the shape itself is further up.
  mutable uint64_t cachedStamp_ = 0;
  mutable float cachedParams_[6] = {};
  mutable Aabb cachedBounds_;
};

}  // namespace engine
