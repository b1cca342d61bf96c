/*
 * Follows pooled objects from the factory to the caller and back to the idle store, for the named
 * pools of ObjectPoolManager and for the standalone GameObjectPool. It also covers two lookup
 * tables, one by category and one by key. The Pools fixture gives each of its tests a new engine
 * and one named pool whose factory counts the copies it makes. Destroyed objects are checked only
 * after a further e.Frame call, through Ref handles that then read as false. The category table is
 * static and outlives an engine, so its tests clear it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameObjectPool.h"
#include "core/ObjectInfo.h"
#include "core/ObjectPoolManager.h"
#include "core/ObjectsClassify.h"
#include "core/ObjectsShowOrHide.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

using engine::GameObject;
using engine::Transform;

namespace {

// A pool whose idle queue a test can read.
struct InspectPool : ObjectPool {
  // The front is the next object to be handed out and the back is the latest one returned. The
  // reference is const, so a test cannot disturb that order.
  const std::deque<engine::Ref<GameObject>>& idle() const { return objQueue; }
};

// Every call makes a new object, so comparing pointers shows whether a pool reused one. The lambda
// keeps the raw counter pointer, so the counter has to live as long as the factory is called; null
// turns counting off.
ObjectFactory Icons(int* made = nullptr) {
  return [made](Transform* parent) {
    if (made) ++*made;
    return GameObject::Create("icon", parent);
  };
}

class Pools : public ::testing::Test {
 protected:
  // Declared first, so the engine is built before the pool pointer and destroyed after it.
  engine::Engine e;
  std::shared_ptr<InspectPool> pool;

  void SetUp() override {
    pool = ObjectPoolManager::instance().CreateObjectPool<InspectPool>("fly_coin_pool");
    // A fatal failure in SetUp keeps the test body from running, so the tests can use pool without
    // checking it.
    ASSERT_NE(pool, nullptr);
    pool->prefab = Icons(&made);
  }
  int made = 0;
};

TEST_F(Pools, RegistryHangsEachPoolUnderItsRootAndReturnsItByName) {
  GameObject* root = GameObject::Find("ObjcetPoolManager");
  ASSERT_NE(root, nullptr);
  ASSERT_NE(root->transform()->Find("fly_coin_pool"), nullptr);
  auto& registry = ObjectPoolManager::instance();
  // Asking again under a used name gives back the existing pool, also when the request names its
  // base type.
  EXPECT_EQ(registry.CreateObjectPool<InspectPool>("fly_coin_pool"), pool);
  EXPECT_EQ(registry.CreateObjectPool<ObjectPool>("fly_coin_pool"), pool);
  // OtherPool shares only the base class with the pool stored under that name, so the request
  // yields null and the stored pool stays registered.
  struct OtherPool : ObjectPool {};
  EXPECT_EQ(registry.CreateObjectPool<OtherPool>("fly_coin_pool"), nullptr);
  EXPECT_TRUE(registry.IsContainsPool("fly_coin_pool"));
  EXPECT_EQ(registry.GetGameObject("no_such_pool", 0), nullptr);
  registry.RemoveGameObject("no_such_pool", root, true);  // ignored
  EXPECT_TRUE(root->activeSelf());
}

TEST_F(Pools, ANewSceneStartsAnEmptyRegistry) {
  engine::Scene* old = e.activeScene();
  // The new scene is made active before the old one is unloaded, and the registry's new root is
  // expected in it at the end.
  e.SetActiveScene(e.CreateScene("PlayScene_2"));
  e.UnloadScene(old);
  auto& registry = ObjectPoolManager::instance();
  EXPECT_TRUE(registry.IsContainsPool("fly_coin_pool"));  // stale until a pool is made
  // Creating a pool is the step that drops the entries of the unloaded scene; the query above did
  // not.
  auto fresh = registry.CreateObjectPool<InspectPool>("fly_star_pool");
  EXPECT_FALSE(registry.IsContainsPool("fly_coin_pool"));
  GameObject* root = GameObject::Find("ObjcetPoolManager");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->scene(), e.activeScene());
}

TEST_F(Pools, HandsOutPlacedCopiesWithTheirPoolAndLifetime) {
  // The arguments after the name are position, Euler angles in degrees and lifetime, where 0 means
  // no automatic return.
  GameObject* obj = ObjectPoolManager::instance().GetGameObject(
      "fly_coin_pool", engine::Vector3(1, 2, 3), engine::Vector3(0, 90, 0), 0);
  ASSERT_NE(obj, nullptr);
  EXPECT_TRUE(obj->activeSelf());
  EXPECT_EQ(obj->transform()->parent(), GameObject::Find("ObjcetPoolManager/fly_coin_pool")->transform());
  EXPECT_NEAR(obj->transform()->position().z, 3, 1e-5);
  EXPECT_NEAR(obj->transform()->eulerAngles().y, 90, 1e-3);
  // The copy carries its pool's name and its lifetime in an ObjectInfo component, although the
  // factory adds none.
  auto* info = obj->GetComponent<ObjectInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->poolName, "fly_coin_pool");
  EXPECT_EQ(info->lifetime, 0);
}

TEST_F(Pools, NegativeLifetimeIsRefused) {
  engine::LogCapture cap;
  EXPECT_EQ(pool->Get(-1), nullptr);
  EXPECT_TRUE(cap.Contains("-------Error : lifeTime-------", engine::LogLevel::Error));
  // The count of 0 shows that the lifetime is checked before the factory is called.
  EXPECT_EQ(made, 0);
}

TEST_F(Pools, IdleQueueKeepsMaxCountPlusOneAndDestroysTheRest) {
  pool->maxCount = 10;
  std::vector<GameObject*> out;
  for (int i = 0; i < 12; ++i) out.push_back(pool->Get(0));
  // With maxCount 10 the eleventh return still finds only 10 idle objects and is accepted. The
  // twelfth finds 11 and is destroyed.
  for (GameObject* obj : out) pool->Remove(obj, true);
  EXPECT_EQ(pool->idle().size(), 11u);
  // Taken before the frame that carries out the destruction: a Ref turns false when its object
  // goes, while the raw pointer in out would dangle.
  engine::Ref<GameObject> twelfth = out[11], eleventh = out[10];
  e.Frame(0.02);
  EXPECT_FALSE(twelfth);
  EXPECT_TRUE(eleventh);
  EXPECT_FALSE(out[10]->activeSelf());

  // Reused first in, first out: no new copies while idle ones are there.
  EXPECT_EQ(pool->Get(0), out[0]);
  EXPECT_EQ(made, 12);
}

TEST_F(Pools, ReturningTwiceLogsAndKeepsOneEntry) {
  GameObject* obj = pool->Get(0);
  // Capturing starts before both returns, so a count of exactly 1 also shows that the first one
  // does not log this text.
  engine::LogCapture cap;
  pool->Remove(obj, true);
  pool->Remove(obj, true);
  EXPECT_EQ(pool->idle().size(), 1u);
  int lines = 0;
  for (auto& l : cap.lines()) lines += l.text == "----对象已在池中不能销毁-----";
  EXPECT_EQ(lines, 1);
}

TEST_F(Pools, ObjectWithALifetimeReturnsItselfToTheTailOfTheQueue) {
  GameObject* idle = pool->Get(0);
  GameObject* timed = pool->Get(1.2f);
  GameObject* kept = pool->Get(0);
  // Returned while timed is still out, so it takes the front of the queue and timed has to line up
  // behind it.
  pool->Remove(idle, true);
  // The two loops straddle the 1.2 s lifetime: still out after 1.1 s, back in the pool by 1.3 s.
  for (int i = 0; i < 55; ++i) e.Frame(0.02);  // 1.1 s
  EXPECT_TRUE(timed->activeSelf());
  for (int i = 0; i < 10; ++i) e.Frame(0.02);  // 1.3 s
  EXPECT_FALSE(timed->activeSelf());
  ASSERT_EQ(pool->idle().size(), 2u);
  EXPECT_EQ(pool->idle().back().get(), timed);
  for (int i = 0; i < 100; ++i) e.Frame(0.02);
  EXPECT_TRUE(kept->activeSelf());  // lifetime 0: out until returned by hand
}

TEST_F(Pools, ReturnedByHandBeforeItsLifetimeItStaysIdle) {
  GameObject* timed = pool->Get(0.5f);
  e.Frame(0.2);
  pool->Remove(timed, true);
  GameObject* again = pool->Get(0);  // handed out again, now without a lifetime
  EXPECT_EQ(again, timed);
  // One second passes, well beyond the 0.5 s of the first use. A countdown left over from that use
  // would switch the object off here.
  for (int i = 0; i < 10; ++i) e.Frame(0.1);
  EXPECT_TRUE(again->activeSelf());
}

TEST_F(Pools, DestroyedIdleObjectIsReplacedByANewCopy) {
  GameObject* obj = pool->Get(0);
  pool->Remove(obj, true);
  // The object dies while the queue still holds its entry. Get has to pass over that entry and
  // call the factory, hence two copies made and an empty queue.
  engine::Destroy(obj);
  e.Frame(0.02);
  GameObject* next = pool->Get(0);
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->activeSelf());
  EXPECT_EQ(made, 2);
  EXPECT_TRUE(pool->idle().empty());
}

TEST(GameObjectPools, IdleObjectsAreReusedWhereTheyAreAndReturnedOnlyOnce) {
  engine::Engine e;
  GameObjectPool pool(Icons());
  Transform* hud = GameObject::Create("HUD")->transform();
  Transform* overlay = GameObject::Create("Overlay")->transform();
  // The parent argument matters only when a new copy is made; the overlay request further down
  // gets the idle object still under hud.
  GameObject* a = pool.GetGameObject(hud);
  EXPECT_EQ(a->transform()->parent(), hud);
  pool.RemoveGameObject(a);
  pool.RemoveGameObject(a);  // a second return changes nothing
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool.deathPool.size(), 1u);
  EXPECT_TRUE(pool.livePool.empty());

  GameObject* again = pool.GetGameObject(overlay);
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->transform()->parent(), hud);  // idle objects keep their place
  EXPECT_TRUE(again->activeSelf());
  GameObject* fresh = pool.GetGameObject(overlay);
  EXPECT_NE(fresh, a);  // not handed out twice
  EXPECT_EQ(fresh->transform()->parent(), overlay);
  EXPECT_EQ(pool.livePool.size(), 2u);

  pool.RemoveGameObject(fresh);
  // One handle for a live object and one for an idle one, since Clean has to destroy both kinds
  // and empty both lists.
  engine::Ref<GameObject> liveOne = a, idleOne = fresh;
  pool.Clean();
  e.Frame(0.02);
  EXPECT_FALSE(liveOne);
  EXPECT_FALSE(idleOne);
  EXPECT_TRUE(pool.livePool.empty() && pool.deathPool.empty());
}

GameObject* Classified(const std::string& name, const std::string& type) {
  GameObject* go = GameObject::Create(name);
  // The object is inactive while the component is added, so that typeName is already set when
  // activation comes and the object is listed under the right category.
  go->SetActive(false);
  go->AddComponent<ObjectsClassify>()->typeName = type;
  go->SetActive(true);
  return go;
}

TEST(ObjectsClassifyTable, DestroyingOneRegistrantRemovesOnlyIt) {
  // Entries from an earlier test would otherwise be counted, because the table is static.
  ObjectsClassify::typeObjectsDic.clear();
  engine::Engine e;
  GameObject* a = Classified("a", "limit");
  GameObject* b = Classified("b", "limit");
  GameObject* c = Classified("c", "other");
  // The object is already listed under this category, so attaching it again is refused and the
  // list stays at two.
  EXPECT_FALSE(ObjectsClassify::AttachObject("limit", a));
  ASSERT_EQ(ObjectsClassify::GetObjects("limit").size(), 2u);

  engine::Destroy(a);
  e.Frame(0.02);
  const auto& limit = ObjectsClassify::GetObjects("limit");
  ASSERT_EQ(limit.size(), 1u);
  EXPECT_EQ(limit[0].get(), b);
  ASSERT_EQ(ObjectsClassify::GetObjects("other").size(), 1u);
  EXPECT_EQ(ObjectsClassify::GetObjects("other")[0].get(), c);
}

TEST(ObjectsClassifyTable, UnknownCategoryGivesAnEmptyListThatIsNotStored) {
  ObjectsClassify::typeObjectsDic.clear();
  EXPECT_TRUE(ObjectsClassify::GetObjects("nobody").empty());
  // Looking up a name must not insert it, as operator[] on a map would do; otherwise each mistyped
  // category would stay in the table.
  EXPECT_EQ(ObjectsClassify::typeObjectsDic.count("nobody"), 0u);
}

TEST(ObjectsShowOrHideRegistry, ItemsAreAddressedByKeyOrByTheirObjectsName) {
  engine::Engine e;
  GameObject* hand = GameObject::Create("PointHand");
  GameObject* relicHint = GameObject::Create("hint");
  GameObject* replaced = GameObject::Create("old");
  GameObject* host = GameObject::Create("ObjectsShowOrHide");
  host->SetActive(false);
  auto* registry = host->AddComponent<ObjectsShowOrHide>();
  // The items are filled in before the host is activated. An empty key then takes its object's
  // name, and of two items with the same key the later one wins, so "old" is never reached by its
  // key.
  registry->objectItems = {{"", hand}, {"RemainsGuide", replaced}, {"RemainsGuide", relicHint}};
  host->SetActive(true);
  EXPECT_EQ(ObjectsShowOrHide::Instance(), registry);
  EXPECT_EQ(registry->objectItems[0].key, "PointHand");

  registry->Hide("PointHand");
  EXPECT_FALSE(hand->activeSelf());
  // Showing an item with a position both moves it and switches it on again.
  registry->ShowObj("PointHand", engine::Vector3(4, 0, 2));
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_NEAR(hand->transform()->position().x, 4, 1e-5);
  registry->Hide("RemainsGuide");
  EXPECT_FALSE(relicHint->activeSelf());
  EXPECT_TRUE(replaced->activeSelf());
  registry->Hide("nothing");  // unknown keys do nothing
}

}  // namespace
