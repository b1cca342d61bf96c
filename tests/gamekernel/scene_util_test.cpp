/*
 * Tests the scene helpers: Tavek's tree walks, child order, curves, shuffle, table lookup and
 * paths, ComUtil's get-or-add, and the TransferChildren component. Tests that touch objects build
 * a small tree by hand under their own engine and compare names, sibling indexes or positions.
 * Tavek and ComUtil are called directly, while TransferChildren does its work inside e.Frame once
 * its start flag is set.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ComUtil.h"
#include "core/Tavek.h"
#include "core/TransferChildren.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Reads through each pointer, so a list padded with null entries must not be passed in.
std::vector<std::string> NamesOf(const std::vector<Transform*>& list) {
  std::vector<std::string> out;
  for (Transform* t : list) out.push_back(t->gameObject()->name());
  return out;
}

TEST(Tavek, GetAllChildWalksDepthFirstInChildOrder) {
  engine::Engine e;
  Transform* root = GameObject::Create("root")->transform();
  Transform* a = GameObject::Create("A", root)->transform();
  GameObject::Create("A1", a);
  GameObject::Create("B", root);
  std::vector<Transform*> list;
  // The flag decides whether the starting transform itself is listed. Entries are appended, so the
  // list has to be cleared before it is used again.
  Tavek::GetAllChild(list, root, true);
  EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"root", "A", "A1", "B"}));
  list.clear();
  Tavek::GetAllChild(list, root, false);
  EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"A", "A1", "B"}));
}

TEST(Tavek, GetAllChildStopsDescendingPastAThousandEntries) {
  engine::Engine e;
  Transform* root = GameObject::Create("root")->transform();
  Transform* deep = GameObject::Create("deep", root)->transform();
  GameObject::Create("hidden", deep);
  // The null entries only fill the list up to the limit. At 1001 the walk returns at once and does
  // not even add the root.
  std::vector<Transform*> list(1001, nullptr);
  Tavek::GetAllChild(list, root, true);
  EXPECT_EQ(list.size(), 1001u);
  // At exactly 1000 the walk still goes ahead: deep becomes entry 1001, and the call for its
  // children then stops, so "hidden" is never listed.
  list.resize(1000);
  Tavek::GetAllChild(list, root, false);  // deep is still listed; below it the walk stops
  EXPECT_EQ(list.size(), 1001u);
  EXPECT_EQ(list.back(), deep);
}

TEST(Tavek, ChildOrderClampsToTheLastPlace) {
  engine::Engine e;
  Transform* parent = GameObject::Create("panel")->transform();
  std::vector<Transform*> kids;
  for (const char* n : {"a", "b", "c", "d"}) kids.push_back(GameObject::Create(n, parent)->transform());
  // With four children the last index is 3, so 10 is cut to 3.
  Tavek::SetGameObjectChildOrder(kids[0], 10);
  EXPECT_EQ(kids[0]->GetSiblingIndex(), 3);
  Tavek::SetGameObjectChildOrder(kids[0], 1);
  EXPECT_EQ(kids[0]->GetSiblingIndex(), 1);
}

TEST(Tavek, BezierForms) {
  const Vector3 p0(0, 0, 0), p1(1, 2, 0), p2(4, 0, 1), p3(5, 5, 5);
  // A t outside 0..1 is limited, so the curve never runs past its end points.
  EXPECT_EQ(Tavek::Bezier(p0, p1, p2, 1.5f), p2);
  EXPECT_EQ(Tavek::Bezier(p0, p1, p2, -1.0f), p0);
  for (float t : {0.0f, 0.25f, 0.5f, 0.9f}) {
    // The braced list selects the overload that takes any number of points. It has to agree with
    // the fixed three and four point forms, apart from rounding.
    Vector3 q = Tavek::Bezier(p0, p1, p2, t), lq = Tavek::Bezier({p0, p1, p2}, t);
    Vector3 c = Tavek::Bezier(p0, p1, p2, p3, t), lc = Tavek::Bezier({p0, p1, p2, p3}, t);
    EXPECT_NEAR(glm::length(q - lq), 0, 1e-5) << t;
    EXPECT_NEAR(glm::length(c - lc), 0, 1e-5) << t;
  }
  // An empty list of points gives the zero vector. The type is spelled out so that the vector
  // overload is the one called.
  EXPECT_EQ(Tavek::Bezier(std::vector<Vector3>{}, 0.5f), Vector3(0));
  // From (1, 1) to (1, 3) is straight up, so the angle is in degrees and measured from the x axis.
  EXPECT_FLOAT_EQ(Tavek::PointToAngle({1, 1}, {1, 3}), 90);
  EXPECT_EQ(Tavek::GetNormal(Vector3(1, 0, 0), Vector3(0, 1, 0)), Vector3(0, 0, 1));
}

TEST(Tavek, ShuffleDrawsEveryPartnerOverTheWholeArray) {
  engine::Engine e;
  std::vector<int> one{7};
  Tavek::ShuffleCards(one);
  EXPECT_EQ(one, std::vector<int>{7});

  std::vector<int> cards{0, 1, 2, 3, 4, 5, 6, 7};
  e.random().Seed(42);
  Tavek::ShuffleCards(cards);
  // The same draws replayed by hand: index i swaps with a partner from [0, n), not [i, n).
  std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
  // The same seed restarts the same sequence. The replay matches only while ShuffleCards draws
  // exactly once per index, in rising order and over the full range; an extra draw would shift
  // every later swap.
  e.random().Seed(42);
  for (int i = 0; i < 8; ++i) std::swap(expected[static_cast<size_t>(i)], expected[static_cast<size_t>(e.random().Range(0, 8))]);
  EXPECT_EQ(cards, expected);
}

// The type's name is part of the log text expected below, so renaming it breaks that check.
struct LevelData {
  int level = 0;
};

TEST(Tavek, CheckDictionaryNamesTheTableAndTheMissingKey) {
  std::unordered_map<int, LevelData> levels{{1, {1}}, {2, {2}}};
  LevelData row;
  EXPECT_TRUE(Tavek::CheckDictionary(levels, 2, row));
  EXPECT_EQ(row.level, 2);
  engine::LogCapture cap;
  EXPECT_FALSE(Tavek::CheckDictionary(levels, 7, row));
  ASSERT_EQ(cap.lines().size(), 1u);
  EXPECT_EQ(cap.lines()[0].text, "配置表LevelData中找不到键值：7");
  std::map<std::string, int> names{{"a", 1}};
  int v = 0;
  // The same template also accepts an ordered map with string keys.
  EXPECT_FALSE(Tavek::CheckDictionary(names, std::string("b"), v));
}

TEST(Tavek, RouteFromTheTopOfTheTree) {
  engine::Engine e;
  Transform* canvas = GameObject::Create("Canvas")->transform();
  Transform* bar = GameObject::Create("StarProgress", canvas)->transform();
  Transform* bg = GameObject::Create("bg", bar)->transform();
  // Names are joined from the topmost ancestor down, with the separator only between them, so a
  // root gives just its own name.
  EXPECT_EQ(Tavek::GetRoute(bg, "/"), "Canvas/StarProgress/bg");
  EXPECT_EQ(Tavek::GetRoute(canvas, "/"), "Canvas");
}

struct Marker : engine::Behaviour {};

TEST(ComUtil, AddsOnlyWhenMissing) {
  engine::Engine e;
  GameObject* go = GameObject::Create("x");
  Marker* first = ComUtil::GetOrAddComponent<Marker>(go);
  EXPECT_NE(first, nullptr);
  // Passing the transform reaches the same object, so the component added first is found and no
  // second one appears.
  EXPECT_EQ(ComUtil::GetOrAddComponent<Marker>(go->transform()), first);
  EXPECT_EQ(go->GetComponents<Marker>().size(), 1u);
  // The cast picks the GameObject overload; a bare nullptr would fit the Transform one as well.
  EXPECT_EQ(ComUtil::GetOrAddComponent<Marker>(static_cast<GameObject*>(nullptr)), nullptr);
}

TEST(TransferChildren, MovesChildrenByExactPrefixAndReports) {
  engine::Engine e;
  GameObject* holder = GameObject::Create("Trees");
  Transform* target = GameObject::Create("Forest")->transform();
  // Only names that begin with "Tree" in this exact case should move. "tree_02" differs in case
  // and "BigTree" has the word at its end, so both stay behind.
  for (const char* n : {"Tree_01", "tree_02", "BigTree", "Tree"}) {
    GameObject* t = GameObject::Create(n, holder->transform());
    t->transform()->SetPosition(Vector3(1, 2, 3));
  }
  // Moved after the children were placed, so they are carried along to x = 1 + 10 = 11.
  holder->transform()->SetPosition(Vector3(10, 0, 0));
  auto* transfer = holder->AddComponent<TransferChildren>();
  transfer->transferTarget = target;
  transfer->childName = "Tree";
  // The flag works once: the next frame does the transfer and clears it, so it has to be set again
  // for the second run below.
  transfer->isStart = true;
  engine::LogCapture cap;
  e.Frame(0.02);
  EXPECT_FALSE(transfer->isStart);
  std::vector<std::string> moved;
  for (Transform* t : target->children()) moved.push_back(t->gameObject()->name());
  EXPECT_EQ(moved, (std::vector<std::string>{"Tree_01", "Tree"}));
  EXPECT_NEAR(target->GetChild(0)->position().x, 11, 1e-5);  // world placement kept
  EXPECT_EQ(holder->transform()->childCount(), 2);
  EXPECT_TRUE(cap.Contains(
      "转移成功!  本次转移了名称前缀为 Tree, 一共转移了 2个对象，分别：Tree_01;Tree;"));

  // Every name starts with an empty prefix, so without the refusal this run would move the two
  // children that are left.
  transfer->childName = "";
  transfer->isStart = true;
  e.Frame(0.02);
  EXPECT_TRUE(cap.Contains("子对象名称为空，转移失败！！", engine::LogLevel::Error));
  EXPECT_EQ(holder->transform()->childCount(), 2);
}

}  // namespace
