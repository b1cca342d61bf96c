#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Position, rotation and scale in a hierarchy with ordered children.
class Transform : public Component {
 public:
  Transform() = default;
  std::string typeName() const override { return "Transform"; }

  Transform* parent() const { return parent_; }
  // keepWorld keeps the world pose; otherwise the local values stay as they are.
  void SetParent(Transform* newParent, bool keepWorld = true);
  Transform* root() const;
  bool IsChildOf(const Transform* other) const;  // true for itself too

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;  // nullptr out of range
  const std::vector<Transform*>& children() const { return children_; }
  // A direct child by name, or a path of names "a/b/c" below this transform.
  Transform* Find(std::string_view path) const;
  // Any descendant (depth first) with this name.
  Transform* FindDeep(std::string_view name) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();

  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p);
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s);
  Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Euler(e)); }

  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return EulerAngles(rotation()); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Euler(e)); }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
  // Kept with the world matrix instead of walked up the parents on every call.
  const Vector3& lossyScale() const {
    localToWorldMatrix();
    return lossy_;
  }

  Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
  Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
  Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
  void SetForward(const Vector3& f) { SetRotation(LookRotation(f)); }
  void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0, 1, 0));
  void Translate(const Vector3& delta, bool worldSpace = false);
  void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);

  const Matrix4x4& localToWorldMatrix() const {
    if (dirty_) ComputeWorld();
    return world_;
  }
  // Tells one computation of localToWorldMatrix() from every other, of any transform: an equal
  // stamp after the call means the very same matrix. Zero before the first.
  uint64_t worldStamp() const { return worldStamp_; }
  // The inverse of localToWorldMatrix(), kept until the world matrix is computed again.
  const Matrix4x4& worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(rotation()) * d;
  }
  Vector3 TransformVector(const Vector3& v) const;

 protected:
  // A type that overrides OnTransformChanged says so here: a move skips the subtrees below it
  // that are already dirty and hold no such type.
  explicit Transform(bool notifiesChanges) : notifies_(notifiesChanges), notifiersBelow_(notifiesChanges) {}
  // Called after this transform's world pose may have changed (self or an ancestor moved).
  virtual void OnTransformChanged() {}
  // Called after the children list changed (added, removed or reordered).
  virtual void OnChildrenChanged() {}

 private:
  friend class GameObject;
  friend class Engine;
  void MarkDirty();
  void ComputeWorld() const;
  void RemoveChild(Transform* c);
  // Adds `n` notifying transforms to this one's subtree count and its ancestors'.
  void CountNotifiers(int n);

  // What a move asks of each child and a clean read asks of each transform sit together, next
  // to the links: a move of a big subtree touches a line or two per child, not four.
  Transform* parent_ = nullptr;
  // A transform with either cache dirty has that cache dirty in all its descendants too.
  mutable bool dirty_ = true;
  mutable bool rotationDirty_ = true;
  // Set by a move once every child is dirty in both caches, cleared when this one is read or
  // gains a child: a further move needs to look at the children only for notifying ones.
  mutable bool childrenDirty_ = false;
  bool notifies_ = false;
  int notifiersBelow_ = 0;  // notifying transforms in this subtree, itself included
  mutable uint64_t worldStamp_ = 0;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  mutable Matrix4x4 world_{1.0f};
  mutable Quaternion worldRotation_{};
  mutable Vector3 lossy_{1, 1, 1};  // computed with world_
  // What world_'s first three columns were composed from: while these stay, a move changes only
  // its translation (zero parent stamp: composed as a root).
  mutable Quaternion composedRotation_{};
  mutable Vector3 composedScale_{0, 0, 0};
  mutable uint64_t composedParentStamp_ = 0;
  mutable bool composedValid_ = false;
  mutable uint64_t inverseStamp_ = 0;
  mutable Matrix4x4 inverse_{1.0f};  // of world_, valid while inverseStamp_ == worldStamp_
};

}  // namespace engine
