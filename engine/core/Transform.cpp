/*
 * Maintains a tree of transforms whose world poses are computed lazily. Setters write local values
 * and call MarkDirty, which flags this transform and, where needed, its descendants; getters
 * recompute on demand, asking the parent first. The world matrix and the world rotation are cached
 * apart, each with its own dirty flag. SetParent changes links, root lists, scene pointers,
 * notifier counts and active state together, because lookups and dirty marking rely on them
 * agreeing.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

// Edits only the list: the child's parent_ and the notifier counts are left to the caller.
void Transform::RemoveChild(Transform* c) {
  children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
  OnChildrenChanged();
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
  if (newParent == parent_) return;
  // IsChildOf counts the transform itself, so this also stops one becoming its own parent, which
  // would make the upward walks endless.
  if (newParent && newParent->IsChildOf(this)) {
    Log::Error("Can't parent {} under its own descendant", gameObject()->name());
    return;
  }
  GameObject* go = gameObject();
  Vector3 wp;
  Quaternion wr;
  Vector3 ws;
  // The pose must be read while the old link stands, as these getters compute through parent_.
  if (keepWorld) {
    wp = position();
    wr = rotation();
    ws = lossyScale();
  }
  if (parent_) {
    // The count covers this whole subtree: it leaves the old ancestors here and joins the new ones
    // below.
    parent_->CountNotifiers(-notifiersBelow_);
    parent_->RemoveChild(this);
  } else if (go->scene_) {
    auto& roots = go->scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
  }
  parent_ = newParent;
  Scene* scene = go->scene_;
  if (newParent) {
    newParent->CountNotifiers(notifiersBelow_);
    // Until its own mark below, this one may be clean under a dirty parent.
    newParent->childrenDirty_ = false;
    newParent->children_.push_back(this);
    scene = newParent->gameObject()->scene_;
    newParent->OnChildrenChanged();
  } else {
    // A root has to be in some scene's list, so an object without a scene joins the active one.
    if (!scene) scene = Engine::Get().activeScene();
    scene->roots_.push_back(go);
  }
  // Each descendant carries its own scene_ pointer, so a change of scene rewrites the whole
  // subtree.
  if (scene != go->scene_) {
    std::vector<Transform*> stack{this};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      t->gameObject()->scene_ = scene;
      for (Transform* c : t->children_) stack.push_back(c);
    }
  }
  if (keepWorld) {
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1, 1, 1);
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    // World scale 6 under a parent scale of 2 gives 3; a zero parent axis gives 0 instead of
    // dividing by it.
    localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * wr) : wr;
    dirty_ = true;
    localPosition_ = parent_ ? parent_->InverseTransformPoint(wp) : wp;
  }
  MarkDirty();
  // Moving an active object under an inactive parent changes its effective state without touching
  // activeSelf; the engine is told only when that result differs.
  bool parentActive = parent_ ? parent_->gameObject()->activeInHierarchy() : true;
  if ((parentActive && go->activeSelf()) != go->activeInHierarchy())
    Engine::Get().OnActiveChanged(go);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Takes the first child that matches each name and never backs up: with two children named "a",
// "a/b" searches only the first. Empty parts are skipped, so "/a//b" equals "a/b", and a path
// without names gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return cur == this ? nullptr : const_cast<Transform*>(cur);
}

Transform* Transform::FindDeep(std::string_view name) const {
  // A child's whole subtree is searched before its next sibling, so a deep match can win over a
  // shallower one further on.
  for (Transform* c : children_) {
    if (c->gameObject()->name() == name) return c;
    if (Transform* t = c->FindDeep(name)) return t;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    const Scene* s = gameObject()->scene();
    if (!s) return 0;
    auto& roots = s->GetRootGameObjects();
    auto it = std::find(roots.begin(), roots.end(), gameObject());
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
  }
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

namespace {
template <class T>
void MoveTo(std::vector<T>& v, T item, int index) {
  auto it = std::find(v.begin(), v.end(), item);
  if (it == v.end()) return;
  v.erase(it);
  // The index counts positions after the removal: in [A, B, C], moving A to 1 gives [B, A, C], and
  // moving it to 9 clamps to 2, giving [B, C, A].
  size_t i = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(v.size())));
  v.insert(v.begin() + static_cast<std::ptrdiff_t>(i), item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    MoveTo(parent_->children_, this, index);
    parent_->OnChildrenChanged();
  } else if (Scene* s = gameObject()->scene_) {
    MoveTo(s->roots_, gameObject(), index);
  }
}

// Relies on the clamp in MoveTo to turn the huge index into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::DetachChildren() {
  // SetParent erases from children_, so the loop has to run over a copy.
  auto copy = children_;
  for (Transform* c : copy) c->SetParent(nullptr, true);
}

// Both flags are set before the hook runs, so a hook that reads the pose gets the new one. Such a
// read cleans this transform again, which is why childrenDirty_ is derived from the flags at the
// end instead of simply set.
void Transform::MarkDirty() {
  dirty_ = true;
  rotationDirty_ = true;
  // Only a type that said it overrides the call takes it: the others skip a virtual call.
  if (notifies_) OnTransformChanged();
  // Moved again before anything read it: every child is dirty already.
  if (childrenDirty_ && notifiersBelow_ == int{notifies_}) return;
  // A dirty child's subtree is dirty already; only a notifying transform in it needs the call.
  for (Transform* c : children_)
    if (!c->dirty_ || !c->rotationDirty_ || c->notifiersBelow_ > 0) c->MarkDirty();
  // A read of a child reads this one first: while this one stays dirty, so do they.
  childrenDirty_ = dirty_ && rotationDirty_;
}

void Transform::CountNotifiers(int n) {
  if (n == 0) return;
  for (Transform* t = this; t; t = t->parent_) t->notifiersBelow_ += n;
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  MarkDirty();
}

namespace {
// Translation x rotation x scale, and a parent's matrix times a child's, for matrices whose last
// row is (0, 0, 0, 1): the products of full 4x4 matrices without their terms that are zero.
Matrix4x4 ComposeTRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
  const glm::mat3 rot = glm::mat3_cast(r);
  Matrix4x4 m(1.0f);
  // Scaling the columns applies scale before rotation: with no rotation, an x scale of 2 makes the
  // first column (2, 0, 0, 0).
  for (int c = 0; c < 3; ++c) m[c] = glm::vec4(rot[c] * s[c], 0.0f);
  m[3] = glm::vec4(t, 1.0f);
  return m;
}

Matrix4x4 ComposeAffine(const Matrix4x4& p, const Matrix4x4& l) {
  Matrix4x4 m;
  for (int c = 0; c < 3; ++c) {
    m[c] = p[0] * l[c][0] + p[1] * l[c][1] + p[2] * l[c][2];
    m[c][3] = 0.0f;
  }
  m[3] = p[0] * l[3][0] + p[1] * l[3][1] + p[2] * l[3][2] + p[3];
  m[3][3] = 1.0f;
  return m;
}
}  // namespace

void Transform::ComputeWorld() const {
  // Must come before the stamp is read: this call may recompute the parent and give it a new
  // stamp.
  const Matrix4x4* parentWorld = parent_ ? &parent_->localToWorldMatrix() : nullptr;
  const uint64_t parentStamp = parent_ ? parent_->worldStamp_ : 0;
  // Any recomputation of the parent changes its stamp and forces the full path. Comparing bytes
  // errs towards recomposing: 0.0 and -0.0 count as different.
  if (composedValid_ && parentStamp == composedParentStamp_ &&
      std::memcmp(&localRotation_, &composedRotation_, sizeof localRotation_) == 0 &&
      std::memcmp(&localScale_, &composedScale_, sizeof localScale_) == 0) {
    // Only moved: the same translation column the full products below give, to the bit; the
    // rest of the matrix and the lossy scale stand.
    const Vector3& t = localPosition_;
    if (parentWorld) {
      const Matrix4x4& p = *parentWorld;
      world_[3] = p[0] * t.x + p[1] * t.y + p[2] * t.z + p[3];
      world_[3][3] = 1.0f;
    } else {
      world_[3] = glm::vec4(t, 1.0f);
    }
  } else {
    const Matrix4x4 local = ComposeTRS(localPosition_, localRotation_, localScale_);
    world_ = parentWorld ? ComposeAffine(*parentWorld, local) : local;
    // The parent's lossy_ can be read directly, as fetching its matrix above has refreshed it.
    lossy_ = parent_ ? parent_->lossy_ * localScale_ : localScale_;
    composedRotation_ = localRotation_;
    composedScale_ = localScale_;
    composedParentStamp_ = parentStamp;
    composedValid_ = true;
  }
  dirty_ = false;
  // With this transform clean again, the next move must visit the children.
  childrenDirty_ = false;
  static uint64_t stamps = 0;
  // One counter serves all transforms and starts at 1, so no parent's stamp can equal the 0 used
  // for roots.
  worldStamp_ = ++stamps;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
  // Fetched before the comparison, since a dirty matrix gets a new stamp here.
  const Matrix4x4& world = localToWorldMatrix();
  if (inverseStamp_ != worldStamp_) {
    inverse_ = glm::inverse(world);
    inverseStamp_ = worldStamp_;
  }
  return inverse_;
}

// A root's world translation is its local position as written: no matrix is composed for it.
Vector3 Transform::position() const { return parent_ ? Vector3(localToWorldMatrix()[3]) : localPosition_; }

void Transform::SetPosition(const Vector3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  MarkDirty();
}

Quaternion Transform::rotation() const {
  if (rotationDirty_) {
    worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    rotationDirty_ = false;
    // Even with the matrix still dirty, children may now cache a clean rotation, so the next move
    // cannot skip them.
    childrenDirty_ = false;
  }
  return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
  // Solves parent * local = q: under a parent turned 90 degrees about y, a target of 120 about y
  // leaves 30 locally.
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
  MarkDirty();
}

// Either order gives the same pose, since SetPosition depends only on the parent; a notifying type
// is called for both steps.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetRotation(q);
  SetPosition(p);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  Vector3 d = worldPoint - position();
  // Points this close give no usable direction, so the rotation stays.
  if (glm::length(d) < 1e-6f) return;
  SetRotation(LookRotation(d, worldUp));
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
  // A local delta is rotated but not scaled: a length of 1 moves one world unit even at scale 2.
  SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const Vector3& e, bool worldSpace) {
  Quaternion q = Euler(e);
  // Multiplying on the left turns about world axes, on the right about the transform's own.
  if (worldSpace)
    SetRotation(q * rotation());
  else
    SetLocalRotation(localRotation_ * q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::TransformVector(const Vector3& v) const {
  // The zero w drops the translation, while rotation and scale still apply, unlike
  // TransformDirection, which only rotates.
  return Vector3(localToWorldMatrix() * Vector4(v, 0.0f));
}

}  // namespace engine
