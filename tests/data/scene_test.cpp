/*
 * Loads prefabs and scenes from JSON, then checks the live objects they become, the order in which
 * those wake and what remains after a failure. Most tests build an Engine on the shared fixture
 * directory and use static calls that act on the current engine. Components write their lifecycle
 * calls to Journal(), which is shared, so tests clear it before the steps they want to observe.
 * Queued scene loads take effect when Frame() runs, whereas LoadSceneNow finishes before it
 * returns. Failed loads are compared with the state before them: same active scene, same object
 * count, empty journal.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/SceneTestTypes.h"
#include "data/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/platform/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRuntime.h"

using namespace engine;
using namespace scenetest;

namespace {
// The root has to be in the config before the Engine is constructed from it.
// STILLWATER_TEST_FIXTURES must be defined as a string when compiling.
EngineConfig FixtureConfig() {
  EngineConfig cfg;
  cfg.resourceRoot = std::filesystem::path(STILLWATER_TEST_FIXTURES) / "data";
  return cfg;
}

// The path is relative to root and leaves out root's own name, as in "Seat/Point". Gives null when
// nothing is found there; root itself must not be null.
GameObject* At(GameObject* root, const char* path) {
  Transform* t = root->transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

// World positions are computed through parent transforms, so exact float equality would be too
// strict.
bool Near(const Vector3& a, const Vector3& b) { return glm::length(a - b) < 1e-4f; }

// Matches whole lines, so the text after the object's name has to agree as well.
size_t Count(const std::string& line) {
  return static_cast<size_t>(std::count(Journal().begin(), Journal().end(), line));
}
}  // namespace

TEST(Prefabs, AnInstanceReferencesItselfAndACopyOfItReferencesTheCopy) {
  Engine e(FixtureConfig());
  auto pew = Resources::LoadPrefab("Prefabs/Pew");
  ASSERT_TRUE(pew);
  EXPECT_EQ(Resources::LoadPrefab("Prefabs/Pew"), pew);  // parsed once

  GameObject* a = Instantiate(*pew);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->name(), "Pew(Clone)");
  EXPECT_EQ(a->layer(), 10);
  EXPECT_EQ(a->tag(), "church");
  auto* seat = a->GetComponent<Seat>();
  ASSERT_TRUE(seat);
  EXPECT_EQ(seat->number, 1);
  EXPECT_EQ(seat->tint, Color(128 / 255.0f, 64 / 255.0f, 32 / 255.0f, 1));
  // References stored as paths in the file must resolve inside this instance.
  EXPECT_EQ(seat->point.get(), At(a, "Seat/Point")->transform());
  EXPECT_EQ(seat->owner.get(), a);
  ASSERT_EQ(seat->path.size(), 3u);
  EXPECT_EQ(seat->path[1].get(), a->transform()->Find("Seat")->GetChild(1));
  EXPECT_FALSE(seat->path[1]->gameObject()->activeSelf());
  auto* lane = At(a, "Board")->GetComponent<Lane>();
  ASSERT_EQ(lane->routes.size(), 2u);
  EXPECT_EQ(lane->routes[0].points[1].get(), seat->point.get());
  // Seat sits at y 0.5, as checked further down, and the point adds z 1 to it.
  EXPECT_TRUE(Near(seat->point->position(), {0, 0.5f, 1}));

  // A copy of a live object: its references lead into the copy, outside ones stay.
  GameObject* outside = GameObject::Create("Outside");
  // Outside is not below a, so this reference must still lead to the same Seat after the copy.
  seat->next = outside->AddComponent<Seat>();
  GameObject* holder = GameObject::Create("Holder");
  holder->transform()->SetPosition({5, 0, 0});
  // The copy reports this component as an error and goes on without it; the rest of the object is
  // still copied.
  a->AddComponent<Unlisted>();
  LogCapture log;
  // The suffix is added to the source's current name, so copying a clone repeats it.
  GameObject* b = Instantiate(a, holder->transform());
  EXPECT_TRUE(log.Contains("Unlisted on 'Pew(Clone)' is not copied", LogLevel::Error));
  EXPECT_EQ(b->name(), "Pew(Clone)(Clone)");
  EXPECT_EQ(b->transform()->parent(), holder->transform());
  auto* copy = b->GetComponent<Seat>();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->point.get(), At(b, "Seat/Point")->transform());
  EXPECT_EQ(copy->owner.get(), b);
  EXPECT_EQ(copy->path[1].get(), b->transform()->Find("Seat")->GetChild(1));
  EXPECT_EQ(copy->next.get(), seat->next.get());
  EXPECT_EQ(copy->tint, seat->tint);
  EXPECT_EQ(At(b, "Board")->GetComponent<Lane>()->routes[0].points[1].get(), copy->point.get());
  EXPECT_FALSE(b->transform()->Find("Seat")->GetChild(1)->gameObject()->activeSelf());
  EXPECT_EQ(b->layer(), 10);
  EXPECT_EQ(b->GetComponent<Unlisted>(), nullptr);
  // The holder's x of 5 is added to the original's {0, 0.5, 1}.
  EXPECT_TRUE(Near(copy->point->position(), {5, 0.5f, 1}));

  // Changing the copy leaves the original alone.
  copy->number = 99;
  // The original must keep its three entries, which shows the two seats don't share one list.
  copy->path.clear();
  // After this rename "Seat/Point" no longer exists in b, yet it must still be found in a.
  At(b, "Seat/Point")->SetName("Moved");
  At(b, "Seat")->transform()->SetLocalPosition({0, 3, 0});
  b->transform()->Find("Seat")->GetChild(1)->gameObject()->SetActive(true);
  EXPECT_EQ(seat->number, 1);
  EXPECT_EQ(seat->path.size(), 3u);
  EXPECT_TRUE(At(a, "Seat/Point"));
  EXPECT_TRUE(Near(At(a, "Seat")->transform()->localPosition(), {0, 0.5f, 0}));
  EXPECT_FALSE(a->transform()->Find("Seat")->GetChild(1)->gameObject()->activeSelf());

  // A component of a template gives the copy's component.
  Lane* laneCopy = Instantiate(lane, Vector3(1, 2, 3), Quaternion());
  ASSERT_TRUE(laneCopy);
  // Passing a component copies the whole object it sits on, not just the component.
  EXPECT_EQ(laneCopy->gameObject()->name(), "Board(Clone)");
  EXPECT_TRUE(Near(laneCopy->transform()->position(), {1, 2, 3}));
  // Here Board was copied alone, so the route's target lies outside and is kept. When the whole
  // pew was copied above, a route of the same lane was redirected into the copy.
  EXPECT_EQ(laneCopy->routes[0].points[0].get(), lane->routes[0].points[0].get());  // outside the copy
}

TEST(Prefabs, NestedInstancesOverridesAndAddedParts) {
  Engine e(FixtureConfig());
  Journal().clear();
  auto row = Resources::LoadPrefab("Prefabs/Row");
  ASSERT_TRUE(row);
  GameObject* r = Instantiate(*row);
  ASSERT_TRUE(r);
  GameObject* p1 = At(r, "Pew_1");
  GameObject* p2 = At(r, "Pew_2");
  ASSERT_TRUE(p1 && p2);
  // Both children come from the same prefab; name, position and fields differ through what the row
  // sets on each instance.
  EXPECT_TRUE(Near(p2->transform()->localPosition(), {2, 0, 0}));
  auto* s1 = p1->GetComponent<Seat>();
  auto* s2 = p2->GetComponent<Seat>();
  EXPECT_EQ(s1->number, 1);
  EXPECT_EQ(s2->number, 2);
  EXPECT_EQ(s2->next.get(), s1);                               // the row's reference
  EXPECT_EQ(s2->point.get(), At(p2, "Seat/Spot")->transform());  // the pew's own, kept over the rename
  // The pew's own list has three entries. An override replaces the list as a whole, so one entry
  // remains instead of one changed and two left over.
  ASSERT_EQ(s2->path.size(), 1u);                               // replaced by the override
  EXPECT_EQ(s2->path[0].get(), At(p1, "Seat")->transform());
  EXPECT_EQ(At(p2, "Seat/Spot")->layer(), 9);
  // This child is inactive in the prefab. Turning it on for Pew_2 must not reach Pew_1, which the
  // next line checks.
  EXPECT_TRUE(p2->transform()->Find("Seat")->GetChild(1)->gameObject()->activeSelf());
  EXPECT_FALSE(p1->transform()->Find("Seat")->GetChild(1)->gameObject()->activeSelf());
  // Index 2, because Seat and Board come first.
  EXPECT_EQ(p2->transform()->GetChild(2)->gameObject()->name(), "Sign");  // added after the prefab's children
  auto* probe = p2->GetComponent<Probe>();
  ASSERT_TRUE(probe);
  EXPECT_FALSE(probe->enabled());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake Probe@Pew_2 none"}));  // disabled: no OnEnable

  // A prefab that contains itself is refused, not expanded for ever.
  std::string err;
  // Passing err hands the reason to the caller, so the test needs no log capture here.
  EXPECT_FALSE(Prefab::Load("Prefabs/Loop", &err));
  EXPECT_NE(err.find("prefab 'Prefabs/Loop' contains itself"), std::string::npos) << err;
}

TEST(Scenes, ASceneWakesUpOnlyWhenItAndItsReferencesAreComplete) {
  Engine e(FixtureConfig());
  Journal().clear();
  GameObject* keeper = GameObject::Create("Keeper");
  // Keeper must outlive both scene changes below; Doomed is created the same way but without this
  // call and goes with the first one.
  DontDestroyOnLoad(keeper);
  GameObject* doomed = GameObject::Create("Doomed");
  // A Ref turns false once its object is destroyed, which the raw pointer could not show.
  Ref<GameObject> doomedRef(doomed);
  int loaded = 0;
  std::string loadedName;
  int id = SceneManager::AddSceneLoaded([&](Scene* s) {
    ++loaded;
    loadedName = s->name();
  });

  // Only queued here: the listener has not run and the old objects are still alive until Frame().
  SceneManager::LoadScene("Church");
  EXPECT_EQ(loaded, 0);  // waits for the end of the frame
  EXPECT_TRUE(doomedRef);
  e.Frame(1.0 / 60);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(loadedName, "Church");
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Church");
  EXPECT_FALSE(doomedRef);
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);
  EXPECT_EQ(e.loadedScenes().size(), 1u);

  // The early type woke first; every target was complete when anyone woke.
  ASSERT_GE(Journal().size(), 4u);
  EXPECT_EQ(Journal()[0], "Awake Early@Manager Church");
  // Exactly one line, so a second Awake on the same object would fail too.
  EXPECT_EQ(Count("Awake Probe@Church Pew_2+next"), 1u);
  EXPECT_EQ(Count("Awake Probe@Pew_2 none"), 1u);
  EXPECT_EQ(Count("OnEnable Probe@Church"), 1u);
  EXPECT_EQ(Count("Start Probe@Church"), 0u);  // Start waits for the next frame
  // The first frame ended with the scene awake; Start follows in this one.
  e.Frame(1.0 / 60);
  EXPECT_EQ(Count("Start Probe@Church"), 1u);
  EXPECT_EQ(Count("Start Early@Manager"), 1u);

  GameObject* church = GameObject::Find("Church");
  ASSERT_TRUE(church);
  EXPECT_TRUE(Near(church->transform()->position(), {10, 0, 5}));
  EXPECT_TRUE(Near(church->transform()->eulerAngles(), {0, 180, 0}));
  EXPECT_EQ(church->tag(), "church");
  // Inside the scene, a prefab instance keeps the prefab's name.
  EXPECT_TRUE(GameObject::Find("Church/Rows/Row/Pew_2"));

  EXPECT_EQ(GameObject::Find("Manager")->GetComponent<EarlyProbe>()->rank, 3);  // a field of its own beside the inherited

  // Templates in the scene stay asleep until copied.
  auto* spawner = GameObject::Find("Manager")->GetComponent<Spawner>();
  ASSERT_TRUE(spawner && spawner->templ && spawner->prefab);
  // Inactive in the hierarchy while it lies among the scene's templates. The copy below gets
  // Church as its parent and is active there.
  EXPECT_FALSE(spawner->templ->activeInHierarchy());
  // The field holds the same cached prefab object that loading by name returns, so the file isn't
  // parsed again for it.
  EXPECT_EQ(spawner->prefab.get(), Resources::LoadPrefab("Prefabs/Pew").get());
  GameObject* spawned = Instantiate(spawner->templ, church->transform());
  EXPECT_TRUE(spawned->activeInHierarchy());
  EXPECT_EQ(spawned->name(), "PewTemplate(Clone)");
  EXPECT_EQ(spawned->GetComponent<Seat>()->owner.get(), spawned);
  EXPECT_TRUE(Instantiate(spawner->prefab, church->transform()));

  // Loading another scene replaces this one.
  Journal().clear();
  SceneManager::LoadScene("Office");
  e.Frame(1.0 / 60);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Office");
  EXPECT_EQ(GameObject::Find("Church"), nullptr);
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);
  EXPECT_EQ(Count("OnDestroy Probe@Church"), 1u);
  EXPECT_EQ(Count("Awake Probe@Office Office"), 1u);
  // One call per completed load: Church, then Office.
  EXPECT_EQ(loaded, 2);
  // The listener captures loaded and loadedName by reference, and both are destroyed before the
  // engine, so it is removed while they still exist.
  SceneManager::RemoveSceneLoaded(id);
}

TEST(Scenes, AnAsyncLoadWaitsAtNinetyPercentUntilAllowed) {
  Engine e(FixtureConfig());
  ASSERT_TRUE(SceneManager::LoadSceneNow("Office"));
  Scene* office = SceneManager::GetActiveScene();
  // Lets Office run a first frame, so its own start-up lines are in the journal before it is
  // cleared.
  e.Frame(1.0 / 60);
  Journal().clear();

  auto op = SceneManager::LoadSceneAsync("Church");
  // Has to be set before the next Frame(). With activation allowed, a single frame is enough to
  // finish, as the end of this test shows.
  op->allowSceneActivation = false;
  EXPECT_EQ(op->progress(), 0.0f);
  EXPECT_FALSE(op->isDone());
  // Several frames, to show that the load holds at 0.9 and doesn't slip through after the first.
  for (int i = 0; i < 5; ++i) {
    e.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene(), office);
    EXPECT_EQ(GameObject::Find("Church"), nullptr);
  }
  // Empty means two things: nothing in Church woke early, and nothing in Office was torn down
  // while waiting.
  EXPECT_TRUE(Journal().empty());

  op->allowSceneActivation = true;
  e.Frame(1.0 / 60);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_TRUE(op->error().empty());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Church");
  EXPECT_TRUE(GameObject::Find("Church"));
  EXPECT_EQ(GameObject::Find("Office"), nullptr);

  // A missing scene is done at once with its error, and nothing changes.
  auto bad = SceneManager::LoadSceneAsync("NoSuchScene");
  e.Frame(1.0 / 60);
  EXPECT_TRUE(bad->isDone());
  // Stays below 0.9, the value that marks a scene ready and waiting for activation, so callers
  // must look at isDone() and error() and not wait for 0.9.
  EXPECT_LT(bad->progress(), 0.9f);
  EXPECT_EQ(bad->error(), "scenes/NoSuchScene.json: no such resource");
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Church");
}

TEST(Scenes, ABrokenSceneNamesFileAndPathAndLeavesTheOldSceneInPlace) {
  struct Case {
    const char* scene;
    const char* error;
  };
  // Paths count from 0 and name the innermost value at fault:
  // /roots/1/components/0/fields/routes/1/points/1 is the second point of the second route. When a
  // prefab fails, its own message is embedded and followed by the place in the scene that uses it.
  // A misspelt key or field is an error here, unlike in ParseRecord, which skips unknown keys.
  const std::vector<Case> cases = {
      {"BrokenSyntax", "scenes/BrokenSyntax.json: JSON parse error at byte 67"},
      {"BrokenType", "scenes/BrokenType.json: unknown component type 'Nonexistent' at /roots/1/children/0/components/0/type"},
      {"BrokenField",
       "scenes/BrokenField.json: expected a path (string) or null, found number at "
       "/roots/1/components/0/fields/routes/1/points/1"},
      {"BrokenRef", "scenes/BrokenRef.json: no object at path 'Broken/Nowhere' at /roots/0/components/0/fields/target"},
      {"BrokenRefType", "scenes/BrokenRefType.json: 'Broken/Child' has no Seat at /roots/0/components/0/fields/next"},
      {"BrokenPrefab",
       "scenes/BrokenPrefab.json: prefab 'Prefabs/Missing' can't be loaded: Prefabs/Missing.json: no such resource at "
       "/roots/1/prefab"},
      {"BrokenLoop", "prefab 'Prefabs/Loop' contains itself"},
      {"BrokenKey", "scenes/BrokenKey.json: unknown key 'postion' at /roots/0/children/0/postion"},
      {"BrokenOverride",
       "scenes/BrokenOverride.json: no object 'Seat/Nothing' in prefab 'Prefabs/Pew' at /roots/1/overrides/0/path"},
      {"BrokenUnknownField", "scenes/BrokenUnknownField.json: unknown field 'numbr' of Seat at /roots/0/components/1/fields/numbr"},
      {"../Prefabs/Pew", "is not a plain name"},
  };
  Engine e(FixtureConfig());
  ASSERT_TRUE(SceneManager::LoadSceneNow("Church"));
  e.Frame(1.0 / 60);
  Scene* church = SceneManager::GetActiveScene();
  // Turns false if Church is destroyed, even if an identical scene were put in its place.
  Ref<GameObject> root(GameObject::Find("Church"));
  // Taken after a full frame, so the number is settled. Objects built before an error was found
  // must be gone again for it to match.
  const size_t objects = e.objectCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Journal().clear();
    LogCapture log;
    SceneManager::LoadScene(c.scene);
    e.Frame(1.0 / 60);
    bool named = false;
    // Searches the captured lines for one at Error level, because the failure may log more than
    // one line.
    for (const auto& line : log.lines()) named = named || (line.level == LogLevel::Error && line.text.find(c.error) != std::string::npos);
    EXPECT_TRUE(named) << (log.lines().empty() ? "" : log.lines().back().text);
    EXPECT_EQ(SceneManager::GetActiveScene(), church);
    EXPECT_EQ(e.loadedScenes().size(), 1u);
    EXPECT_TRUE(root);
    EXPECT_EQ(e.objectCount(), objects);
    EXPECT_TRUE(Journal().empty());  // nothing of the broken scene woke up or was torn down
    std::string err;
    // The same scene through the immediate call: here the reason comes back in err and the result
    // is false.
    EXPECT_FALSE(SceneManager::LoadSceneNow(c.scene, &err));
    EXPECT_NE(err.find(c.error), std::string::npos) << err;
  }
}

TEST(Prefabs, ABrokenPrefabGivesNullAndLeavesNothingAwake) {
  Engine e(FixtureConfig());
  Journal().clear();
  LogCapture log;
  EXPECT_EQ(Resources::LoadPrefab("Prefabs/Missing"), nullptr);
  EXPECT_TRUE(log.Contains("Prefabs/Missing.json: no such resource", LogLevel::Error));
  EXPECT_EQ(Resources::LoadPrefab("../scenes/Church"), nullptr);
  // Without the leading slash this name loads, so the slash alone causes the refusal.
  EXPECT_EQ(Resources::LoadPrefab("/Prefabs/Pew"), nullptr);

  // Its shape is fine, so it loads; building it finds the reference that leads nowhere.
  auto bad = Resources::LoadPrefab("Prefabs/BadRef");
  ASSERT_TRUE(bad);
  // Counted after the prefab is loaded and before it is built, so the difference would be
  // leftovers of the failed build.
  const size_t before = e.objectCount();
  EXPECT_EQ(Instantiate(*bad), nullptr);
  EXPECT_TRUE(log.Contains("Prefabs/BadRef.json: no object at path 'Nowhere' at /components/1/fields/point",
                           LogLevel::Error));
  EXPECT_EQ(GameObject::Find("BadRef"), nullptr);
  // Run before counting again, so objects whose removal waits for the end of the frame are gone
  // too.
  e.Frame(1.0 / 60);
  EXPECT_EQ(e.objectCount(), before);
  EXPECT_TRUE(Journal().empty());
}

TEST(Scenes, EachEngineKeepsItsOwnPrefabCacheAndListeners) {
  // A weak_ptr watches the prefab without keeping it alive. The local pew goes at the end of the
  // block, which leaves the engine's cache as the owner under test.
  std::weak_ptr<const Prefab> cached;
  {
    Engine e(FixtureConfig());
    auto pew = Prefab::Load("Prefabs/Pew");
    ASSERT_TRUE(pew);
    cached = pew;
  }
  EXPECT_TRUE(cached.expired());  // the cache went with its engine

  Engine outer(FixtureConfig());
  auto pew = Prefab::Load("Prefabs/Pew");
  int outerLoads = 0;
  SceneManager::AddSceneLoaded([&](Scene*) { ++outerLoads; });
  {
    // While inner exists, the static calls go to it; when it is destroyed they return to outer, as
    // the last line checks.
    Engine inner(FixtureConfig());
    // The outer prefab is still held by pew, so a different pointer really means a second object
    // and not a reused address.
    EXPECT_NE(Prefab::Load("Prefabs/Pew"), pew);
    // Static calls would reach inner now, so outer's cache is asked through its own runtime.
    EXPECT_EQ(SceneRuntime::Of(outer).FindPrefab("Prefabs/Pew"), pew);
    ASSERT_TRUE(SceneManager::LoadSceneNow("Church"));
  }
  EXPECT_EQ(outerLoads, 0);
  EXPECT_EQ(Prefab::Load("Prefabs/Pew"), pew);
}

// Building walks a scene recursively, so nesting past a fixed depth (far above the game's) is
// refused with the file and the place, however it is reached: plain children, a chain of
// prefab files, or a shallow prefab placed deep.
TEST(Scenes, NestingPastTheLimitIsRefusedWithTheFileAndThePlace) {
  TempDir dir;
  std::filesystem::create_directories(dir / "scenes");
  std::filesystem::create_directories(dir / "Prefabs");
  auto write = [&](const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; };
  // Wraps leaf in depth objects: children(2, "{}") is an n holding an n holding {}. Loops instead
  // of recursing, so a depth of 60000 is no strain on the test itself.
  auto children = [](int depth, const std::string& leaf) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += R"({"name": "n", "children": [)";
    s += leaf;
    for (int i = 0; i < depth; ++i) s += "]}";
    return s;
  };
  // Chain/P0 holds Chain/P1 ... up to Chain/P20000; Short/P0 ... Short/P59 is a chain of 60.
  auto chain = [&](const std::string& name, int length) {
    std::filesystem::create_directories(dir / "Prefabs" / name);
    // File i refers to file i + 1 and the last one has no children, so length 60 writes P0 to P59
    // and makes 60 levels of objects.
    for (int i = 0; i < length; ++i)
      write("Prefabs/" + name + "/P" + std::to_string(i) + ".json",
            i + 1 < length ? R"({"name": "p", "children": [{"prefab": "Prefabs/)" + name + "/P" + std::to_string(i + 1) + R"("}]})"
                           : R"({"name": "end"})");
  };
  chain("Chain", 20000);
  chain("Short", 60);
  const std::string shortRef = R"({"prefab": "Prefabs/Short/P0"})";
  write("scenes/Deep.json", R"({"roots": [)" + children(60000, "{}") + "]}");
  write("scenes/Chained.json", R"({"roots": [{"prefab": "Prefabs/Chain/P0"}]})");
  // 60 wrappers plus the 60 levels of Short make 120, over the limit of 100. The first root places
  // the same prefab at the top, where it fits, so the depth must be counted per placement and not
  // just when the prefab is first loaded.
  write("scenes/PlacedDeep.json", R"({"roots": [)" + shortRef + "," + children(60, shortRef) + "]}");
  // 40 wrappers plus 60 levels make exactly 100. The plain branch has 98 wrappers and a leaf, 99
  // objects; with two brackets per wrapper, two around the roots and one for the leaf, the JSON is
  // nested 199 deep, just under its limit of 200.
  write("scenes/JustInside.json", R"({"roots": [)" + shortRef + "," + children(40, shortRef) + "," + children(98, "{}") + "]}");
  struct Case {
    const char* scene;
    // Fragments that must all occur in the message; what stands between them is not compared.
    std::vector<std::string> error;  // empty: loads
  };
  const std::vector<Case> cases = {
      {"Deep", {"scenes/Deep.json: nested deeper than 200 levels at /roots/0/children/0/children/0/"}},
      {"Chained", {"scenes/Chained.json: prefab 'Prefabs/Chain/P0' can't be loaded: Prefabs/Chain/P0.json:",
                   "objects nested deeper than 100 levels (prefab instances included)"}},
      {"PlacedDeep", {"scenes/PlacedDeep.json: objects nested deeper than 100 levels", "at /roots/1/children/0"}},
      {"JustInside", {}},
  };
  EngineConfig cfg;
  cfg.resourceRoot = dir.path();
  Engine e(cfg);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    std::string err;
    const bool loaded = SceneManager::LoadSceneNow(c.scene, &err);
    EXPECT_EQ(loaded, c.error.empty()) << err;
    // The message is cut to 400 characters on failure, since paths into deeply nested input can
    // get very long.
    for (const std::string& part : c.error) EXPECT_NE(err.find(part), std::string::npos) << part << "\n" << err.substr(0, 400);
  }
}
