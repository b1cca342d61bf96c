/*
 * Checks that the lookups of Listed give the same answers as a walk over the scene with
 * FindObjectOfType and FindObjectsOfType. One test follows a single instance through unloading,
 * activation changes, the persistent scene and destruction. The other reshapes a tree of objects
 * and compares the full result in order. Both run tables of steps where each step acts on the
 * state the previous one left, and both end with a second engine nested in the first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Listed.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// Passing Lot as the template argument gives the type its own static lookups, such as
// Lot::FindLive. BigLot inherits them, so its instances appear in Lot's list too.
struct Lot : engine::Behaviour, Listed<Lot> {};
struct Asker : engine::Behaviour {
  // Lets a test ask questions from inside destruction, at a moment it could not reach between two
  // calls.
  std::function<void()> onDestroy;
  void OnDestroy() override {
    if (onDestroy) onDestroy();
  }
};
struct BigLot : Lot {};

// Whatever state the scene is in, the list answers what the scene walk answers.
void ExpectAsTheWalk(const char* what) {
  // Both forms are compared, since an inactive object must be missing from the first and present
  // in the second.
  EXPECT_EQ(Lot::FindLive(), engine::GameObject::FindObjectOfType<Lot>()) << what;
  EXPECT_EQ(Lot::FindLive(true), engine::GameObject::FindObjectOfType<Lot>(true)) << what << ", inactive ones too";
}

TEST(Listed, AnswersWhatTheSceneWalkAnswersInEveryState) {
  engine::Engine e;
  ExpectAsTheWalk("none yet");

  // A scene being unloaded: its objects leave the walk before they are destroyed one by one.
  engine::Scene* old = e.activeScene();
  // Proves that the callback ran. Without this flag, the checks inside it could be skipped and the
  // test would still pass.
  bool asked = false;
  engine::GameObject::Create("First")->AddComponent<Asker>()->onDestroy = [&] {
    asked = true;
    EXPECT_EQ(Lot::FindLive(), nullptr);
    EXPECT_EQ(Lot::FindLive(true), nullptr);
    ExpectAsTheWalk("while its scene unloads");
  };
  Lot* leaving = engine::GameObject::Create("Second")->AddComponent<Lot>();
  EXPECT_EQ(Lot::FindLive(), leaving);
  // The active scene is switched first, so the objects created after the unload have a live scene
  // to go to.
  e.SetActiveScene(e.CreateScene("Next"));
  e.UnloadScene(old);
  EXPECT_TRUE(asked);
  ExpectAsTheWalk("unloaded");
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  engine::GameObject* go = engine::GameObject::Create("Lot", holder->transform());
  Lot* lot = go->AddComponent<Lot>();
  EXPECT_EQ(Lot::FindLive(), lot);

  // Holds the expected answer for the plain search and for the one that includes inactive objects,
  // so a step also fails if the list and the walk agree on a wrong answer.
  struct Step {
    const char* what;
    std::function<void()> act;
    bool found;
    bool foundWithInactive;
  };
  // The order matters. After \"inactive itself\" the object stays off while its parent moves to
  // the persistent scene, hence false and true there, and only the next step makes both true. The
  // disabled component from the first step is never enabled again, so later finds also show that
  // enabling plays no part.
  const Step steps[] = {
      {"a disabled component is still found", [&] { lot->SetEnabled(false); }, true, true},
      {"an inactive parent hides it", [&] { holder->SetActive(false); }, false, true},
      {"active again", [&] { holder->SetActive(true); }, true, true},
      {"inactive itself", [&] { go->SetActive(false); }, false, true},
      {"inactive in the persistent scene", [&] { engine::Engine::Get().DontDestroyOnLoad(holder); }, false, true},
      {"active in the persistent scene", [&] { go->SetActive(true); }, true, true},
      {"asked to go", [&] { engine::Destroy(go); }, false, false},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(Lot::FindLive(), s.found ? lot : nullptr) << s.what;
    EXPECT_EQ(Lot::FindLive(true), s.foundWithInactive ? lot : nullptr) << s.what;
    ExpectAsTheWalk(s.what);
  }
  // Destroy hides the object from both searches at once, and the frame then completes the removal.
  // The old go and lot pointers are replaced right after it, while holder is still alive and
  // serves as parent again.
  e.Frame(0.02);
  go = engine::GameObject::Create("Lot again", holder->transform());
  lot = go->AddComponent<Lot>();

  // Two, the first in scene order a derived type: the walk decides.
  engine::GameObject* big = engine::GameObject::Create("Big");
  BigLot* bigLot = big->AddComponent<BigLot>();
  ExpectAsTheWalk("two");
  engine::Destroy(big);
  ExpectAsTheWalk("one asked to go");
  e.Frame(0.02);
  EXPECT_EQ(Lot::FindLive(), lot);
  (void)bigLot;

  // Another engine on top does not see this one's.
  {
    // The innermost engine is the one the static lookups refer to. When the block ends, the outer
    // engine is current again and its instance is found as before.
    engine::Engine inner;
    EXPECT_EQ(Lot::FindLive(), nullptr);
    ExpectAsTheWalk("another engine");
  }
  EXPECT_EQ(Lot::FindLive(), lot);
}

// Every listed instance in the walk's order, whatever the tree did: the list sorts what the walk
// would meet first.
TEST(Listed, ListsAllInTheOrderOfTheSceneWalk) {
  engine::Engine e;
  using engine::GameObject;
  auto expectAsTheWalk = [](const char* what) {
    // Compares whole vectors, so a wrong order, a missing entry or a duplicate fails as well.
    EXPECT_EQ(Lot::FindAllLive(), GameObject::FindObjectsOfType<Lot>()) << what;
  };
  expectAsTheWalk("none yet");
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  GameObject* a1 = GameObject::Create("A1", a->transform());
  GameObject* a2 = GameObject::Create("A2", a->transform());
  GameObject* a21 = GameObject::Create("A21", a2->transform());
  GameObject* b1 = GameObject::Create("B1", b->transform());
  // The components are added in an order that follows neither the creation of the objects nor
  // their nesting: B, A21, A1, A2 twice, B1, A. A list that merely kept the order of adding would
  // not do.
  Lot* onB = b->AddComponent<Lot>();
  a21->AddComponent<Lot>();
  a1->AddComponent<BigLot>();
  a2->AddComponent<Asker>();
  a2->AddComponent<Lot>();
  Lot* second = a2->AddComponent<BigLot>();
  b1->AddComponent<Lot>();
  a->AddComponent<Lot>();
  // Six objects carry seven components, because A2 holds a Lot and a BigLot. This also guards
  // against two empty results comparing equal.
  ASSERT_EQ(Lot::FindAllLive().size(), 7u);
  engine::Scene* other = nullptr;

  struct Step {
    const char* what;
    std::function<void()> act;
  };
  // Each move builds on the earlier ones. By the time B1 is switched off, A2 sits below it and A21
  // has become a root, so B1's own component and the two on A2 drop out, leaving four of the
  // seven.
  const Step steps[] = {
      {"as built", [] {}},
      {"a child moved to the front", [&] { a2->transform()->SetAsFirstSibling(); }},
      {"a subtree moved under another root", [&] { a2->transform()->SetParent(b1->transform()); }},
      {"a subtree moved to the roots", [&] { a21->transform()->SetParent(nullptr); }},
      {"a root moved to the front", [&] { a21->transform()->SetAsFirstSibling(); }},
      {"an inactive parent hides its subtree", [&] { b1->SetActive(false); }},
      {"active again", [&] { b1->SetActive(true); }},
      {"a component asked to go", [&] { engine::Destroy(second); }},
      {"an object asked to go, its children stay", [&] { engine::Destroy(b); }},
      {"after the frame", [&] { e.Frame(0.02); }},
      {"one in the persistent scene", [&] { e.DontDestroyOnLoad(a); }},
      {"another scene, active, with its own", [&] {
         other = e.CreateScene("Other");
         // Made active before C is created, so that C and its child belong to this scene and the
         // search has to order instances across several scenes.
         e.SetActiveScene(other);
         GameObject* c = GameObject::Create("C");
         c->AddComponent<Lot>();
         GameObject::Create("C1", c->transform())->AddComponent<BigLot>();
       }},
      {"a child made a root of the persistent scene", [&] { a1->transform()->SetParent(nullptr); }},
  };
  for (const Step& s : steps) {
    s.act();
    expectAsTheWalk(s.what);
  }
  (void)onB;
  {
    engine::Engine inner;
    EXPECT_EQ(Lot::FindAllLive(), GameObject::FindObjectsOfType<Lot>()) << "another engine";
  }
  expectAsTheWalk("back");
}

}  // namespace
