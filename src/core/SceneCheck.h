#pragma once
// The load-time check of a world scene: each facility names the nodes, child orders, child
// counts and seat counts it binds to as one rule, and the check reports every node that breaks
// one by its path in the scene. The rules live with the hub; this is only the checking.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class Transform;
}  // namespace engine

class SceneCheck {
 public:
  // One facility's rule: it looks its parts up and reports through the check.
  struct Rule {
    std::string facility;
    std::function<void(SceneCheck&)> check;
  };

  // Runs every rule over the loaded scene; the problems, each naming its node.
  static std::vector<std::string> Run(const std::vector<Rule>& rules);

  std::vector<std::string> problems;
  std::string facility;  // the rule being run

  // "a/b/c" from the scene root.
  static std::string PathOf(const engine::Transform* t);
  // Reports `what` at `where` (a node, or the facility when null).
  void Fail(const engine::Transform* where, const std::string& what);
  // The facility's component is in the scene; false (reported) when not.
  bool Present(const engine::Component* c);
  // `node` is set: false (reported as `field` of `owner`) when not.
  bool Bound(const engine::Transform* owner, std::string_view field, const engine::Transform* node);
  // A child of `root` at `path`; reported when missing.
  engine::Transform* Child(const engine::Transform* root, std::string_view path);
  // At least `min` (and, when `max` >= 0, at most `max`) children.
  bool Children(const engine::Transform* node, int min, int max = -1);
  // Exactly these child names, in this order, first of all.
  bool Names(const engine::Transform* node, const std::vector<std::string>& names);
  // At least `min` entries in the list named `field` of `owner`.
  bool Count(const engine::Transform* owner, std::string_view field, size_t have, size_t min);
};
