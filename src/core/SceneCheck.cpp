/*
 * Runs each facility's rule against one shared SceneCheck and returns the collected problem texts.
 * The rules call the helper methods, which test one condition each and report a breach through
 * Fail. Fail prefixes the current facility and the node's path, so a failed test does not stop the
 * rules that follow.
 */
#include "core/SceneCheck.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

std::vector<std::string> SceneCheck::Run(const std::vector<Rule>& rules) {
  SceneCheck check;
  for (const Rule& rule : rules) {
    // Must be set before the rule runs, because Fail and Present read it for their messages.
    check.facility = rule.facility;
    if (rule.check) rule.check(check);
  }
  return check.problems;
}

std::string SceneCheck::PathOf(const engine::Transform* t) {
  std::string path;
  // Climbs from the node to the root, putting each parent in front: "c", then "b/c", then "a/b/c".
  // A null node gives an empty path.
  for (; t; t = t->parent()) path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
  return path;
}

void SceneCheck::Fail(const engine::Transform* where, const std::string& what) {
  problems.push_back(facility + ": " + (where ? PathOf(where) : std::string("(scene)")) + ": " + what);
}

bool SceneCheck::Present(const engine::Component* c) {
  if (!c) Fail(nullptr, "no " + facility + " in the scene");
  return c != nullptr;
}

bool SceneCheck::Bound(const engine::Transform* owner, std::string_view field, const engine::Transform* node) {
  if (!node) Fail(owner, std::string(field) + " is not set");
  return node != nullptr;
}

engine::Transform* SceneCheck::Child(const engine::Transform* root, std::string_view path) {
  engine::Transform* t = root ? root->Find(path) : nullptr;
  // A null root returns null without a report, so chained lookups name only the first missing
  // node.
  if (!t && root) Fail(root, "has no child \"" + std::string(path) + "\"");
  return t;
}

bool SceneCheck::Children(const engine::Transform* node, int min, int max) {
  if (!node) return false;
  const int n = node->childCount();
  // A negative max means no upper limit. With min 2 and max 4, one child fails with "has 1
  // children, needs 2 to 4".
  if (n >= min && (max < 0 || n <= max)) return true;
  Fail(node, "has " + std::to_string(n) + " children, needs " +
                 (max < 0 ? "at least " + std::to_string(min)
                  : min == max ? std::to_string(min)
                               : std::to_string(min) + " to " + std::to_string(max)));
  return false;
}

bool SceneCheck::Names(const engine::Transform* node, const std::vector<std::string>& names) {
  if (!node) return false;
  for (size_t i = 0; i < names.size(); ++i) {
    const engine::Transform* c = node->GetChild(static_cast<int>(i));
    // Only the listed positions are compared, so extra children after them are accepted. The first
    // mismatch ends the check, as one inserted child would shift every later name too.
    if (c && c->gameObject()->name() == names[i]) continue;
    Fail(node, "child " + std::to_string(i) + " must be \"" + names[i] + "\", is " +
                   (c ? "\"" + c->gameObject()->name() + "\"" : std::string("missing")));
    return false;
  }
  return true;
}

bool SceneCheck::Count(const engine::Transform* owner, std::string_view field, size_t have, size_t min) {
  if (have >= min) return true;
  Fail(owner, std::string(field) + " has " + std::to_string(have) + " entries, needs at least " + std::to_string(min));
  return false;
}
