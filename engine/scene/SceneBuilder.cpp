/*
 * Turns parsed node descriptions into live objects, parents before children. References are queued
 * in a Scope for the document they were written in and resolved once that document's tree is
 * complete. A nested prefab is built and resolved in its own Scope before the outer document
 * changes it. Broken data throws SceneError, and firstBuilt lets the caller clean up what exists
 * by then.
 */
#include "engine/scene/SceneBuilder.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneError.h"

namespace engine {

namespace {
// A child by name, or by position with "#n".
Transform* Child(const Transform* t, std::string_view step) {
  // The whole rest must parse as a number: "#2" is a position, while "#2x" and a lone "#" are
  // looked up as names. Among children of the same name the first wins.
  if (step.size() > 1 && step.front() == '#') {
    int n = -1;
    auto [end, ec] = std::from_chars(step.data() + 1, step.data() + step.size(), n);
    if (ec == std::errc() && end == step.data() + step.size()) return t->GetChild(n);
  }
  for (Transform* c : t->children())
    if (c->gameObject()->name() == step) return c;
  return nullptr;
}

// Empty steps are skipped, so "/A//B/" visits A and B. The walk stops when `fn` returns false.
template <class Fn>
void ForEachStep(std::string_view path, Fn&& fn) {
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (!step.empty() && !fn(step)) return;
  }
}

// The object at `path` below `root` ("." is the root itself).
GameObject* FindBelow(GameObject* root, std::string_view path) {
  if (path == ".") return root;
  Transform* cur = root->transform();
  // Tells a path without steps, such as "/", from one that was followed; it gives null and not the
  // root.
  bool any = false;
  ForEachStep(path, [&](std::string_view step) {
    any = true;
    cur = Child(cur, step);
    return cur != nullptr;
  });
  return any && cur ? cur->gameObject() : nullptr;
}

// The object at `path` from the roots of a scene: the first step names a root.
GameObject* FindInScene(const Scene& s, std::string_view path) {
  GameObject* cur = nullptr;
  bool first = true;
  ForEachStep(path, [&](std::string_view step) {
    if (first) {
      first = false;
      const auto& roots = s.GetRootGameObjects();
      // Positions count from 0 and one past the end gives null, with no second try by name. Below
      // the first step `cur` can't be null, as a failed step ends the walk.
      if (step.size() > 1 && step.front() == '#') {
        size_t n = 0;
        auto [end, ec] = std::from_chars(step.data() + 1, step.data() + step.size(), n);
        if (ec == std::errc() && end == step.data() + step.size()) {
          cur = n < roots.size() ? roots[n] : nullptr;
          return cur != nullptr;
        }
      }
      for (GameObject* r : roots)
        if (r->name() == step) {
          cur = r;
          break;
        }
      return cur != nullptr;
    }
    Transform* t = Child(cur->transform(), step);
    cur = t ? t->gameObject() : nullptr;
    return cur != nullptr;
  });
  return cur;
}
}  // namespace

// The references written in one document (a scene, or one prefab instance), resolved when that
// document's tree is complete.
class SceneBuilder::Scope final : public RefBinder {
 public:
  explicit Scope(const std::string& file) : source(file) {}
  // `owner` and `field` record which component field was being read when the reference was queued,
  // so that Forget can find it.
  struct Pending {
    std::string path;
    std::string pointer;
    std::string wanted;
    std::function<bool(GameObject*)> assign;
    const Component* owner;
    size_t field;
    bool dead = false;
  };
  void Defer(std::string path, const std::string& pointer, std::string wanted,
             std::function<bool(GameObject*)> assign) override {
    pending.push_back({std::move(path), pointer, std::move(wanted), std::move(assign), owner, field});
  }
  void Warn(const std::string& pointer, const std::string& what) override {
    Log::Warn("{}: {} at {}", source, what, pointer.empty() ? "/" : pointer);
  }
  // A field read again (an override) drops the references its earlier value asked for.
  void Forget(const Component* c, size_t f) {
    for (auto& p : pending)
      if (p.owner == c && p.field == f) p.dead = true;
  }

  // A reference, so the document or prefab that owns the string must outlive the scope.
  const std::string& source;
  GameObject* root = nullptr;  // a prefab instance; null for a scene
  const Scene* scene = nullptr;
  std::vector<Pending> pending;
  const Component* owner = nullptr;
  size_t field = 0;
};

GameObject* SceneBuilder::Create(const std::string& name, Transform* parent) {
  GameObject* go = engine_.CreateGameObject(name, parent);
  // The first object created is the top of a prefab's tree, and so the one to destroy if the build
  // fails.
  if (!first_) first_ = go;
  return go;
}

void SceneBuilder::BuildScene(const SceneDocument& doc) {
  Scope scope(doc.source());
  // Paths are looked up in the active scene, so the scene being filled must already be active.
  scope.scene = engine_.activeScene();
  for (const NodeDesc& root : doc.roots()) BuildNode(root, nullptr, scope);
  // Runs after the last root, so a reference may lead to an object further down the file or under
  // another root.
  Resolve(scope);
}

GameObject* SceneBuilder::BuildPrefab(const Prefab& p, Transform* parent) {
  Scope scope(p.source());
  GameObject* go = BuildNode(p.root(), parent, scope);
  // Must be set before Resolve, which would otherwise turn to `scene`, null in a prefab's scope.
  scope.root = go;
  Resolve(scope);
  return go;
}

// Values that are not given leave the object as it is, which lets the same function serve new
// nodes, overrides and instances.
void SceneBuilder::ApplyValues(GameObject* go, const NodeDesc& d) {
  if (d.name) go->SetName(*d.name);
  if (d.layer) go->SetLayer(*d.layer);
  if (d.tag) go->SetTag(*d.tag);
  Transform* t = go->transform();
  if (d.position) t->SetLocalPosition(*d.position);
  if (d.rotation) t->SetLocalEulerAngles(*d.rotation);
  if (d.scale) t->SetLocalScale(*d.scale);
  if (d.active) go->SetActive(*d.active);
}

GameObject* SceneBuilder::BuildNode(const NodeDesc& d, Transform* parent, Scope& scope) {
  if (d.prefab) return BuildInstance(d, parent, scope);
  GameObject* go = Create(d.name ? *d.name : "GameObject", parent);
  // Inactive before its components arrive, so that none of them wakes up.
  if (d.active && !*d.active) go->SetActive(false);
  ApplyValues(go, d);
  for (const ComponentDesc& c : d.components) AddComponent(go, c, scope);
  // The transform is asked for after the components are in, because one of them may have replaced
  // it.
  for (const NodeDesc& child : d.children) BuildNode(child, go->transform(), scope);
  return go;
}

// Layers one instance: the prefab's own tree, then overrides, then this node's values. If the
// prefab is named "Coin", an override on "." says "Gold" and the node says "Coin3", the object
// ends as "Coin3". Overrides, added components and children use `outer`, since their paths are
// written relative to the outer document.
GameObject* SceneBuilder::BuildInstance(const NodeDesc& d, Transform* parent, Scope& outer) {
  const Prefab& p = *d.prefab;
  Scope inner(p.source());
  GameObject* go = BuildNode(p.root(), parent, inner);
  inner.root = go;
  Resolve(inner);
  // Find every target before changing any: a rename must not move the next target.
  std::vector<GameObject*> targets;
  targets.reserve(d.overrides.size());
  for (const OverrideDesc& o : d.overrides) {
    GameObject* t = FindBelow(go, o.path);
    if (!t) throw SceneError(*d.source, o.pointer + "/path", "no object '" + o.path + "' in prefab '" + p.path() + "'");
    targets.push_back(t);
  }
  for (size_t i = 0; i < targets.size(); ++i) {
    const NodeDesc& patch = *d.overrides[i].patch;
    ApplyValues(targets[i], patch);
    for (const ComponentDesc& c : patch.components) OverrideComponent(targets[i], c, outer);
  }
  ApplyValues(go, d);
  for (const ComponentDesc& c : d.components) AddComponent(go, c, outer);
  for (const NodeDesc& child : d.children) BuildNode(child, go->transform(), outer);
  return go;
}

void SceneBuilder::AddComponent(GameObject* go, const ComponentDesc& cd, Scope& scope) {
  const ComponentRegistry::Type& type = *cd.type;
  Component* c = nullptr;
  // If the object's transform already is of this kind, the fields go onto it; another transform
  // kind is added and takes its place.
  if (type.isTransform && type.is(*go->transform()))
    c = go->transform();  // "Transform" fields on the object's own transform
  else
    c = go->AddComponent(type.create());
  ReadInto(*c, cd, scope, false);
}

void SceneBuilder::OverrideComponent(GameObject* go, const ComponentDesc& cd, Scope& scope) {
  const ComponentRegistry::Type& type = *cd.type;
  int seen = 0;
  for (const auto& c : go->components()) {
    if (c->destroyRequested() || !type.is(*c)) continue;
    // Counts live components of the type, derived ones included, from 0. With Image, Text, Image
    // and index 1, the first Image makes `seen` 1, Text is skipped and the second Image is taken.
    if (seen++ == cd.index) {
      ReadInto(*c, cd, scope, true);
      return;
    }
  }
  throw SceneError(scope.source, cd.pointer + "/type",
                   "'" + go->name() + "' has no " + type.name + " number " + std::to_string(cd.index));
}

void SceneBuilder::ReadInto(Component& c, const ComponentDesc& cd, Scope& scope, bool replacing) {
  const ComponentRegistry::Type& type = *cd.type;
  if (cd.fields) {
    JsonReader r;
    r.strict = true;
    r.binder = &scope;
    r.pointer = cd.pointer + "/fields";
    scope.owner = &c;
    // Runs before a field is read, so references queued by that read carry the right field number.
    // When two overrides in one document set the same field, the earlier reference is dropped, as
    // its assign may point into a value that the second read replaced.
    ComponentRegistry::OnField onField = [&](size_t i) {
      scope.field = i;
      if (replacing) scope.Forget(&c, i);
    };
    try {
      type.read(c, *cd.fields, r, onField);
    } catch (const RecordError& e) {
      // The record error knows the JSON pointer but not the file, which is added here.
      throw SceneError(scope.source, e.pointer(), e.what());
    }
    scope.owner = nullptr;
  }
  // Set after the fields. The cast is unchecked, so `enabled` may be given only for Behaviour
  // types.
  if (cd.enabled) static_cast<Behaviour&>(c).SetEnabled(*cd.enabled);
}

void SceneBuilder::Resolve(Scope& scope) {
  // `assign` must not queue further references in this scope, because growing `pending` would
  // invalidate the loop.
  for (Scope::Pending& p : scope.pending) {
    if (p.dead) continue;
    GameObject* go = scope.root ? FindBelow(scope.root, p.path) : FindInScene(*scope.scene, p.path);
    if (!go) throw SceneError(scope.source, p.pointer, "no object at path '" + p.path + "'");
    // A false result means the object exists but lacks the wanted component, and that ends the
    // build just as a missing object does.
    if (!p.assign(go)) throw SceneError(scope.source, p.pointer, "'" + p.path + "' has no " + p.wanted);
  }
  scope.pending.clear();
}

}  // namespace engine
