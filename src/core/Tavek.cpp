/*
 * Stateless helpers for the scene tree, curves, type names and the camera view. Each call works
 * only on its arguments, apart from IsInViewport, which also reads the main camera.
 */
#include "core/Tavek.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Text.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
constexpr size_t kMaxWalk = 1000;
}

// Top-level objects have no parent to count, so their siblings are the scene's roots. With three
// siblings, index 10 becomes 2; a negative index is passed on unchanged.
void Tavek::SetGameObjectChildOrder(engine::Transform* transform, int index) {
  if (!engine::Alive(transform)) return;
  int siblings = 1;
  if (engine::Transform* parent = transform->parent())
    siblings = parent->childCount();
  else if (engine::Scene* scene = transform->gameObject()->scene())
    siblings = static_cast<int>(scene->rootCount());
  transform->SetSiblingIndex(std::min(index, siblings - 1));
}

float Tavek::PointToAngle(const engine::Vector2& p1, const engine::Vector2& p2) {
  // The result lies between -180 and 180, counter-clockwise from the x axis: from (0,0) to (0,1)
  // gives 90.
  return std::atan2(p2.y - p1.y, p2.x - p1.x) * engine::Mathf::Rad2Deg;
}

engine::Vector3 Tavek::GetNormal(const engine::Vector3& a, const engine::Vector3& b) {
  // The cross product is not normalised: its length grows with a and b, parallel vectors give
  // zero, and swapping the arguments flips its direction.
  return glm::cross(a, b);
}

void Tavek::GetAllChild(std::vector<engine::Transform*>& list, engine::Transform* root,
                        bool containSelf) {
  // The limit is tested once per call and counts entries the caller already had in the list. A
  // node with 1500 direct children still adds them all, but descent stops once the list is past
  // 1000.
  if (!root || list.size() > kMaxWalk) return;
  if (containSelf) list.push_back(root);
  for (engine::Transform* child : root->children()) {
    list.push_back(child);
    // The child was pushed just above, so passing true here would list it twice.
    GetAllChild(list, child, false);
  }
}

engine::Vector3 Tavek::Bezier(const engine::Vector3& p0, const engine::Vector3& p1,
                              const engine::Vector3& p2, float t) {
  t = engine::Mathf::Clamp01(t);
  float u = 1 - t;
  // The weights sum to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
  return u * u * p0 + 2 * t * u * p1 + t * t * p2;
}

engine::Vector3 Tavek::Bezier(const engine::Vector3& p0, const engine::Vector3& p1,
                              const engine::Vector3& p2, const engine::Vector3& p3, float t) {
  t = engine::Mathf::Clamp01(t);
  float u = 1 - t;
  return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
}

engine::Vector3 Tavek::Bezier(const std::vector<engine::Vector3>& points, float t) {
  engine::Vector3 sum(0, 0, 0);
  if (points.empty()) return sum;
  t = engine::Mathf::Clamp01(t);
  const int n = static_cast<int>(points.size()) - 1;
  double binomial = 1;  // C(n, i), built up term by term
  for (int i = 0; i <= n; ++i) {
    // std::pow(0, 0) is 1, so t = 0 gives exactly the first point and t = 1 the last.
    float weight = static_cast<float>(binomial) * std::pow(1 - t, static_cast<float>(n - i)) *
                   std::pow(t, static_cast<float>(i));
    sum += weight * points[static_cast<size_t>(i)];
    // Steps from C(n, i) to C(n, i + 1) without factorials; for n = 3 the values run 1, 3, 3, 1.
    binomial = binomial * (n - i) / (i + 1);
  }
  return sum;
}

std::string Tavek::GetRoute(const engine::Transform* transform, std::string_view splitter) {
  std::vector<const engine::Transform*> chain;
  for (const engine::Transform* t = transform; t; t = t->parent()) chain.push_back(t);
  std::string route;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (it != chain.rbegin()) route += splitter;
    route += (*it)->gameObject()->name();
  }
  return route;
}

std::string Tavek::GetTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. If it fails, the
  // raw type name is used instead.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Template arguments keep their own qualifiers; only the outer name loses its scopes.
  size_t end = name.find('<');
  // Searching backwards from the '<' skips scopes inside template arguments: "a::Box<b::C>"
  // becomes "Box<b::C>". Without a '<', end is npos and the whole name is searched.
  size_t colon = name.rfind("::", end);
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

int Tavek::CalculateLengthOfText(std::string_view message, const engine::Text* label) {
  if (!label) return 0;
  return static_cast<int>(label->MeasureWidth(message));
}

bool Tavek::IsInViewport(const engine::Transform* target) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam || !target) return false;
  engine::Vector3 toTarget = target->position() - cam->transform()->position();
  // Points behind the camera are rejected first, because a perspective projection can also map
  // them into the 0 to 1 range.
  if (glm::dot(toTarget, cam->transform()->forward()) <= 0) return false;
  engine::Vector3 v = cam->WorldToViewportPoint(target->position());
  return v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
}
