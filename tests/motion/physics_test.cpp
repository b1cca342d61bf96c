#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Random.h"

using namespace engine;

namespace {
std::vector<std::string> g_events;

// Logs every contact call as "<self> <kind> <other>@<fixed step>".
struct Listener : Behaviour {
  void Log(const char* what, Collider* other) {
    g_events.push_back(name() + " " + what + " " + other->name() + "@" +
                       std::to_string(Engine::Get().time().fixedStepCount));
  }
  void OnTriggerEnter(Collider* o) override { Log("TriggerEnter", o); }
  void OnTriggerStay(Collider* o) override { Log("TriggerStay", o); }
  void OnTriggerExit(Collider* o) override { Log("TriggerExit", o); }
  void OnCollisionEnter(Collider* o) override { Log("CollisionEnter", o); }
  void OnCollisionStay(Collider* o) override { Log("CollisionStay", o); }
  void OnCollisionExit(Collider* o) override { Log("CollisionExit", o); }
};

// Moves along x by `step` every fixed step, before the contacts of that step are found.
struct Mover : Behaviour {
  float step = 0;
  void FixedUpdate() override { transform()->Translate({step, 0, 0}, true); }
};

BoxCollider* Box(const char* name, Vector3 pos, Vector3 size = {1, 1, 1}, int layer = 0, bool trigger = false) {
  GameObject* go = GameObject::Create(name);
  go->SetLayer(layer);
  go->transform()->SetPosition(pos);
  auto* b = go->AddComponent<BoxCollider>();
  b->size = size;
  b->isTrigger = trigger;
  go->AddComponent<Listener>();
  return b;
}

// A change made to the colliders before the fixed step of that number.
struct Change {
  int step;
  const char* what;
  std::function<void()> apply;
};

std::vector<std::string> EventsOf(const std::string& who) {
  std::vector<std::string> out;
  for (const auto& s : g_events)
    if (s.rfind(who + " ", 0) == 0) out.push_back(s);
  return out;
}

// Overlapping pairs (into a list of colliders), and whether each is a trigger contact.
using Contacts = std::map<std::pair<size_t, size_t>, bool>;

// The calls a step owes, sorted, from the overlaps before and after it: a pair with a collider
// that left and came back in the step ends and begins again.
template <class C>
std::vector<std::string> CallsOwed(const std::vector<C*>& all, const Contacts& before, const Contacts& now,
                                   const std::set<size_t>& rejoined = {}) {
  std::vector<std::string> expected;
  auto calls = [&](size_t i, size_t j, bool trigger, const char* phase) {
    const std::string kind = std::string(trigger ? "Trigger" : "Collision") + phase;
    expected.push_back(all[i]->name() + " " + kind + " " + all[j]->name());
    expected.push_back(all[j]->name() + " " + kind + " " + all[i]->name());
  };
  auto left = [&](const std::pair<size_t, size_t>& p) { return rejoined.count(p.first) || rejoined.count(p.second); };
  for (const auto& [pair, trigger] : before)
    if (auto it = now.find(pair); left(pair) || it == now.end() || it->second != trigger)
      calls(pair.first, pair.second, trigger, "Exit");
  for (const auto& [pair, trigger] : now) {
    auto it = before.find(pair);
    calls(pair.first, pair.second, trigger, !left(pair) && it != before.end() && it->second == trigger ? "Stay" : "Enter");
  }
  std::sort(expected.begin(), expected.end());
  return expected;
}

// The calls logged, without their step numbers, sorted.
std::vector<std::string> CallsMade() {
  std::vector<std::string> got;
  for (const auto& line : g_events) got.push_back(line.substr(0, line.find('@')));
  std::sort(got.begin(), got.end());
  return got;
}
}  // namespace

TEST(Physics, TriggerEnterStayExitForTwoMoversCrossing) {
  g_events.clear();
  Engine e;
  BoxCollider* a = Box("Car", {-5, 0, 0}, {1, 1, 1}, 9, true);
  BoxCollider* b = Box("Visitor", {5, 0, 0}, {1, 1, 1}, 9, false);
  a->gameObject()->AddComponent<Mover>()->step = 0.5f;
  b->gameObject()->AddComponent<Mover>()->step = -0.5f;
  // The gap closes by 1 per step: touching after step 9, apart again after step 12.
  for (int i = 0; i < 14; ++i) e.Frame(0.02);
  const std::vector<std::string> car = {"Car TriggerEnter Visitor@9", "Car TriggerStay Visitor@10",
                                        "Car TriggerStay Visitor@11", "Car TriggerExit Visitor@12"};
  EXPECT_EQ(EventsOf("Car"), car);
  const std::vector<std::string> visitor = {"Visitor TriggerEnter Car@9", "Visitor TriggerStay Car@10",
                                            "Visitor TriggerStay Car@11", "Visitor TriggerExit Car@12"};
  EXPECT_EQ(EventsOf("Visitor"), visitor);
}

TEST(Physics, SolidPairsMakeCollisionContacts) {
  g_events.clear();
  Engine e;
  Box("A", {0, 0, 0});
  BoxCollider* b = Box("B", {0.5f, 0, 0});
  e.Frame(0.02);
  e.Frame(0.02);
  b->transform()->SetPosition({3, 0, 0});
  e.Frame(0.02);
  EXPECT_EQ(EventsOf("A"), (std::vector<std::string>{"A CollisionEnter B@1", "A CollisionStay B@2", "A CollisionExit B@3"}));
}

TEST(Physics, CollisionMatrixFiltersLayerPairs) {
  struct Case {
    int layerA, layerB;
    std::vector<std::pair<int, int>> ignored;
    bool contact;
  };
  const Case cases[] = {
      {9, 9, {}, true},
      {9, 11, {{9, 11}}, false},
      {11, 9, {{9, 11}}, false},  // the matrix is symmetric
      {9, 9, {{9, 11}}, true},
      {11, 11, {{11, 11}}, false},
      {0, 31, {{0, 30}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.layerA) + "/" + std::to_string(c.layerB));
    Engine e;
    for (auto [x, y] : c.ignored) Physics::IgnoreLayerCollision(x, y);
    Box("A", {0, 0, 0}, {1, 1, 1}, c.layerA, true);
    Box("B", {0.2f, 0, 0}, {1, 1, 1}, c.layerB, false);
    e.Frame(0.02);
    EXPECT_EQ(PhysicsWorld::Get().contactCount(), c.contact ? 1u : 0u);
  }
  // Ignoring a pair mid-contact (or moving to another layer) ends the contact with an Exit.
  g_events.clear();
  Engine e;
  BoxCollider* a = Box("A", {0, 0, 0}, {1, 1, 1}, 9, true);
  Box("B", {0.2f, 0, 0}, {1, 1, 1}, 9, false);
  e.Frame(0.02);
  a->gameObject()->SetLayer(11);
  Physics::IgnoreLayerCollision(9, 11);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(11, 9));
  e.Frame(0.02);
  EXPECT_EQ(EventsOf("B"), (std::vector<std::string>{"B TriggerEnter A@1", "B TriggerExit A@2"}));
}

TEST(Physics, DisablingOrDestroyingEndsContactsWithExit) {
  g_events.clear();
  Engine e;
  BoxCollider* a = Box("Door", {0, 0, 0}, {1, 1, 1}, 0, true);
  BoxCollider* b = Box("Worker", {0.3f, 0, 0});
  BoxCollider* c = Box("Body", {-0.3f, 0, 0});
  e.Frame(0.02);
  auto saw = [](const std::string& who, const std::string& line) {
    auto v = EventsOf(who);
    return std::find(v.begin(), v.end(), line) != v.end();
  };
  a->SetEnabled(false);  // the Exits go out at once, to both sides
  EXPECT_TRUE(saw("Worker", "Worker TriggerExit Door@1"));
  EXPECT_TRUE(saw("Door", "Door TriggerExit Worker@1"));
  EXPECT_TRUE(saw("Door", "Door TriggerExit Body@1"));
  e.Frame(0.02);
  EXPECT_EQ(EventsOf("Worker").back(), "Worker CollisionStay Body@2");
  a->SetEnabled(true);
  b->size = {0.1f, 0.1f, 0.1f};  // sizes change at run time; still touching the door
  e.Frame(0.02);
  EXPECT_TRUE(saw("Door", "Door TriggerEnter Body@3"));
  EXPECT_TRUE(saw("Door", "Door TriggerEnter Worker@3"));
  EXPECT_TRUE(saw("Worker", "Worker CollisionExit Body@3"));  // shrunk apart from the body
  Destroy(c->gameObject());
  e.Frame(0.02);
  EXPECT_TRUE(saw("Door", "Door TriggerExit Body@4"));
  EXPECT_EQ(PhysicsWorld::Get().contactCount(), 1u);  // door and worker
  EXPECT_EQ(PhysicsWorld::Get().colliderCount(), 2u);
}

// A callback that switches a collider off ends its contacts at once: the step's later calls
// about it are not made, on either side.
TEST(Physics, AContactEndedByACallbackGetsNoFurtherCallsThatStep) {
  g_events.clear();
  Engine e;
  static Collider* victim = nullptr;
  struct Switcher : Behaviour {
    void OnCollisionStay(Collider*) override {
      if (!victim || Engine::Get().time().fixedStepCount < 3) return;
      g_events.push_back("switch");
      std::exchange(victim, nullptr)->SetEnabled(false);
    }
  };
  std::vector<BoxCollider*> boxes;
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) boxes.push_back(Box(name, {0, 0, 0}));
  // Every one switches: whichever call of the step comes first ends C's contacts.
  victim = boxes[2];
  for (BoxCollider* b : boxes)
    if (b != boxes[2]) b->gameObject()->AddComponent<Switcher>();
  for (int i = 0; i < 4; ++i) e.Frame(0.02);
  auto at = std::find(g_events.begin(), g_events.end(), "switch");
  ASSERT_NE(at, g_events.end());
  int exits = 0;
  for (auto it = at + 1; it != g_events.end() && it->ends_with("@3"); ++it) {
    const bool aboutC = it->starts_with("C ") || it->find(" C@") != std::string::npos;
    if (aboutC && it->find("Exit") != std::string::npos) ++exits;
    EXPECT_FALSE(aboutC && it->find("Exit") == std::string::npos) << *it;
  }
  EXPECT_EQ(exits, 10);  // five contacts, both sides
  EXPECT_EQ(PhysicsWorld::Get().contactCount(), 10u);  // the other five among themselves
}

// Exits go out in the order the contacts began, whatever the order the colliders were made in
// and after other contacts of the same collider ended in between.
TEST(Physics, ExitsComeInTheOrderTheContactsBegan) {
  g_events.clear();
  Engine e;
  Box("Door", {0, 0, 0}, {10, 1, 10}, 0, true);
  std::vector<BoxCollider*> v;
  for (int i = 0; i < 4; ++i) v.push_back(Box(("V" + std::to_string(i)).c_str(), {100.0f + 10 * i, 0, 0}));
  auto in = [&](int i) { v[static_cast<size_t>(i)]->transform()->SetPosition({-3.0f + 2 * i, 0, 0}); };
  auto out = [&](int i) { v[static_cast<size_t>(i)]->transform()->SetPosition({100.0f + 10 * i, 0, 0}); };
  // Step n runs after the n-th change: V2, V0, V3, V1 walk in; V0 walks out; then the rest.
  const std::vector<std::function<void()>> changes = {
      [&] { in(2); }, [&] { in(0); }, [&] { in(3); }, [&] { in(1); }, [&] { out(0); }, [] {},
      [&] { out(1); out(2); out(3); }};
  for (const auto& change : changes) {
    change();
    e.Frame(0.02);
  }
  std::vector<std::string> exits;
  for (const auto& line : EventsOf("Door"))
    if (line.find("Exit") != std::string::npos) exits.push_back(line);
  EXPECT_EQ(exits, (std::vector<std::string>{"Door TriggerExit V0@5", "Door TriggerExit V2@7", "Door TriggerExit V3@7",
                                             "Door TriggerExit V1@7"}));
  EXPECT_EQ(PhysicsWorld::Get().contactCount(), 0u);
}

TEST(Physics, ShapeOverlapsRespectRotationAndScale) {
  struct Case {
    const char* what;
    WorldShape a, b;
    bool overlap;
  };
  const Quaternion diamond = Euler(0, 0, 45);
  const Case cases[] = {
      // The bounding boxes overlap, the rotated boxes don't.
      {"diamond vs corner box, apart", WorldShape::Box({0, 0, 0}, diamond, {0.5f, 0.5f, 0.5f}),
       WorldShape::Box({0.9f, 0.9f, 0}, Quaternion(), {0.25f, 0.25f, 0.25f}), false},
      {"diamond vs corner box, touching", WorldShape::Box({0, 0, 0}, diamond, {0.5f, 0.5f, 0.5f}),
       WorldShape::Box({0.6f, 0.6f, 0}, Quaternion(), {0.25f, 0.25f, 0.25f}), true},
      {"edge against edge, crossed", WorldShape::Box({0, 0, 0}, Euler(0, 45, 0), {1, 0.1f, 0.1f}),
       WorldShape::Box({0, 0.15f, 0}, Euler(0, -45, 0), {1, 0.1f, 0.1f}), true},
      {"edge against edge, apart", WorldShape::Box({0, 0, 0}, Euler(0, 45, 0), {1, 0.1f, 0.1f}),
       WorldShape::Box({0, 0.25f, 0}, Euler(0, -45, 0), {1, 0.1f, 0.1f}), false},
      {"sphere near a box corner", WorldShape::Box({0, 0, 0}, Quaternion(), {1, 1, 1}),
       WorldShape::Sphere({1.5f, 1.5f, 0}, 0.6f), false},
      {"sphere at a box face", WorldShape::Box({0, 0, 0}, Quaternion(), {1, 1, 1}),
       WorldShape::Sphere({1.5f, 0, 0}, 0.6f), true},
      {"spheres", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({0, 1.9f, 0}, 1), true},
      {"spheres apart", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({0, 2.1f, 0}, 1), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.Overlaps(c.b), c.overlap) << c.what;
    EXPECT_EQ(c.b.Overlaps(c.a), c.overlap) << c.what << " (swapped)";
  }
  // A collider takes its transform's rotation and lossy scale.
  Engine e;
  GameObject* parent = GameObject::Create("Hearse");
  parent->transform()->SetLocalScale({2, 1, 1});
  GameObject* child = GameObject::Create("Box", parent->transform());
  child->transform()->SetLocalPosition({1, 0, 0});
  auto* box = child->AddComponent<BoxCollider>();
  box->center = {0, 1, 0};
  Aabb bounds = box->bounds();
  EXPECT_NEAR(bounds.min.x, 1.0f, 1e-5f);
  EXPECT_NEAR(bounds.max.x, 3.0f, 1e-5f);
  EXPECT_NEAR(bounds.center().y, 1.0f, 1e-5f);
}

TEST(Physics, BroadPhaseFindsExactlyThePairsBruteForceFinds) {
  // A square of scattered bodies, and a queue along z (where the ground spread is all in z).
  struct Layout {
    const char* what;
    float halfX, halfZ;
  };
  for (const Layout& layout : {Layout{"square", 20, 20}, Layout{"queue along z", 1.5f, 60}}) {
    SCOPED_TRACE(layout.what);
    Engine e;
    Random rng(42);
    std::vector<Collider*> all;
    for (int i = 0; i < 200; ++i) {
      GameObject* go = GameObject::Create("M" + std::to_string(i));
      go->transform()->SetPosition(
          {rng.Range(-layout.halfX, layout.halfX), rng.Range(-2.0f, 2.0f), rng.Range(-layout.halfZ, layout.halfZ)});
      go->transform()->SetRotation(Euler(0, rng.Range(0.0f, 360.0f), 0));
      if (i % 3 == 0) {
        auto* s = go->AddComponent<SphereCollider>();
        s->radius = rng.Range(0.2f, 1.5f);
        all.push_back(s);
      } else {
        auto* b = go->AddComponent<BoxCollider>();
        b->size = {rng.Range(0.3f, 3.0f), rng.Range(0.3f, 3.0f), rng.Range(0.3f, 3.0f)};
        b->isTrigger = i % 2 == 0;
        all.push_back(b);
      }
    }
    e.Frame(0.02);
    size_t expected = 0;
    for (size_t i = 0; i < all.size(); ++i)
      for (size_t j = i + 1; j < all.size(); ++j) expected += all[i]->worldShape().Overlaps(all[j]->worldShape());
    EXPECT_GT(expected, 10u);
    EXPECT_EQ(PhysicsWorld::Get().contactCount(), expected);
  }
}

TEST(Physics, RaycastNearestHitWithMasks) {
  Engine e;
  Box("Building", {0, 0, 10}, {2, 2, 1}, 10);
  GameObject* person = GameObject::Create("Person");
  person->SetLayer(9);
  person->transform()->SetPosition({0, 0, 5});
  auto* sphere = person->AddComponent<SphereCollider>();
  sphere->isTrigger = true;
  Box("Prop", {0, 0, 20}, {1, 1, 1}, 13);
  Box("Hidden", {0, 0, 2}, {1, 1, 1}, Physics::kIgnoreRaycastLayer);
  GameObject* offGo = GameObject::Create("Off");
  offGo->transform()->SetPosition({0, 0, 3});
  offGo->AddComponent<BoxCollider>()->SetEnabled(false);

  struct Case {
    const char* what;
    Vector3 origin;
    float maxDistance;
    int mask;
    bool hitTriggers;
    const char* expect;  // nullptr: no hit
    float distance;
  };
  const Case cases[] = {
      {"default mask: the trigger sphere first", {0, 0, 0}, 500, Physics::DefaultRaycastLayers, true, "Person", 4.5f},
      {"buildings only", {0, 0, 0}, 500, 1 << 10, true, "Building", 9.5f},
      {"people and buildings, triggers ignored", {0, 0, 0}, 500, (1 << 9) | (1 << 10), false, "Building", 9.5f},
      {"props", {0, 0, 0}, 500, 1 << 13, true, "Prop", 19.5f},
      {"too short", {0, 0, 0}, 4.0f, Physics::DefaultRaycastLayers, true, nullptr, 0},
      {"all layers see the ignore-raycast layer", {0, 0, 0}, 500, Physics::AllLayers, true, "Hidden", 1.5f},
      {"starting inside the building skips it", {0, 0, 10}, 500, (1 << 10) | (1 << 13), true, "Prop", 9.5f},
      {"no layer", {0, 0, 0}, 500, 0, true, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Physics::SetQueriesHitTriggers(c.hitTriggers);
    auto hit = Physics::Raycast(Ray(c.origin, {0, 0, 1}), c.maxDistance, c.mask);
    ASSERT_EQ(hit.has_value(), c.expect != nullptr);
    if (!hit) continue;
    EXPECT_EQ(hit->gameObject()->name(), c.expect);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    EXPECT_NEAR(hit->point.z, c.origin.z + c.distance, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
  }
  Physics::SetQueriesHitTriggers(true);
  auto all = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 500, Physics::AllLayers);
  std::vector<std::string> names;
  for (const auto& h : all) names.push_back(h.gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Hidden", "Person", "Building", "Prop"}));
  // Per-call trigger choice beats the global one.
  EXPECT_EQ(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), 500, 1 << 9, QueryTriggerInteraction::Ignore), std::nullopt);
}

// Most of a site keeps still while people walk through it: the contacts must stay exactly the
// brute-force ones while still colliders settle, and after one of them moves, resizes, changes
// layer, is switched off or comes back.
TEST(Physics, StillCollidersKeepTheirContactsThroughMovesAndChanges) {
  Engine e;
  Physics::IgnoreLayerCollision(9, 11);
  Random rng(7);
  std::vector<BoxCollider*> all;
  for (int i = 0; i < 160; ++i) {
    const float size = i % 40 == 0 ? 30.0f : rng.Range(0.3f, 2.5f);  // a few ground-sized ones
    all.push_back(Box(("B" + std::to_string(i)).c_str(), {rng.Range(-15.0f, 15.0f), 0, rng.Range(-15.0f, 15.0f)},
                      {size, 1, size}, 9, i % 2 == 0));
  }
  auto expected = [&] {
    size_t n = 0;
    for (size_t i = 0; i < all.size(); ++i)
      for (size_t j = i + 1; j < all.size(); ++j) {
        Collider* a = all[i];
        Collider* b = all[j];
        if (!a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
        if (Physics::GetIgnoreLayerCollision(a->layer(), b->layer())) continue;
        n += a->worldShape().Overlaps(b->worldShape());
      }
    return n;
  };
  const std::vector<Change> changes = {
      {70, "a still one moves onto another", [&] { all[3]->transform()->SetPosition(all[5]->transform()->position()); }},
      {75, "a still one grows", [&] { all[7]->size = {6, 1, 6}; }},
      {80, "a still one changes to an ignored layer", [&] { all[9]->gameObject()->SetLayer(11); }},
      {85, "a still one is switched off", [&] { all[11]->SetEnabled(false); }},
      {90, "a ground-sized one is switched off", [&] { all[40]->SetEnabled(false); }},
      {95, "both come back", [&] { all[11]->SetEnabled(true); all[40]->SetEnabled(true); }},
      {100, "a still one turns into a trigger", [&] { all[13]->isTrigger = !all[13]->isTrigger; }},
      {170, "a settled one moves again", [&] { all[5]->transform()->Translate({4, 0, 0}, true); }},
  };
  size_t next = 0;
  for (int step = 1; step <= 200; ++step) {
    while (next < changes.size() && changes[next].step == step) changes[next++].apply();
    // One in four walks every step; the rest keep still.
    for (size_t i = 1; i < all.size(); i += 4)
      all[i]->transform()->Translate({rng.Range(-0.3f, 0.3f), 0, rng.Range(-0.3f, 0.3f)}, true);
    e.Frame(0.02);
    ASSERT_EQ(PhysicsWorld::Get().contactCount(), expected()) << "step " << step;
  }
}

// Contacts between colliders that keep still are seen again where they were found before: while
// a walker's contacts come and go around them, each takes its Stay every step, and one whose
// collider turns into a trigger (and back), or leaves and comes back, takes its Exit and Enter, as
// the overlaps read by brute force say.
TEST(Physics, StillContactsTakeTheirCallsWhileOthersComeAndGo) {
  g_events.clear();
  Engine e;
  // Six overlapping pairs in a row, the even ones pairs of triggers.
  std::vector<BoxCollider*> all;
  for (int i = 0; i < 12; ++i)
    all.push_back(Box(("S" + std::to_string(i)).c_str(), {static_cast<float>(i / 2) * 3 + static_cast<float>(i % 2) * 0.5f, 0, 0},
                      {1, 1, 1}, 0, (i / 2) % 2 == 0));
  BoxCollider* walker = Box("W", {-3, 0, 0}, {0.8f, 1, 0.8f}, 0, true);
  all.push_back(walker);
  auto overlapping = [&] {
    Contacts now;
    for (size_t i = 0; i < all.size(); ++i)
      for (size_t j = i + 1; j < all.size(); ++j)
        if (all[i]->isActiveAndEnabled() && all[j]->isActiveAndEnabled() &&
            all[i]->worldShape().Overlaps(all[j]->worldShape()))
          now[{i, j}] = all[i]->isTrigger || all[j]->isTrigger;
    return now;
  };
  const std::vector<Change> changes = {
      {80, "a still one turns into a trigger", [&] { all[2]->isTrigger = true; }},
      {90, "a still one is switched off", [&] { all[4]->SetEnabled(false); }},
      {95, "it comes back", [&] { all[4]->SetEnabled(true); }},
      {120, "a still trigger turns solid", [&] { all[1]->isTrigger = false; all[0]->isTrigger = false; }},
      {121, "and back at once", [&] { all[1]->isTrigger = true; all[0]->isTrigger = true; }},
      {150, "a settled pair is switched off for a while", [&] { all[6]->SetEnabled(false); }},
      {170, "and comes back", [&] { all[6]->SetEnabled(true); }},
  };
  Contacts before;
  size_t next = 0;
  const char* what = "settling";
  for (int step = 1; step <= 220; ++step) {
    g_events.clear();
    while (next < changes.size() && changes[next].step == step) {
      what = changes[next].what;
      changes[next++].apply();
    }
    walker->transform()->SetPosition({-3 + static_cast<float>(step % 40) * 0.5f, 0, 0});
    e.Frame(0.02);
    const Contacts now = overlapping();
    ASSERT_EQ(CallsMade(), CallsOwed(all, before, now)) << "step " << step << " (" << what << ")";
    before = now;
  }
}

// The calls of a step must not depend on how the broad phase found the pairs (its cells, which
// colliders it holds as still): the Enters of one step come in the order the colliders joined,
// the Stays after them in the order their contacts began.
TEST(Physics, AStepsCallsComeInContactOrderWhateverFoundThePairs) {
  Engine e;
  Box("Door", {0, 0, 0}, {12, 1, 12}, 0, true);
  // Walkers scattered over many cells, some of them kept still long enough to settle.
  struct Walker {
    const char* name;
    Vector3 outside, inside;
  };
  const Walker walkers[] = {
      {"W0", {40, 0, 33}, {5, 0, -5}},   {"W1", {-37, 0, 21}, {-5, 0, 5}}, {"W2", {23, 0, -41}, {0, 0, 0}},
      {"W3", {-29, 0, -19}, {4, 0, 4}},  {"W4", {31, 0, 7}, {-4, 0, -4}}, {"W5", {-43, 0, 38}, {2, 0, -3}},
      {"W6", {17, 0, 45}, {-3, 0, 2}},   {"W7", {-11, 0, -47}, {1, 0, 5}},
  };
  std::vector<BoxCollider*> boxes;
  for (const Walker& w : walkers) boxes.push_back(Box(w.name, w.outside, {0.5f, 1, 0.5f}));
  for (int i = 0; i < 60; ++i) e.Frame(0.02);
  // Odd ones walk around first, so they are in the moving set when all step in.
  for (int i = 0; i < 3; ++i) {
    for (size_t k = 1; k < boxes.size(); k += 2) boxes[k]->transform()->Translate({0.1f, 0, 0}, true);
    e.Frame(0.02);
  }
  g_events.clear();
  for (size_t k = 0; k < boxes.size(); ++k) boxes[k]->transform()->SetPosition(walkers[k].inside);
  e.Frame(0.02);
  // The newest walker leaves and comes back as a new collider: it enters after the others stay.
  boxes[0]->SetEnabled(false);
  boxes[0]->SetEnabled(true);
  e.Frame(0.02);
  std::vector<std::string> door;
  for (const auto& line : EventsOf("Door")) door.push_back(line.substr(0, line.find('@')));
  EXPECT_EQ(door, (std::vector<std::string>{
                      "Door TriggerEnter W0", "Door TriggerEnter W1", "Door TriggerEnter W2", "Door TriggerEnter W3",
                      "Door TriggerEnter W4", "Door TriggerEnter W5", "Door TriggerEnter W6", "Door TriggerEnter W7",
                      "Door TriggerExit W0", "Door TriggerStay W1", "Door TriggerStay W2", "Door TriggerStay W3",
                      "Door TriggerStay W4", "Door TriggerStay W5", "Door TriggerStay W6", "Door TriggerStay W7",
                      "Door TriggerEnter W0"}));
}

// Which behaviours of an object take contact calls is kept between steps: adding or removing
// one, between steps or from a call, is seen by the next step's calls.
TEST(Physics, ReceiversAddedOrRemovedTakeTheNextStepsCalls) {
  g_events.clear();
  Engine e;
  GameObject* bare = GameObject::Create("Bare");
  bare->AddComponent<BoxCollider>()->isTrigger = true;
  Box("Other", {0.2f, 0, 0});
  e.Frame(0.02);  // step 1: the contact begins; the bare object takes no call
  EXPECT_TRUE(EventsOf("Bare").empty());
  bare->AddComponent<Listener>();
  e.Frame(0.02);
  EXPECT_EQ(EventsOf("Bare"), (std::vector<std::string>{"Bare TriggerStay Other@2"}));
  // A second receiver added from a call: both take the next step's call, in component order.
  struct Adder : Behaviour {
    bool added = false;
    void OnTriggerStay(Collider*) override {
      if (added) return;
      added = true;
      gameObject()->AddComponent<Listener>();
    }
  };
  bare->AddComponent<Adder>();
  g_events.clear();
  e.Frame(0.02);
  e.Frame(0.02);
  EXPECT_EQ(EventsOf("Bare"), (std::vector<std::string>{"Bare TriggerStay Other@3", "Bare TriggerStay Other@4",
                                                        "Bare TriggerStay Other@4"}));
  for (Listener* l : bare->GetComponents<Listener>()) Destroy(l);
  e.Frame(0.02);  // the listeners go at the end of this frame, after its step
  g_events.clear();
  e.Frame(0.02);
  EXPECT_TRUE(EventsOf("Bare").empty());
  EXPECT_EQ(EventsOf("Other"), (std::vector<std::string>{"Other TriggerStay Bare@6"}));
}

// People stop and walk on, and colliders change shape where they stand: a pair whose shapes did
// not change keeps its last answer, so every change of shape (moved, turned, resized, centred
// elsewhere, scaled) and every change in the order the pair is met (a collider leaves and comes
// back) must still give the calls the overlaps read by brute force say.
TEST(Physics, PausingAndReshapingCollidersTakeTheCallsTheirOverlapsSay) {
  g_events.clear();
  Engine e;
  Random rng(11);
  std::vector<Collider*> all;
  for (int i = 0; i < 48; ++i) {
    const std::string name = "P" + std::to_string(i);
    const Vector3 at{rng.Range(-5.0f, 5.0f), 0, rng.Range(-5.0f, 5.0f)};
    if (i % 4 == 3) {
      GameObject* go = GameObject::Create(name);
      go->transform()->SetPosition(at);
      auto* s = go->AddComponent<SphereCollider>();
      s->radius = rng.Range(0.3f, 1.0f);
      s->isTrigger = i % 8 == 3;
      go->AddComponent<Listener>();
      all.push_back(s);
    } else {
      BoxCollider* b = Box(name.c_str(), at, {rng.Range(0.4f, 2.0f), 1, rng.Range(0.4f, 2.0f)}, 0, i % 2 == 0);
      b->transform()->SetRotation(Euler(0, rng.Range(0.0f, 90.0f), 0));
      all.push_back(b);
    }
  }
  // Each collider keeps still for a while (some long enough to settle), then changes once.
  std::vector<int> still(all.size());
  for (int& s : still) s = rng.Range(1, 70);
  std::set<size_t> rejoined;  // this step: their contacts ended with them and begin again
  auto change = [&](size_t i) {
    Collider* c = all[i];
    Transform* t = c->transform();
    auto* box = dynamic_cast<BoxCollider*>(c);
    auto* sphere = dynamic_cast<SphereCollider*>(c);
    switch (rng.Range(0, 8)) {
      case 0: t->Translate({rng.Range(-0.4f, 0.4f), 0, rng.Range(-0.4f, 0.4f)}, true); break;
      case 1: t->Rotate({0, rng.Range(-30.0f, 30.0f), 0}, true); break;
      case 2:
        if (box) box->size = {rng.Range(0.4f, 2.0f), 1, rng.Range(0.4f, 2.0f)};
        if (sphere) sphere->radius = rng.Range(0.3f, 1.0f);
        break;
      case 3:
        if (box) box->center = {rng.Range(-0.5f, 0.5f), 0, rng.Range(-0.5f, 0.5f)};
        if (sphere) sphere->center = {rng.Range(-0.5f, 0.5f), 0, rng.Range(-0.5f, 0.5f)};
        break;
      case 4: t->SetLocalScale({rng.Range(0.7f, 1.3f), 1, rng.Range(0.7f, 1.3f)}); break;
      case 5:
        // Leaves and comes back at once: the registration order, and so the order pairs are met
        // in, changes while the shape stays.
        c->SetEnabled(false);
        c->SetEnabled(true);
        rejoined.insert(i);
        break;
      case 6: c->isTrigger = !c->isTrigger; break;
      default: t->SetPosition(t->position()); break;  // marked moved, the same pose
    }
  };
  auto overlapping = [&] {
    Contacts now;
    for (size_t i = 0; i < all.size(); ++i)
      for (size_t j = i + 1; j < all.size(); ++j)
        if (all[i]->worldShape().Overlaps(all[j]->worldShape())) now[{i, j}] = all[i]->isTrigger || all[j]->isTrigger;
    return now;
  };
  Contacts before;
  for (int step = 1; step <= 300; ++step) {
    g_events.clear();
    rejoined.clear();
    for (size_t i = 0; i < all.size(); ++i)
      if (--still[i] <= 0) {
        change(i);
        still[i] = rng.Range(1, 70);
      }
    e.Frame(0.02);
    const Contacts now = overlapping();
    ASSERT_EQ(CallsMade(), CallsOwed(all, before, now, rejoined)) << "step " << step;
    before = now;
  }
  EXPECT_GT(before.size(), 10u);
}

// The walkers are swept in the order they had last step: people overtaking one another, the
// crowd turning from a row along x to one along z, some leaving for a while, some gone for good
// and newcomers must still take the calls the overlaps read by brute force say.
TEST(Physics, WalkersPassingOneAnotherTakeTheCallsTheirOverlapsSay) {
  g_events.clear();
  Engine e;
  Random rng(5);
  std::vector<BoxCollider*> all;
  // Names outlive the colliders that go.
  struct Named {
    std::string n;
    const std::string& name() const { return n; }
  };
  std::vector<Named> names;
  names.reserve(64);  // the pointers below stay good
  std::vector<Named*> named;
  std::vector<Vector3> speed;
  auto add = [&] {
    const size_t i = all.size();
    names.push_back(Named{"M" + std::to_string(i)});
    named.clear();
    for (Named& n : names) named.push_back(&n);
    all.push_back(Box(names.back().n.c_str(), {rng.Range(-20.0f, 20.0f), 0, rng.Range(-2.0f, 2.0f)},
                      {rng.Range(0.5f, 1.5f), 1, rng.Range(0.5f, 1.5f)}, 0, i % 3 == 0));
    speed.push_back({rng.Range(-0.6f, 0.6f), 0, rng.Range(-0.1f, 0.1f)});
  };
  for (int i = 0; i < 40; ++i) add();
  std::vector<bool> gone(all.size(), false);
  auto overlapping = [&] {
    Contacts now;
    for (size_t i = 0; i < all.size(); ++i)
      for (size_t j = i + 1; j < all.size(); ++j)
        if (!gone[i] && !gone[j] && all[i]->isActiveAndEnabled() && all[j]->isActiveAndEnabled() &&
            all[i]->worldShape().Overlaps(all[j]->worldShape()))
          now[{i, j}] = all[i]->isTrigger || all[j]->isTrigger;
    return now;
  };
  Contacts before;
  size_t turns = 0;
  for (int step = 1; step <= 240; ++step) {
    g_events.clear();
    if (step == 100) {
      // The row turns: from now on they spread along z.
      for (size_t i = 0; i < all.size(); ++i) {
        if (gone[i]) continue;
        const Vector3 p = all[i]->transform()->position();
        all[i]->transform()->SetPosition({p.z, 0, p.x});
        speed[i] = {speed[i].z, 0, speed[i].x};
      }
    }
    for (size_t i = 0; i < all.size(); ++i) {
      if (gone[i]) continue;
      const int roll = rng.Range(0, 60);
      if (roll == 0) {
        all[i]->SetEnabled(!all[i]->enabled());
      } else if (roll == 1 && i % 5 == 0) {
        // Gone for good, with a newcomer in its place in the step after.
        Destroy(all[i]->gameObject());
        gone[i] = true;
        continue;
      }
      Vector3 p = all[i]->transform()->position() + speed[i];
      // Back and forth within the row, overtaking those that turn later.
      if (std::abs(p.x) > 20 || std::abs(p.z) > 20) {
        speed[i] = -speed[i];
        ++turns;
      }
      all[i]->transform()->SetPosition(p);
    }
    e.Frame(0.02);
    const Contacts now = overlapping();
    ASSERT_EQ(CallsMade(), CallsOwed(named, before, now)) << "step " << step;
    before = now;
    if (step % 20 == 0) {
      add();
      gone.push_back(false);
    }
  }
  EXPECT_GT(turns, 20u);
}
