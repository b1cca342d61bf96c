#pragma once
// Tells a rotation write that would store what a transform holds already, without making it.
// SetRotation(q) stores a function of q and of the parent's rotation alone (and whether there
// is a parent), so with those unchanged and the transform still holding the last result the
// write changes nothing; the movers' cars and bubbles repeat such writes every frame.
#include <cstring>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

// Key: what the rotation is computed from (a rotation, or a forward for SetForward).
template <class Key>
class TurnMemo {
 public:
  bool Holds(const engine::Transform& t, const Key& key) const {
    const engine::Transform* parent = t.parent();
    return written_ && underParent_ == (parent != nullptr) && Same(key_, key) &&
           Same(parentRotation_, ParentRotation(parent)) && Same(stored_, t.localRotation());
  }
  void Wrote(const engine::Transform& t, const Key& key) {
    written_ = true;
    underParent_ = t.parent() != nullptr;
    key_ = key;
    parentRotation_ = ParentRotation(t.parent());
    stored_ = t.localRotation();
  }

 private:
  template <class V>
  static bool Same(const V& a, const V& b) {
    return std::memcmp(&a, &b, sizeof(V)) == 0;
  }
  static engine::Quaternion ParentRotation(const engine::Transform* parent) {
    return parent ? parent->rotation() : engine::Quaternion(1, 0, 0, 0);
  }

  bool written_ = false;
  bool underParent_ = false;
  Key key_{};
  engine::Quaternion parentRotation_{1, 0, 0, 0}, stored_{1, 0, 0, 0};
};
