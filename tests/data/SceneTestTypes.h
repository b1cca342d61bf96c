#pragma once
// Component types the scene tests build from data.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/PrefabRef.h"

namespace scenetest {

// What woke up, in order.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

class Seat : public engine::Behaviour {
 public:
  int number = 0;
  engine::Color tint = engine::Color::White();
  engine::Ref<engine::Transform> point;
  engine::Ref<engine::GameObject> owner;
  std::vector<engine::Ref<engine::Transform>> path;
  engine::Ref<Seat> next;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(Seat, number), SW_FIELD(Seat, tint), SW_FIELD(Seat, point),
                      SW_FIELD(Seat, owner),  SW_FIELD(Seat, path), SW_FIELD(Seat, next)};
  }
};
SW_COMPONENT(Seat);

struct Route {
  std::string name;
  std::vector<engine::Ref<engine::Transform>> points;
  static constexpr auto Fields() { return std::tuple{SW_FIELD(Route, name), SW_FIELD(Route, points)}; }
};

class Lane : public engine::Behaviour {
 public:
  std::vector<Route> routes;
  static constexpr auto Fields() { return std::tuple{SW_FIELD(Lane, routes)}; }
};
SW_COMPONENT(Lane);

// Notes its life cycle and whether its target was there when it woke.
class Probe : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  static constexpr auto Fields() { return std::tuple{SW_FIELD(Probe, target)}; }

 protected:
  void Awake() override {
    std::string t = "none";
    if (target) {
      t = target->name();
      // A target's components are all there and its references already set.
      if (auto* s = target->GetComponent<Seat>()) t += s->next ? "+next" : "+seat";
    }
    Journal().push_back("Awake " + Label() + " " + t);
  }
  void OnEnable() override { Journal().push_back("OnEnable " + Label()); }
  void Start() override { Journal().push_back("Start " + Label()); }
  void OnDestroy() override { Journal().push_back("OnDestroy " + Label()); }
  virtual std::string Label() const { return "Probe@" + name(); }
};
SW_COMPONENT(Probe);

// Runs before everything else.
class EarlyProbe : public Probe {
 public:
  int rank = 0;
  static constexpr auto Fields() { return std::tuple_cat(Probe::Fields(), std::tuple{SW_FIELD(EarlyProbe, rank)}); }
  int executionOrder() const override { return -100; }

 protected:
  std::string Label() const override { return "Early@" + name(); }
};
SW_COMPONENT(EarlyProbe);

class Spawner : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> templ;
  engine::PrefabRef prefab;
  static constexpr auto Fields() { return std::tuple{engine::Field<Spawner, decltype(templ)>{"template", &Spawner::templ}, SW_FIELD(Spawner, prefab)}; }
};
SW_COMPONENT(Spawner);

// Not registered: a copy leaves it out and says so.
class Unlisted : public engine::Behaviour {};

}  // namespace scenetest
