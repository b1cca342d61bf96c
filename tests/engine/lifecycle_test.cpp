#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"

using namespace engine;

namespace {
std::vector<std::string> g_log;

struct Recorder : Behaviour {
  std::string id;
  int order = 0;
  bool logFrames = true;
  explicit Recorder(std::string i = "", int o = 0) : id(std::move(i)), order(o) {}
  int executionOrder() const override { return order; }
  void Awake() override { g_log.push_back(id + ".Awake"); }
  void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
  void Start() override { g_log.push_back(id + ".Start"); }
  void FixedUpdate() override {
    if (logFrames) g_log.push_back(id + ".Fixed");
  }
  void Update() override {
    if (logFrames) g_log.push_back(id + ".Update");
  }
  void LateUpdate() override {
    if (logFrames) g_log.push_back(id + ".Late");
  }
  void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
  void OnApplicationFocus(bool f) override { g_log.push_back(id + (f ? ".Focus1" : ".Focus0")); }
  void OnApplicationQuit() override { g_log.push_back(id + ".Quit"); }
};

struct Spawner : Behaviour {
  bool done = false;
  void Update() override {
    if (done) return;
    done = true;
    g_log.push_back("spawn");
    gameObject()->AddComponent<Recorder>("late");
  }
};

std::vector<std::string> Only(const std::string& suffix) {
  std::vector<std::string> out;
  for (auto& s : g_log)
    if (s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(s);
  return out;
}
}  // namespace

TEST(Lifecycle, ExecutionOrderAcrossTypesThenCreationOrder) {
  g_log.clear();
  Engine e;
  GameObject* go = GameObject::Create("X");
  go->AddComponent<Recorder>("b", 5);
  go->AddComponent<Recorder>("a1", -5);
  GameObject::Create("Y")->AddComponent<Recorder>("c", 5);
  go->AddComponent<Recorder>("a2", -5);
  // Awake and OnEnable run at once, in creation order.
  EXPECT_EQ(Only(".Awake"), (std::vector<std::string>{"b.Awake", "a1.Awake", "c.Awake", "a2.Awake"}));
  g_log.clear();
  e.Frame(0.02);
  EXPECT_EQ(Only(".Start"), (std::vector<std::string>{"a1.Start", "a2.Start", "b.Start", "c.Start"}));
  EXPECT_EQ(Only(".Update"),
            (std::vector<std::string>{"a1.Update", "a2.Update", "b.Update", "c.Update"}));
  EXPECT_EQ(Only(".Fixed"), (std::vector<std::string>{"a1.Fixed", "a2.Fixed", "b.Fixed", "c.Fixed"}));
  // Within a frame: fixed steps, then Update, then LateUpdate.
  auto pos = [&](const std::string& s) { return std::find(g_log.begin(), g_log.end(), s) - g_log.begin(); };
  EXPECT_LT(pos("c.Start"), pos("a1.Fixed"));
  EXPECT_LT(pos("c.Fixed"), pos("a1.Update"));
  EXPECT_LT(pos("c.Update"), pos("a1.Late"));
}

// Behaviours made during play take their place by type order, then creation order, whether they
// come one by one, in a batch, or beside some destroyed.
TEST(Lifecycle, BehavioursMadeDuringPlayRunInTheirPlace) {
  g_log.clear();
  Engine e;
  std::vector<std::pair<int, std::string>> expected;  // (order, id) in creation order
  auto make = [&](const std::string& id, int order) {
    GameObject::Create(id)->AddComponent<Recorder>(id, order);
    expected.emplace_back(order, id);
  };
  auto check = [&](const char* when) {
    g_log.clear();
    e.Frame(0.02);
    std::vector<std::string> want;
    std::vector<std::pair<int, std::string>> sorted = expected;
    std::stable_sort(sorted.begin(), sorted.end(), [](auto& x, auto& y) { return x.first < y.first; });
    for (auto& [order, id] : sorted) want.push_back(id);
    auto ids = [](std::vector<std::string> v) {
      for (auto& s : v) s = s.substr(0, s.find('.'));
      return v;
    };
    EXPECT_EQ(ids(Only(".Update")), want) << when;
    EXPECT_EQ(ids(Only(".Late")), want) << when;
  };
  make("first", -5);
  make("mid", 0);
  make("last", 1000);
  check("at the start");
  make("n0", 0);
  make("early", -10);
  make("n1", 0);
  make("later", 2000);
  check("a few made in one frame");
  make("n2", 0);
  check("one made after the first frame");
  Destroy(GameObject::Find("mid"));
  std::erase_if(expected, [](auto& x) { return x.second == "mid"; });
  e.Frame(0.02);
  // An object destroyed between frames runs until the end of the next one.
  make("n3", 0);
  Destroy(GameObject::Find("n1"));
  make("n4", -5);
  check("made beside one destroyed");
  std::erase_if(expected, [](auto& x) { return x.second == "n1"; });
  check("after the destroyed one went");
  for (int i = 0; i < 80; ++i) make("b" + std::to_string(i), i % 3 == 0 ? 1500 : i % 3 == 1 ? -7 : 0);
  check("a batch larger than a few");
  Destroy(GameObject::Find("b40"));
  std::erase_if(expected, [](auto& x) { return x.second == "b40"; });
  e.Frame(0.02);
  make("n5", 0);
  check("after the batch, one more");
}

namespace {
struct UpdateLogger : Behaviour {
  std::string id;
  explicit UpdateLogger(std::string i) : id(std::move(i)) {}
  void Update() override { g_log.push_back(id + ".Update"); }
};
struct LateLogger : Behaviour {
  std::string id;
  explicit LateLogger(std::string i) : id(std::move(i)) {}
  void LateUpdate() override { g_log.push_back(id + ".Late"); }
};
}  // namespace

// Destroys in frame after frame close the holes of every phase list; a later destroy must still
// take out its own behaviour and nobody else's.
TEST(Lifecycle, DestroysFrameAfterFrameLeaveTheOthersInOrder) {
  struct Case {
    const char* name;
    std::vector<std::vector<int>> destroyed;  // per frame, indices of the objects destroyed
  };
  const Case cases[] = {
      {"first then last", {{0}, {11}}},
      {"a run then its neighbours", {{4, 5, 6}, {3, 7}}},
      {"every other", {{0, 2, 4}, {6, 8, 10}, {1}}},
      {"all but one", {{0, 1, 2, 3, 4, 5}, {7, 8, 9, 10, 11}}},
  };
  for (const Case& c : cases) {
    g_log.clear();
    Engine e;
    std::vector<GameObject*> objects;
    std::vector<bool> alive(12, true);
    for (int i = 0; i < 12; ++i) {
      const std::string id = "o" + std::to_string(i);
      GameObject* go = GameObject::Create(id);
      if (i % 3 == 0) go->AddComponent<UpdateLogger>(id);
      if (i % 3 == 1) go->AddComponent<LateLogger>(id);
      if (i % 3 == 2) go->AddComponent<Recorder>(id);
      objects.push_back(go);
    }
    e.Frame(0.02);
    for (const auto& frame : c.destroyed) {
      for (int i : frame) {
        Destroy(objects[i]);
        alive[i] = false;
      }
      e.Frame(0.02);
      g_log.clear();
      e.Frame(0.02);
      std::vector<std::string> update, late;
      for (int i = 0; i < 12; ++i) {
        if (!alive[i]) continue;
        const std::string id = "o" + std::to_string(i);
        if (i % 3 != 1) update.push_back(id + ".Update");
        if (i % 3 != 0) late.push_back(id + ".Late");
      }
      EXPECT_EQ(Only(".Update"), update) << c.name;
      EXPECT_EQ(Only(".Late"), late) << c.name;
    }
  }
}

TEST(Lifecycle, StartBeforeFirstUpdateAlsoWhenAddedDuringAFrame) {
  g_log.clear();
  Engine e;
  GameObject* go = GameObject::Create("X");
  go->AddComponent<Spawner>();
  e.Frame(0.01);
  e.Frame(0.01);
  std::vector<std::string> late;
  for (auto& s : g_log)
    if (s.rfind("late.", 0) == 0 || s == "spawn") late.push_back(s);
  ASSERT_GE(late.size(), 5u);
  EXPECT_EQ(late[0], "spawn");
  EXPECT_EQ(late[1], "late.Awake");
  EXPECT_EQ(late[2], "late.OnEnable");
  EXPECT_EQ(late[3], "late.Start");
  // No Update before Start; the first Update comes in the next frame.
  auto firstUpdate = std::find(late.begin(), late.end(), "late.Update");
  ASSERT_NE(firstUpdate, late.end());
  EXPECT_GT(firstUpdate - late.begin(), 3);
}

TEST(Lifecycle, InactiveObjectsWakeOnFirstActivation) {
  g_log.clear();
  Engine e;
  GameObject* parent = GameObject::Create("P");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("C", parent->transform());
  auto* r = child->AddComponent<Recorder>("r");
  r->logFrames = false;
  e.Frame(0.02);
  EXPECT_TRUE(g_log.empty());
  parent->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  e.Frame(0.02);
  EXPECT_EQ(g_log.back(), "r.Start");

  // A disabled behaviour gets no OnEnable and no Start until it is enabled.
  g_log.clear();
  GameObject* other = GameObject::Create("O");
  other->SetActive(false);
  auto* d = other->AddComponent<Recorder>("d");
  d->logFrames = false;
  d->SetEnabled(false);
  other->SetActive(true);
  e.Frame(0.02);
  EXPECT_EQ(g_log, (std::vector<std::string>{"d.Awake"}));
  d->SetEnabled(true);
  e.Frame(0.02);
  EXPECT_EQ(g_log, (std::vector<std::string>{"d.Awake", "d.OnEnable", "d.Start"}));

  g_log.clear();
  parent->SetActive(false);
  Destroy(parent);
  e.Frame(0.02);
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST(Lifecycle, ApplicationEventsReachActiveBehaviours) {
  g_log.clear();
  {
    Engine e;
    auto* a = GameObject::Create("A")->AddComponent<Recorder>("a");
    a->logFrames = false;
    GameObject* off = GameObject::Create("Off");
    off->AddComponent<Recorder>("off")->logFrames = false;
    off->SetActive(false);
    e.Frame(0.02);
    g_log.clear();
    e.SetFocus(false);
    e.SetFocus(false);  // no repeat for the same state
    e.Quit();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Focus0", "a.Quit"}));
    g_log.clear();
  }
  // Tearing the engine down disables and destroys what is left.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy", "off.OnDestroy"}));
}

namespace {
struct LateOnly : Behaviour {
  int late = 0;
  void LateUpdate() override { ++late; }
};
struct InheritsLate : LateOnly {};
class PrivateUpdate : public Behaviour {
 public:
  int updates = 0;

 private:
  void Update() override { ++updates; }
};
}  // namespace

TEST(Lifecycle, OverridesAreCalledWhereverTheyAreDeclared) {
  Engine e;
  GameObject* go = GameObject::Create("X");
  auto* a = go->AddComponent<LateOnly>();
  auto* b = go->AddComponent<InheritsLate>();
  auto* c = go->AddComponent<PrivateUpdate>();
  // Added without its static type: every phase is called.
  auto* d = static_cast<LateOnly*>(go->AddComponent(std::unique_ptr<Component>(new LateOnly())));
  for (int i = 0; i < 3; ++i) e.Frame(0.02);
  EXPECT_EQ(a->late, 3);
  EXPECT_EQ(b->late, 3);
  EXPECT_EQ(c->updates, 3);
  EXPECT_EQ(d->late, 3);
  Destroy(a);
  e.Frame(0.02);
  EXPECT_EQ(b->late, 4);
}

namespace {
struct Counted : Behaviour {
  std::string id;
  std::function<void()> once;  // run by the next Update
  explicit Counted(std::string i) : id(std::move(i)) {}
  void Update() override {
    g_log.push_back(id);
    if (auto fn = std::exchange(once, nullptr)) fn();
  }
};
}  // namespace

// An Update that unloads a scene, makes an object and loses focus merges the lists under the
// running loop, shorter than they were: the loop must stop at their end, each one updated once.
TEST(Lifecycle, AnUpdateThatShortensTheListsUpdatesEveryOtherOnce) {
  g_log.clear();
  Engine e;
  Scene* main = e.activeScene();
  Scene* side = e.CreateScene("Side");
  auto* a = GameObject::Create("A")->AddComponent<Counted>("A");
  e.SetActiveScene(side);
  for (const char* id : {"X1", "X2", "X3"}) GameObject::Create(id)->AddComponent<Counted>(id);
  e.SetActiveScene(main);
  for (const char* id : {"B", "C"}) GameObject::Create(id)->AddComponent<Counted>(id);
  e.Frame(0.02);
  a->once = [&] {
    e.UnloadScene(side);
    GameObject::Create("N")->AddComponent<Counted>("N");
    e.SetFocus(false);
  };
  g_log.clear();
  e.Frame(0.02);
  EXPECT_EQ(g_log, (std::vector<std::string>{"A", "B", "C"}));
  g_log.clear();
  e.Frame(0.02);
  EXPECT_EQ(g_log, (std::vector<std::string>{"A", "B", "C", "N"}));
}

// Objects switched on and off, behaviours enabled, disabled and destroyed at random between
// frames: every frame the fixed, update and late calls reach exactly the live ones that are
// active and enabled, in creation order, as a walk over all of them says.
TEST(Lifecycle, CallsFollowEveryChangeOfActiveAndEnabled) {
  g_log.clear();
  Engine e;
  std::vector<GameObject*> parents;
  for (int i = 0; i < 4; ++i) parents.push_back(GameObject::Create("P" + std::to_string(i)));
  std::vector<Ref<Recorder>> all;  // weak: destroyed ones read as gone
  int made = 0;
  auto make = [&] {
    GameObject* parent = parents[static_cast<size_t>(made) % parents.size()];
    GameObject* go = GameObject::Create("R" + std::to_string(made), parent->transform());
    auto* r = go->AddComponent<Recorder>("R" + std::to_string(made));
    ++made;
    all.push_back(r);
  };
  for (int i = 0; i < 24; ++i) make();
  uint32_t seed = 12345;
  auto next = [&](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  e.Frame(0.02);
  for (int frame = 0; frame < 300; ++frame) {
    for (int k = 0; k < 3; ++k) {
      const uint32_t op = next(6);
      if (op == 5) {
        make();
        continue;
      }
      if (op == 4) {
        GameObject* p = parents[next(static_cast<uint32_t>(parents.size()))];
        p->SetActive(!p->activeSelf());
        continue;
      }
      Recorder* r = all[next(static_cast<uint32_t>(all.size()))].get();
      if (!Alive(r)) continue;
      if (op == 0) r->SetEnabled(!r->enabled());
      if (op == 1) r->gameObject()->SetActive(!r->gameObject()->activeSelf());
      if (op == 2 && next(8) == 0) Destroy(r);
      if (op == 3 && next(8) == 0) Destroy(r->gameObject());
    }
    // Read before the frame: destroyed ones still play the frame out and go at its end.
    std::vector<std::string> fixed, update, late;
    for (const Ref<Recorder>& ref : all) {
      Recorder* r = ref.get();
      if (!r || !r->isActiveAndEnabled()) continue;
      fixed.push_back(r->id + ".Fixed");
      update.push_back(r->id + ".Update");
      late.push_back(r->id + ".Late");
    }
    g_log.clear();
    e.Frame(0.02);
    std::vector<std::string> calls;
    for (const std::string& s : g_log)
      if (s.ends_with(".Fixed") || s.ends_with(".Update") || s.ends_with(".Late")) calls.push_back(s);
    std::vector<std::string> want = fixed;
    want.insert(want.end(), update.begin(), update.end());
    want.insert(want.end(), late.begin(), late.end());
    ASSERT_EQ(calls, want) << "frame " << frame;
  }
}

// A change made by an Update counts at once for the behaviours after it in the same loop.
TEST(Lifecycle, AnUpdateThatTogglesOthersCountsForTheRestOfTheLoop) {
  g_log.clear();
  Engine e;
  auto* b = GameObject::Create("B")->AddComponent<Counted>("B");
  auto* a = GameObject::Create("A")->AddComponent<Counted>("A");
  auto* c = GameObject::Create("C")->AddComponent<Counted>("C");
  auto* d = GameObject::Create("D")->AddComponent<Counted>("D");
  e.Frame(0.02);
  b->SetEnabled(false);
  d->gameObject()->SetActive(false);
  g_log.clear();
  e.Frame(0.02);
  EXPECT_EQ(g_log, (std::vector<std::string>{"A", "C"}));
  a->once = [&] {
    b->SetEnabled(true);
    c->SetEnabled(false);
    d->gameObject()->SetActive(true);
  };
  g_log.clear();
  e.Frame(0.02);
  EXPECT_EQ(g_log, (std::vector<std::string>{"A", "D"}));
  g_log.clear();
  e.Frame(0.02);
  EXPECT_EQ(g_log, (std::vector<std::string>{"B", "A", "D"}));
}
