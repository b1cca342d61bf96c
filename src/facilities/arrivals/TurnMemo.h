#pragma once
// Tells a rotation write that would store what a transform holds already, without making it.
// SetRotation(q) stores a function of q and of the parent's rotation alone (and whether there
// is a parent), so with those unchanged and the transform still holding the last result the
// write changes nothing; the movers' cars and bubbles repeat such writes every frame.
#include <cstring>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace memo {
// Bit for bit: a written -0 or NaN is told from 0 or another NaN.
template <class V>
bool Same(const V& a, const V& b) {
  return std::memcmp(&a, &b, sizeof(V)) == 0;
}

// Transform::SetPosition(p), skipped when the local position it would store is the one held to
// the bit: then it would only mark the subtree dirty, to be composed again to the same values. A
// mover held up on its path writes where it stands every frame, and so does its car.
inline void SetPosition(engine::Transform& t, const engine::Vector3& p) {
  const engine::Transform* parent = t.parent();
  const engine::Vector3 local = parent ? parent->InverseTransformPoint(p) : p;
  if (Same(local, t.localPosition())) return;
  t.SetLocalPosition(local);
}
}  // namespace memo

// Key: what the rotation is computed from (a rotation, or a forward for SetForward).
template <class Key>
class TurnMemo {
 public:
  bool Holds(const engine::Transform& t, const Key& key) const {
    const engine::Transform* parent = t.parent();
    return written_ && underParent_ == (parent != nullptr) && memo::Same(key_, key) &&
           memo::Same(parentRotation_, ParentRotation(parent)) && memo::Same(stored_, t.localRotation());
  }
  void Wrote(const engine::Transform& t, const Key& key) {
    written_ = true;
    underParent_ = t.parent() != nullptr;
    key_ = key;
    parentRotation_ = ParentRotation(t.parent());
    stored_ = t.localRotation();
  }

 private:
  static engine::Quaternion ParentRotation(const engine::Transform* parent) {
    return parent ? parent->rotation() : engine::Quaternion(1, 0, 0, 0);
  }

  bool written_ = false;
  bool underParent_ = false;
  Key key_{};
  engine::Quaternion parentRotation_{1, 0, 0, 0}, stored_{1, 0, 0, 0};
};

// Tells a position write that would store what a transform holds already. SetPosition(p) stores
// a function of p and of the parent's world matrix alone (or p itself without a parent); with
// those unchanged and the transform still holding the last result, the write would change only
// its caches, to what they are again. The bubble over a standing mover repeats it every frame.
class PlaceMemo {
 public:
  bool Holds(const engine::Transform& t, const engine::Vector3& p) const {
    const engine::Transform* parent = t.parent();
    return written_ && id_ == t.instanceId() && parent_ == parent && memo::Same(p_, p) && memo::Same(stored_, t.localPosition()) &&
           memo::Same(parentWorld_, ParentWorld(parent));
  }
  void Wrote(const engine::Transform& t, const engine::Vector3& p) {
    written_ = true;
    id_ = t.instanceId();
    parent_ = t.parent();
    p_ = p;
    stored_ = t.localPosition();
    parentWorld_ = ParentWorld(parent_);
  }

 private:
  static engine::Matrix4x4 ParentWorld(const engine::Transform* parent) {
    return parent ? parent->localToWorldMatrix() : engine::Matrix4x4(1.0f);
  }

  bool written_ = false;
  uint64_t id_ = 0;
  const engine::Transform* parent_ = nullptr;
  engine::Vector3 p_{0, 0, 0}, stored_{0, 0, 0};
  engine::Matrix4x4 parentWorld_{1.0f};
};
