/*
 * Finds game objects by name or path, switches them on and off, and attaches components to them.
 * Tree walks and life-cycle delivery are left to the current engine, which is called once the
 * object's own fields are up to date. A new Transform takes a separate route: it replaces the
 * existing one in place and inherits its pose and links.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Engine::Get().CreateGameObject(std::move(name), parent);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Find(std::string_view path) {
  bool rooted = !path.empty() && path.front() == '/';
  if (rooted) path.remove_prefix(1);
  size_t slash = path.find('/');
  GameObject* found = nullptr;
  if (slash == std::string_view::npos) {
    // The walk can't be stopped early, so the !found test is what keeps the first match in engine
    // order.
    Engine::Get().ForEachObject([&](GameObject* go) {
      if (!found && go->activeInHierarchy_ && !go->destroyRequested() && go->name_ == path &&
          (!rooted || !go->transform_->parent()))
        found = go;
    });
    return found;
  }
  std::string_view head = path.substr(0, slash), rest = path.substr(slash + 1);
  Engine::Get().ForEachObject([&](GameObject* go) {
    // With a slash inside the path, the first name must be a root: "A/B" and "/A/B" search alike.
    // If one root A has no usable B, the next root named A is tried.
    if (found || go->transform_->parent() || go->name_ != head) return;
    Transform* t = go->transform_->Find(rest);
    if (t && t->gameObject()->activeInHierarchy_ && !t->gameObject()->destroyRequested())
      found = t->gameObject();
  });
  return found;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Engine::Get().OnActiveChanged(this);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("Layer {} is out of range 0..31 on {}", layer, name_);
    return;
  }
  layer_ = layer;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
  if (!c) return nullptr;
  // Ownership moves to a typed pointer; without the release two owners would delete the same
  // object.
  if (auto* t = dynamic_cast<Transform*>(c.get())) {
    c.release();
    ReplaceTransform(std::unique_ptr<Transform>(t));
    return transform_;
  }
  Component* raw = c.get();
  raw->gameObject_ = this;
  // A pointer to the flag, not a copy, so the component sees later changes of activity.
  raw->ownerActive_ = &activeInHierarchy_;
  components_.push_back(std::move(c));
  ComponentsChanged();
  Engine::Get().OnComponentAdded(raw);
  return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
  Transform* old = transform_;
  t->gameObject_ = this;
  t->ownerActive_ = &activeInHierarchy_;
  t->parent_ = old->parent_;
  t->children_ = old->children_;
  t->localPosition_ = old->localPosition_;
  t->localRotation_ = old->localRotation_;
  t->localScale_ = old->localScale_;
  t->seq_ = old->seq_;
  t->awoken_ = old->awoken_;
  t->enabledDelivered_ = old->enabledDelivered_;
  t->dirty_ = true;
  // The count includes the transform itself: 3 with a notifying old one becomes 2 if the new one
  // doesn't notify, and the ancestors get the same -1.
  t->notifiersBelow_ = old->notifiersBelow_ - old->notifies_ + t->notifies_;
  if (old->parent_) old->parent_->CountNotifiers(int{t->notifies_} - int{old->notifies_});
  for (Transform* child : t->children_) child->parent_ = t.get();
  // Swapping in place keeps the sibling order.
  if (t->parent_) std::replace(t->parent_->children_.begin(), t->parent_->children_.end(), old, t.get());
  transform_ = t.get();
  old->MarkDead();
  // This frees the old transform, so all links must have been moved off it by now.
  components_[0] = std::move(t);
  ComponentsChanged();
  transform_->MarkDirty();
}

void Destroy(Object* object, float delay) {
  if (Engine* e = Engine::TryGet()) e->Destroy(object, delay);
}

void DontDestroyOnLoad(GameObject* object) { Engine::Get().DontDestroyOnLoad(object); }

}  // namespace engine
