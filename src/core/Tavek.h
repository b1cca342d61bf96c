#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {
class Text;
class Transform;
}
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace engine {
class Transform;
}

// Static scene helpers: sibling order, depth-first walks, Bezier curves, shuffles and
// dictionary lookups that report the missing key.
class Tavek {
 public:
  // Moves the transform to sibling position min(index, siblings - 1): too large means last.
  static void SetGameObjectChildOrder(engine::Transform* transform, int index);
  // Degrees of the direction from p1 to p2.
  static float PointToAngle(const engine::Vector2& p1, const engine::Vector2& p2);
  static engine::Vector3 GetNormal(const engine::Vector3& a, const engine::Vector3& b);
  // Appends the descendants of root depth first, each child before its own children, after root
  // itself when containSelf. Stops descending once the list holds more than 1000 entries.
  static void GetAllChild(std::vector<engine::Transform*>& list, engine::Transform* root,
                          bool containSelf);
  static engine::Vector3 Bezier(const engine::Vector3& p0, const engine::Vector3& p1,
                                const engine::Vector3& p2, float t);
  static engine::Vector3 Bezier(const engine::Vector3& p0, const engine::Vector3& p1,
                                const engine::Vector3& p2, const engine::Vector3& p3, float t);
  // Bernstein form over any number of control points; none gives the zero vector.
  static engine::Vector3 Bezier(const std::vector<engine::Vector3>& points, float t);
  // Names from the top of the tree down to the transform, joined by the splitter.
  static std::string GetRoute(const engine::Transform* transform, std::string_view splitter);

  // Every index draws a partner over the whole array (not Fisher-Yates): sequences depend on it.
  template <class T>
  static void ShuffleCards(std::vector<T>& cards) {
    const int n = static_cast<int>(cards.size());
    for (int i = 0; i < n; ++i) {
      int j = engine::Random::Global().Range(0, n);
      if (i != j) std::swap(cards[static_cast<size_t>(i)], cards[static_cast<size_t>(j)]);
    }
  }

  // The lookup of a configuration map; a miss names the table's record type and the key.
  template <class Map>
  static bool CheckDictionary(const Map& dictionary, const typename Map::key_type& key,
                              typename Map::mapped_type& value) {
    auto it = dictionary.find(key);
    if (it == dictionary.end()) {
      engine::Log::Error("配置表{}中找不到键值：{}",
                         GetTypeName(typeid(typename Map::mapped_type)), key);
      return false;
    }
    value = it->second;
    return true;
  }

  // The bare class name of a type (no namespaces), as logs and scene object names use it; the
  // same as engine::Component::typeName() for a component.
  static std::string GetTypeName(const std::type_info& type);
  // Width in pixels of `message` as `label` would draw it (its font, size and style).
  static int CalculateLengthOfText(std::string_view message, const engine::Text* label);
  // In front of the main camera and strictly inside its viewport.
  static bool IsInViewport(const engine::Transform* target);
};
