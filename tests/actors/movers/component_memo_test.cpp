// The contact callbacks' memo of the other's mover against the lookup it stands for: whatever
// is added, asked to go or destroyed in between, it answers what GetComponent answers.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ComponentMemo.h"

namespace {

// Checks ComponentMemo against a fresh GetComponent call on the same object, first over a fixed
// list of changes and then over a random run of them. Both tests build objects with a box
// collider, add and destroy movers, and compare the two answers in between. Destroy only asks and
// Engine::Frame carries the request out, so answers are compared in the time between the two as
// well as afterwards.
engine::BoxCollider* MakeBox(const std::string& name) {
  return engine::GameObject::Create(name)->AddComponent<engine::BoxCollider>();
}

Actor* Plain(const engine::Component& c) { return c.gameObject()->GetComponent<Actor>(); }

TEST(ComponentMemo, AnswersWhatTheObjectAnswersAfterEachChange) {
  engine::Engine e;
  engine::BoxCollider* box = MakeBox("Box");
  engine::BoxCollider* other = MakeBox("Other");
  Actor* first = nullptr;
  ComponentMemo<Actor, 2> memo;

  struct Step {
    const char* what;
    std::function<void()> act;
  };
  // The steps run in order and build on each other: the third sets first, which the sixth
  // destroys. The lambdas hold box by reference, so they act on whatever collider it points to by
  // then.
  const Step steps[] = {
      {"no mover on it", [] {}},
      {"asked again", [] {}},
      {"a mover added", [&] { first = box->gameObject()->AddComponent<Actor>(); }},
      {"asked again with the mover", [] {}},
      {"a second mover added", [&] { box->gameObject()->AddComponent<Actor>(); }},
      {"the first asked to go", [&] { engine::Destroy(first); }},
      {"the first gone at the frame's end", [&] { e.Frame(0.02); }},
      {"the second asked to go", [&] { engine::Destroy(box->gameObject()->GetComponent<Actor>()); }},
      {"no mover left", [&] { e.Frame(0.02); }},
      {"the object asked to go", [&] { engine::Destroy(box->gameObject()); }},
      {"a new collider where the old one was",
       [&] {
         // Carries out the destroy asked for in the step before; box dangles until the next line
         // replaces it.
         e.Frame(0.02);
         box = MakeBox("Box again");
         box->gameObject()->AddComponent<Actor>();
       }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(memo.Of(*box), Plain(*box));
    // Asking about another collider between the two checks of box shows that an answer kept for
    // one is not given for the other.
    EXPECT_EQ(memo.Of(*other), Plain(*other));
    EXPECT_EQ(memo.Of(*box), Plain(*box));
  }
}

TEST(ComponentMemo, RandomChangesAgreeWithThePlainLookup) {
  engine::Engine e;
  std::mt19937 rng(12345);
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  std::vector<engine::Ref<engine::BoxCollider>> boxes;
  ComponentMemo<Actor, 3> memo;
  int made = 0;
  for (int round = 0; round < 4000; ++round) {
    std::erase_if(boxes, [](const engine::Ref<engine::BoxCollider>& b) { return !b; });
    // With no boxes, pick(1) can only give 0, which makes one, so the other branches never index
    // an empty list. Otherwise 5, 6 and 7 compare.
    const size_t op = pick(boxes.empty() ? 1 : 8);
    if (op == 0) {
      engine::BoxCollider* b = MakeBox("Box" + std::to_string(made++));
      if (pick(2) == 0) b->gameObject()->AddComponent<Actor>();
      boxes.emplace_back(b);
    } else if (op == 1) {
      boxes[pick(boxes.size())]->gameObject()->AddComponent<Actor>();
    } else if (op == 2) {
      if (Actor* a = Plain(*boxes[pick(boxes.size())])) engine::Destroy(a);
    } else if (op == 3) {
      engine::Destroy(boxes[pick(boxes.size())]->gameObject());
    } else if (op == 4) {
      e.Frame(0.02);
    } else {
      engine::BoxCollider* b = boxes[pick(boxes.size())].get();
      // Only a request on the box itself skips the round; a box whose mover was asked to go is
      // still compared.
      if (b->destroyRequested()) continue;
      ASSERT_EQ(memo.Of(*b), Plain(*b)) << "round " << round;
    }
  }
}

}  // namespace
