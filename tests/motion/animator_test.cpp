#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "motion/ShakenTree.h"

using namespace engine;

namespace {
EngineConfig Config() {
  EngineConfig c;
  c.resourceRoot = STILLWATER_TEST_FIXTURES "/motion";
  return c;
}

Animator* MakeAnimator(const char* controller) {
  auto* a = GameObject::Create("Visitor")->AddComponent<Animator>();
  a->SetController(controller);
  return a;
}

struct Counter : StateMachineBehaviour {
  std::vector<std::string> entered;
  void OnStateEnter(Animator&, const std::string& state) override { entered.push_back(state); }
};
}  // namespace

TEST(Animator, EventsFireOncePerLoopAtTheirTime) {
  Engine e(Config());
  Animator* a = MakeAnimator("person");
  ASSERT_TRUE(a->hasController());
  std::vector<std::string> fired;
  a->AddEventHandler("IdleEnd", [&](const AnimationEventArgs& ev) {
    fired.push_back(ev.stateName + "@" + std::to_string(Time::frameCount()));
    EXPECT_EQ(ev.intParameter, 7);
    EXPECT_EQ(ev.stringParameter, "perch");
    EXPECT_FLOAT_EQ(ev.time, 0.5f);
  });
  // 0.1 s frames: the event at 0.5 s of a 1 s loop is due in frames 5, 15 and 25 (and 4.999 s of
  // rounding must not make it twice or skip one).
  for (int i = 0; i < 30; ++i) e.Frame(0.1);
  EXPECT_EQ(fired, (std::vector<std::string>{"Idle@5", "Idle@15", "Idle@25"}));
  EXPECT_NEAR(a->normalizedTime(), 3.0f, 1e-3f);

  // A long step runs every loop it crosses once.
  fired.clear();
  a->Advance(2.0f);
  EXPECT_EQ(fired.size(), 2u);

  // An event at time 0 fires when the state starts and at each loop start; speed scales time.
  int steps = 0;
  a->AddEventHandler("Step", [&](const AnimationEventArgs& ev) {
    ++steps;
    EXPECT_FLOAT_EQ(ev.floatParameter, 0.25f);
  });
  a->SetBool("Walk", true);  // else Walk goes straight back to Idle
  a->Play("Walk");           // state speed 2
  a->SetSpeed(1.5f);
  for (int i = 0; i < 10; ++i) e.Frame(0.1);  // 1 s x 2 x 1.5 = 3 loops
  EXPECT_EQ(steps, 4);                        // at 0, 1, 2 and 3 loops
}

TEST(Animator, NonLoopingClipEndsOnceThenLeavesByExitTime) {
  Engine e(Config());
  Animator* a = MakeAnimator("person");
  int ends = 0;
  a->AddEventHandler("EmbraceEnd", [&](const AnimationEventArgs&) { ++ends; });
  a->Play("Embrace");
  e.Frame(0.3);
  EXPECT_TRUE(a->IsInState("Embrace"));
  EXPECT_NEAR(a->normalizedTime(), 0.6f, 1e-4f);
  e.Frame(0.3);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(a->IsInState("Idle"));  // exit time 1 reached in the same update
  for (int i = 0; i < 5; ++i) e.Frame(0.3);
  EXPECT_EQ(ends, 1);
}

TEST(Animator, PlayEnterHooksAndParameterTransitions) {
  Engine e(Config());
  Animator* a = MakeAnimator("person");
  auto counter = std::make_shared<Counter>();
  a->AddStateBehaviour(counter);
  auto sitOnly = std::make_shared<Counter>();
  a->AddStateBehaviour(sitOnly, "Sit");
  std::vector<std::string> heard;
  a->AddStateEnterListener([&](Animator&, const std::string& s) { heard.push_back(s); });

  EXPECT_EQ(a->GetCurrentStateName(), "Idle");  // the default state
  e.Frame(0.1);
  EXPECT_EQ(heard, (std::vector<std::string>{"Idle"}));

  a->Play("Idle");  // already there: goes on
  EXPECT_NEAR(a->normalizedTime(), 0.1f, 1e-4f);
  a->Play("Idle", 0.0f);  // asked to restart: enters again
  EXPECT_FLOAT_EQ(a->normalizedTime(), 0.0f);

  struct Step {
    const char* what;
    std::function<void(Animator*)> act;
    const char* state;
  };
  const Step steps[] = {
      {"trigger moves Idle to Sit", [](Animator* x) { x->SetTrigger("Blow"); }, "Sit"},
      {"a reset trigger does nothing", [](Animator* x) { x->SetTrigger("Blow"); x->ResetTrigger("Blow"); }, "Sit"},
      {"int above the threshold", [](Animator* x) { x->SetInteger("State", 3); }, "Embrace"},
      {"bool from any state", [](Animator* x) { x->SetInteger("State", 0); x->SetBool("Walk", true); }, "Walk"},
      {"bool cleared", [](Animator* x) { x->SetBool("Walk", false); }, "Idle"},
  };
  for (const Step& s : steps) {
    s.act(a);
    e.Frame(0.1);
    EXPECT_EQ(a->GetCurrentStateName(), s.state) << s.what;
  }
  EXPECT_FALSE(a->GetBool("Blow"));  // consumed by its transition
  EXPECT_EQ(a->GetInteger("State"), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"Idle", "Idle", "Sit", "Embrace", "Walk", "Idle"}));
  EXPECT_EQ(counter->entered, heard);
  EXPECT_EQ(sitOnly->entered, (std::vector<std::string>{"Sit"}));
}

// Names only conditions use, a name declared twice, a type changed by a setter and a name the
// controller does not know each keep the value a setter gave them.
TEST(Animator, ParametersKeepTheirValuesWhateverTheControllerKnowsOfThem) {
  Engine e(Config());
  Animator* a = MakeAnimator("slots");
  ASSERT_TRUE(a->hasController());
  EXPECT_EQ(a->GetInteger("Level"), 4);  // the last declaration
  EXPECT_FALSE(a->GetBool("Sad"));
  struct Step {
    const char* what;
    std::function<void(Animator*)> act;
    const char* state;
  };
  const Step steps[] = {
      {"an unset name only a condition uses is false", [](Animator*) {}, "Idle"},
      {"a trigger of such a name moves Idle to Cry", [](Animator* x) { x->SetTrigger("Sad"); }, "Cry"},
      {"and is consumed: IfNot takes Cry back", [](Animator*) {}, "Idle"},
      {"a float set on an int compares as a float", [](Animator* x) { x->SetFloat("Level", 4.5f); }, "High"},
      {"a bool of a name only a condition uses", [](Animator* x) {
         x->SetBool(Animator::ParamId("Nod"), true);  // by id
         x->SetInteger("Level", 2);
       }, "Bow"},
      {"the int set last compares as an int", [](Animator*) {}, "Idle"},
  };
  for (const Step& s : steps) {
    s.act(a);
    e.Frame(0.1);
    EXPECT_EQ(a->GetCurrentStateName(), s.state) << s.what;
  }
  EXPECT_FALSE(a->GetBool("Sad"));
  EXPECT_TRUE(a->GetBool("Nod"));
  EXPECT_FLOAT_EQ(a->GetFloat("Level"), 4.5f);
  a->SetFloat("Other", 2.5f);  // unknown to the controller
  EXPECT_FLOAT_EQ(a->GetFloat("Other"), 2.5f);
  a->SetBool(Animator::ParamId("Stranger"), true);  // by id, unknown to the controller
  EXPECT_TRUE(a->GetBool("Stranger"));
  EXPECT_TRUE(a->GetBool(Animator::ParamId("Stranger")));
  EXPECT_EQ(Animator::ParamId("Stranger"), Animator::ParamId("Stranger"));
  a->SetBool(-1, true);  // ids that were never given out change nothing
  a->SetTrigger(1 << 24);
  EXPECT_FALSE(a->GetBool(-1));

  a->SetController("slots");  // starts over from the declared defaults
  EXPECT_FALSE(a->GetBool("Nod"));
  EXPECT_EQ(a->GetFloat("Other"), 0.0f);
  EXPECT_EQ(a->GetInteger("Level"), 4);
}

// Transitions are only asked again when a parameter, the state or an exit time could change
// their answer: each of those must still move the animator in the frame it happens.
TEST(Animator, EveryChangeThatCanMoveTheStateMovesIt) {
  Engine e(Config());
  Animator* a = MakeAnimator("gate");
  ASSERT_TRUE(a->hasController());
  const int ready = Animator::ParamId("Ready");
  std::vector<std::string> entered;
  a->AddStateEnterListener([&](Animator& x, const std::string& s) {
    entered.push_back(s);
    if (s == "Wait" && entered.size() > 1) x.SetFloat("Level", 0.0f);  // a hook's change counts too
  });
  struct Step {
    const char* what;
    std::function<void(Animator*)> act;
    int frames;  // of 0.1 s
    const char* state;
  };
  const Step steps[] = {
      {"a condition met early waits for its exit time", [&](Animator* x) { x->SetBool(ready, true); }, 23, "Wait"},
      {"the same value set every frame changes nothing", [&](Animator* x) { x->SetBool(ready, true); }, 1, "Wait"},
      {"the exit time crossed with nothing set", [](Animator*) {}, 1, "Go"},
      {"a float at the threshold is not above it", [](Animator* x) { x->SetFloat("Level", 1.0f); }, 3, "Go"},
      {"a float above it", [](Animator* x) { x->SetFloat("Level", 1.5f); }, 1, "Done"},
      {"a clip that ends leaves by its exit time", [](Animator*) {}, 4, "Done"},
      {"and leaves when it ends", [](Animator*) {}, 1, "Rest"},
      {"a condition met before the exit time", [](Animator* x) { x->SetFloat("Level", -1.0f); }, 3, "Rest"},
      {"holds once the time comes", [](Animator*) {}, 2, "Wait"},
      {"Ready still set, the hook's level keeps Go from leaving", [](Animator*) {}, 25, "Go"},
      {"a type changed by a setter is seen", [](Animator* x) { x->SetInteger("Level", 2); }, 1, "Done"},
      {"Play enters whatever the parameters", [](Animator* x) { x->Play("Go"); }, 1, "Done"},
  };
  for (const Step& s : steps) {
    s.act(a);
    for (int i = 0; i < s.frames; ++i) e.Frame(0.1);
    EXPECT_EQ(a->GetCurrentStateName(), s.state) << s.what;
  }
  EXPECT_EQ(entered, (std::vector<std::string>{"Wait", "Go", "Done", "Rest", "Wait", "Go", "Done", "Go", "Done"}));
  // The value is written even when nothing changes for the conditions: a zero keeps its sign.
  a->SetFloat("Level", 0.0f);
  a->SetFloat("Level", -0.0f);
  EXPECT_TRUE(std::signbit(a->GetFloat("Level")));
}

TEST(Animator, StateOnlyWithoutDataAndDisabledAnimators) {
  Engine e(Config());
  LogCapture log;
  Animator* bird = MakeAnimator("no_such_controller");
  EXPECT_TRUE(log.Contains("no_such_controller", LogLevel::Warn));
  EXPECT_FALSE(bird->hasController());
  bird->Play("fly_1");
  EXPECT_TRUE(bird->IsInState("fly_1"));
  EXPECT_FALSE(bird->IsInState("idle"));
  bird->SetFloat("Speed", 2.5f);
  EXPECT_FLOAT_EQ(bird->GetFloat("Speed"), 2.5f);
  e.Frame(0.25);
  EXPECT_NEAR(bird->normalizedTime(), 0.25f, 1e-5f);

  Animator* plain = GameObject::Create("Pianist")->AddComponent<Animator>();
  EXPECT_EQ(plain->GetCurrentStateName(), "");
  plain->Play("playpiano");
  EXPECT_TRUE(plain->IsInState("playpiano"));

  bird->SetEnabled(false);
  e.Frame(0.25);
  EXPECT_NEAR(bird->normalizedTime(), 0.25f, 1e-5f);
  bird->SetEnabled(true);
  bird->SetSpeed(0);
  e.Frame(0.25);
  EXPECT_NEAR(bird->normalizedTime(), 0.25f, 1e-5f);

  // With data, an unknown state is refused and the animator stays where it is.
  Animator* person = MakeAnimator("person");
  log.Clear();
  person->Play("Dance");
  EXPECT_TRUE(person->IsInState("Idle"));
  EXPECT_TRUE(log.Contains("Dance", LogLevel::Warn));
}

// The system's list holds plain pointers: every way an animator leaves or comes back, even
// from a callback in the middle of the loop, must keep it advancing exactly once a frame.
TEST(Animator, AnimatorsLeaveAndRejoinTheLoopWhicheverWayTheyGo) {
  Engine e(Config());
  Animator* caller = MakeAnimator("person");  // its IdleEnd event fires at 0.5 s of each loop
  Animator* hidden = MakeAnimator("no_such_controller");
  Animator* doomed = MakeAnimator("no_such_controller");
  Animator* toggled = MakeAnimator("no_such_controller");
  for (Animator* a : {hidden, doomed, toggled}) a->Play("Loop");
  int calls = 0;
  caller->AddEventHandler("IdleEnd", [&](const AnimationEventArgs&) {
    if (++calls == 1) {
      hidden->gameObject()->SetActive(false);
      Destroy(doomed->gameObject());
      toggled->SetEnabled(false);
      toggled->SetEnabled(true);  // back in the list once, from the next frame on
    }
  });
  for (int i = 0; i < 10; ++i) e.Frame(0.1);  // the event in frame 5
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(hidden->normalizedTime(), 0.4f, 1e-4f);  // stopped before its own turn in frame 5
  EXPECT_NEAR(toggled->normalizedTime(), 0.9f, 1e-4f);
  hidden->gameObject()->SetActive(true);
  GameObject* more = GameObject::Create("Late");
  Animator* late = more->AddComponent<Animator>();
  late->Play("Loop");
  {
    Engine other(Config());  // another engine's animators come and go meanwhile
    MakeAnimator("person");
    other.Frame(0.1);
  }
  for (int i = 0; i < 5; ++i) e.Frame(0.1);
  EXPECT_NEAR(hidden->normalizedTime(), 0.9f, 1e-4f);
  EXPECT_NEAR(toggled->normalizedTime(), 1.4f, 1e-4f);
  EXPECT_NEAR(late->normalizedTime(), 0.5f, 1e-4f);
  EXPECT_EQ(calls, 2);
}

// The loop trusts its list: an animator on it is taken to be enabled on an active object. Under
// random activation, enabling, parenting, destroying and adding, between frames and from an
// event in the middle of the loop, each animator must advance exactly in the frames where a
// plain walk would find it active and enabled from the loop's start to its turn.
TEST(Animator, ListedAnimatorsAdvanceExactlyWhenActiveAndEnabled) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    Engine e(Config());
    // First in the list, never touched: its event runs at the head of every frame's loop.
    Animator* driver = MakeAnimator("person");
    driver->SetSpeed(10);  // a whole loop per 0.1 s frame, so IdleEnd fires once a frame
    struct Tracked {
      Ref<Animator> a;
      int advances;
    };
    std::vector<Tracked> tracked;
    ShakenTree<Animator> tree(seed, [&](Animator* a) {
      a->Play("Loop");
      tracked.push_back({a, 0});
    });
    std::vector<Animator*> running;  // active and enabled since the loop began
    driver->AddEventHandler("IdleEnd", [&](const AnimationEventArgs&) {
      running.clear();
      for (const Tracked& t : tracked)
        if (t.a->isActiveAndEnabled()) running.push_back(t.a.get());
      for (size_t k = tree.Pick(4); k > 0; --k) {
        tree.Shake();
        std::erase_if(running, [](Animator* a) { return !a->isActiveAndEnabled(); });
      }
    });
    for (int frame = 0; frame < 80; ++frame) {
      for (size_t k = tree.Pick(3); k > 0; --k) tree.Shake();
      running.clear();
      e.Frame(0.1);
      std::erase_if(tracked, [](const Tracked& t) { return !t.a; });
      for (Tracked& t : tracked)
        if (std::find(running.begin(), running.end(), t.a.get()) != running.end()) ++t.advances;
      if (!tree.Prune()) break;
      for (const Tracked& t : tracked)
        ASSERT_NEAR(t.a->normalizedTime(), 0.1f * static_cast<float>(t.advances), 1e-3f)
            << "seed " << seed << ", frame " << frame << ", " << t.a->gameObject()->name();
    }
    EXPECT_NEAR(driver->normalizedTime(), 80.0f, 1e-2f);
  }
}

TEST(Animator, HandlersOfDestroyedOwnersAreDropped) {
  Engine e(Config());
  Animator* a = MakeAnimator("person");
  GameObject* listener = GameObject::Create("Listener");
  int calls = 0;
  a->AddEventHandler("IdleEnd", [&](const AnimationEventArgs&) { ++calls; }, listener);
  Destroy(listener);
  LogCapture log;
  for (int i = 0; i < 12; ++i) e.Frame(0.1);
  EXPECT_EQ(calls, 0);
  int warnings = 0;
  for (const auto& l : log.lines()) warnings += l.text.find("IdleEnd") != std::string::npos;
  EXPECT_EQ(warnings, 1);  // told once, not every loop
}

TEST(Animator, BadControllerDataIsWarnedAndRepaired) {
  Engine e(Config());
  LogCapture log;
  auto c = AnimatorController::Parse(R"({
    "defaultState": "Nope",
    "states": [ {"name": "A", "clip": "missing"}, {"name": "A"}, {"name": "B", "clip": "b"} ],
    "clips": [ {"name": "b", "length": 2, "events": [ {"time": 5, "function": "Late"} ]} ],
    "transitions": [ {"from": "A", "to": "Z", "conditions": [ {"parameter": "x"} ]},
                     {"from": "Any", "to": "B"},
                     {"from": "A", "to": "B", "conditions": [ {"parameter": "x", "mode": "Sideways"} ]} ]
  })",
                                     "inline");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->stateCount(), 2);
  EXPECT_EQ(c->defaultState(), 0);
  EXPECT_FLOAT_EQ(c->state(0).length, 1.0f);      // unknown clip: the default length
  EXPECT_FLOAT_EQ(c->state(1).events[0].time, 2.0f);  // clamped into the clip
  EXPECT_TRUE(c->transitions().empty());
  EXPECT_GE(log.lines().size(), 5u);
  EXPECT_EQ(AnimatorController::Parse("{ not json", "broken"), nullptr);
  EXPECT_EQ(AnimatorController::Parse(R"({"states": 3})", "typed"), nullptr);
}

TEST(Animator, AClipMovesItsChildrenFromKeyToKeyAndHoldsTheEnds) {
  Engine e(Config());
  Animator* a = MakeAnimator("lift");
  ASSERT_TRUE(a->hasController());
  Transform* lid = GameObject::Create("Lid", GameObject::Create("Box", a->transform())->transform())->transform();
  struct Step {
    const char* play;  // a state to enter first, or none
    float seconds;
    Vector3 lid, self;
  };
  // Keys given out of order are sorted; a path that names nothing moves nothing.
  const Step steps[] = {
      {"Raise", 0.25f, {0, 1.5f, 0}, {0, 0, 0}},
      {nullptr, 0.25f, {0, 2, 0}, {0, 0, 0}},
      {nullptr, 1.0f, {0, 2, 0}, {0, 0, 0}},   // past the last key, and past the clip's end
      {"Rest", 0.1f, {0, 1, 0}, {0, 0, 0}},    // a single key holds
      {"Sway", 0.5f, {0, 1, 0}, {1, 0, 0}},    // the object itself, the lid left where it was
      {nullptr, 2.0f, {0, 1, 0}, {1, 0, 0}},   // a looping clip starts over
  };
  for (const Step& s : steps) {
    if (s.play) a->Play(s.play);
    a->Advance(s.seconds);
    SCOPED_TRACE(a->GetCurrentStateName());
    EXPECT_NEAR(glm::distance(lid->localPosition(), s.lid), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(a->transform()->localPosition(), s.self), 0, 1e-4f);
  }
}
