/*
 * Exercises LogicNodeMgr as an event bus and as a scheduler for logic leaves, with listeners and
 * leaves that write to one shared log. Queued events go through SendEvent and need engine frames
 * to arrive, while SendEventNow and DispatchEvent deliver within the call. The fixture makes the
 * root and runs frame 1 before each test, so the frame numbers expected in the log count from
 * there. The order of entries in the log is the main evidence for priority, nesting and the moment
 * when attaching or detaching takes effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

using engine::LogLevel;

namespace {

constexpr double kDt = 0.02;
constexpr uint32_t kKey = GameEventKey::UpdateMission;
constexpr uint32_t kOther = GameEventKey::MissionFinish;

// A plain listener that writes its name (and the frame) into a shared log.
struct Probe : IEventListener {
  // The log is kept by address, so it must outlive the probe. Priority defaults to 0, which leaves
  // the attach order to decide between probes made without one.
  Probe(std::string n, std::vector<std::string>& l, int p = 0) : name(std::move(n)), log(&l), priority(p) {}
  std::string name;
  std::vector<std::string>* log;
  int priority;
  bool answer = true;
  std::function<void(uint32_t, const ParamList*)> onEvent;

  bool HandleEvent(uint32_t key, const ParamList* params) override {
    // Logged before onEvent runs, so an event that the callback sends at once appears after this
    // probe's own entry.
    log->push_back(name + "@" + std::to_string(engine::Time::frameCount()));
    if (onEvent) onEvent(key, params);
    return answer;
  }
  int GetListenerPriority(uint32_t) override { return priority; }
};

// A listener that is a scene component, as most listeners of the game are.
struct PanelProbe : engine::Behaviour, IEventListener {
  int calls = 0;
  bool HandleEvent(uint32_t, const ParamList*) override {
    ++calls;
    return true;
  }
  int GetListenerPriority(uint32_t) override { return 0; }
};

// Writes one entry per phase callback, so the log shows both the phases a leaf was attached to and
// their order within a frame.
struct Leaf : ILogic {
  std::vector<std::string>* log;
  std::string name;
  Leaf(std::string n, std::vector<std::string>& l) : log(&l), name(std::move(n)) {}
  void OnFixedUpdate() override { log->push_back(name + ".fixed"); }
  void OnUpdate() override { log->push_back(name + ".update"); }
  void OnLateUpdate() override { log->push_back(name + ".late"); }
};

// Drops the frame number for tests where only the order matters: \"a@3\" becomes \"a\". An entry
// without '@' is kept whole, since find then returns npos.
std::vector<std::string> Names(const std::vector<std::string>& log) {
  std::vector<std::string> out;
  for (const auto& s : log) out.push_back(s.substr(0, s.find('@')));
  return out;
}

class EventBus : public ::testing::Test {
 protected:
  engine::Engine e;
  std::vector<std::string> log;
  LogicNodeMgr* root = nullptr;

  void SetUp() override {
    root = LogicNodeMgr::Instance();
    e.Frame(kDt);  // frame 1: the root has started
  }
};

TEST_F(EventBus, RootIsMadeOnFirstUseAndNamedAfterItsType) {
  EXPECT_TRUE(LogicNodeMgr::IsInitialized());
  EXPECT_EQ(root->gameObject()->name(), "LogicNodeMgr");
  EXPECT_EQ(LogicNodeMgr::Instance(), root);
}

// The priorities are 0, -1, 0 and 5 in attach order, so c comes first and d last, and a stays
// ahead of b because it was attached earlier.
TEST_F(EventBus, HigherPriorityFirstEqualPrioritiesInAttachOrder) {
  Probe a("a", log), b("b", log), c("c", log, 5), d("d", log, -1);
  root->AttachListener(kKey, &a);
  root->AttachListener(kKey, &d);
  root->AttachListener(kKey, &b);
  root->AttachListener(kKey, &c);
  root->SendEventNow(kKey);
  EXPECT_EQ(Names(log), (std::vector<std::string>{"c", "a", "b", "d"}));
}

TEST_F(EventBus, SameListenerTwiceIsOneEntry) {
  Probe a("a", log);
  root->AttachListener(kKey, &a);
  root->AttachListener(kKey, &a);
  root->SendEventNow(kKey);
  EXPECT_EQ(log.size(), 1u);
}

// The delay depends on where the event is sent. Sent between frames 1 and 2, kKey misses frame 2
// and arrives in frame 3. Sent by a handler in frame 3, kOther arrives in frame 4, a single frame
// later.
TEST_F(EventBus, QueuedFromHandlerArrivesNextStepFromOutsideTheOneAfter) {
  Probe first("first", log), second("second", log);
  first.onEvent = [&](uint32_t, const ParamList*) { root->SendEvent(kOther); };
  root->AttachListener(kKey, &first);
  root->AttachListener(kOther, &second);

  root->SendEvent(kKey);  // as a button callback would, between frames 1 and 2
  e.Frame(kDt);           // frame 2: not yet
  EXPECT_TRUE(log.empty());
  e.Frame(kDt);  // frame 3: delivered; its handler queues the other key
  e.Frame(kDt);  // frame 4: the other key
  EXPECT_EQ(log, (std::vector<std::string>{"first@3", "second@4"}));
}

// Covers three forms of parameters: values, none at all, which reach the handler as a null
// pointer, and an empty list, which arrives as a non-null pointer. A handler must therefore check
// the pointer before it looks at the contents.
TEST_F(EventBus, EventsArriveInSendingOrderWithTheirParameters) {
  std::vector<std::string> seen;
  Probe p("p", log);
  p.onEvent = [&](uint32_t key, const ParamList* params) {
    if (!params) {
      seen.push_back(std::to_string(key) + ":none");
    } else if (params->empty()) {
      seen.push_back(std::to_string(key) + ":empty");
    } else {
      // any_cast by value throws when the stored type differs, so the sender's 60 and true must
      // arrive as exactly int and bool, in that order.
      seen.push_back(std::to_string(key) + ":" + std::to_string(std::any_cast<int>((*params)[0])) +
                     "," + (std::any_cast<bool>((*params)[1]) ? "true" : "false"));
    }
  };
  root->AttachListener(kKey, &p);
  root->AttachListener(kOther, &p);
  root->SendEvent(kKey, {60, true});
  root->SendEvent(kOther);
  root->SendEvent(kKey, ParamList{});
  e.Frame(kDt);
  e.Frame(kDt);
  EXPECT_EQ(seen, (std::vector<std::string>{"106:60,true", "109:none", "106:empty"}));
}

// Both events are due in frame 3. The first one's handler asks to detach, but the request is held
// back while the root is processing, so the second still arrives. The event sent after frame 3
// would be due in frame 5 and finds no listener.
TEST_F(EventBus, ListenerDetachedDuringDeliveryStillGetsThatStepsRemainingEvents) {
  Probe quitter("quitter", log);
  quitter.onEvent = [&](uint32_t, const ParamList*) { root->DetachListener(kKey, &quitter); };
  root->AttachListener(kKey, &quitter);
  root->SendEvent(kKey);
  root->SendEvent(kKey);
  e.Frame(kDt);
  e.Frame(kDt);  // frame 3 delivers both; the detach waits for the next frame step
  root->SendEvent(kKey);
  e.Frame(kDt);
  e.Frame(kDt);  // frame 5: gone, and the key's list stays (empty, no error)
  EXPECT_EQ(log, (std::vector<std::string>{"quitter@3", "quitter@3"}));
}

// The result tells an unknown key from a key nobody listens to any more. Detaching the last
// listener leaves the key's empty list behind, which counts as success, while key 999 never had a
// list and gives an error and false.
TEST_F(EventBus, EmptyListIsTrueSilentlyMissingKeyLogsAndIsFalse) {
  Probe a("a", log);
  root->AttachListener(kKey, &a);
  root->DetachListener(kKey, &a);
  engine::LogCapture cap;
  EXPECT_TRUE(root->DispatchEvent(kKey, nullptr));
  EXPECT_TRUE(cap.lines().empty());
  EXPECT_FALSE(root->DispatchEvent(999, nullptr));
  ASSERT_EQ(cap.lines().size(), 1u);
  EXPECT_EQ(cap.lines()[0].text, "LogicNodeMgr(LogicNode)::TriggerEvent-> EventKey 999 is not Exit!");
  EXPECT_EQ(cap.lines()[0].level, LogLevel::Error);
}

// A false answer neither stops the walk nor decides the result unless it comes from the last
// listener. With answers true, false, true the call returns true and logs one error for b; once c
// answers false as well, the call returns false.
TEST_F(EventBus, EveryListenerRunsWhateverTheOthersAnswer) {
  Probe a("a", log), b("b", log), c("c", log);
  b.answer = false;
  for (Probe* p : {&a, &b, &c}) root->AttachListener(kKey, p);
  engine::LogCapture cap;
  EXPECT_TRUE(root->DispatchEvent(kKey, nullptr));  // the last listener's answer
  EXPECT_EQ(Names(log), (std::vector<std::string>{"a", "b", "c"}));
  ASSERT_EQ(cap.lines().size(), 1u);
  EXPECT_EQ(cap.lines()[0].text, "Probe 106 is Error");

  c.answer = false;
  EXPECT_FALSE(root->DispatchEvent(kKey, nullptr));
}

// Three separate conditions hold the queue back in turn: the component being disabled, its object
// being inactive, and the dispatcher flag being off. Events 1, 2 and 3 are sent before and during
// the disabled stretch, and none may be lost or reordered by the frames that pass meanwhile.
TEST_F(EventBus, DisabledRootKeepsItsQueueAndDeliversInOrderOnceEnabled) {
  Probe p("p", log);
  std::vector<int> order;
  p.onEvent = [&](uint32_t, const ParamList* params) { order.push_back(std::any_cast<int>((*params)[0])); };
  root->AttachListener(kKey, &p);
  root->SendEvent(kKey, {1});
  root->SetEnabled(false);
  root->SendEvent(kKey, {2});
  for (int i = 0; i < 5; ++i) e.Frame(kDt);
  root->SendEvent(kKey, {3});
  root->gameObject()->SetActive(false);
  root->SetEnabled(true);
  for (int i = 0; i < 5; ++i) e.Frame(kDt);
  EXPECT_TRUE(order.empty());
  root->gameObject()->SetActive(true);
  root->SetEventDispatcher(false);  // not a dispatcher: the same, queues wait
  for (int i = 0; i < 3; ++i) e.Frame(kDt);
  // Immediate delivery is refused while the root is not a dispatcher, even though a listener is
  // attached for the key.
  EXPECT_FALSE(root->DispatchEvent(kKey, nullptr));
  EXPECT_TRUE(order.empty());
  root->SetEventDispatcher(true);
  for (int i = 0; i < 3; ++i) e.Frame(kDt);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(EventBus, ANewScenesRootStartsEmpty) {
  Probe p("p", log);
  root->AttachListener(kKey, &p);
  root->SendEvent(kKey);
  engine::Scene* first = e.activeScene();
  // The new scene becomes active before the old one is unloaded, and the root made later by
  // Instance belongs to that active scene.
  e.SetActiveScene(e.CreateScene("PlayScene_2"));
  e.UnloadScene(first);
  EXPECT_FALSE(LogicNodeMgr::IsInitialized());  // asking does not make one

  LogicNodeMgr* fresh = LogicNodeMgr::Instance();
  EXPECT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->gameObject()->scene(), e.activeScene());
  engine::LogCapture cap;
  fresh->SendEventNow(kKey);
  for (int i = 0; i < 3; ++i) e.Frame(kDt);  // the old queue went with the old root
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(cap.Contains("LogicNodeMgr(LogicNode)::TriggerEvent-> EventKey 106 is not Exit!",
                           LogLevel::Error));
}

// Changing a key's listeners from inside a delivery that runs outside the root's own steps (a
// button calling SendEventNow) acts at once, but the walk in progress keeps the list as it was.
TEST_F(EventBus, ListChangesDuringAnImmediateDeliveryApplyFromTheNextOne) {
  Probe a("a", log), b("b", log), c("c", log);
  // Limits the change to the first delivery. Without it, a would detach and attach again during
  // the second one, which is meant to show the settled list.
  bool changed = false;
  a.onEvent = [&](uint32_t, const ParamList*) {
    if (changed) return;
    changed = true;
    root->DetachListener(kKey, &b);
    root->AttachListener(kKey, &c);
  };
  root->AttachListener(kKey, &a);
  root->AttachListener(kKey, &b);
  root->SendEventNow(kKey);
  EXPECT_EQ(Names(log), (std::vector<std::string>{"a", "b"}));
  log.clear();
  root->SendEventNow(kKey);
  EXPECT_EQ(Names(log), (std::vector<std::string>{"a", "c"}));
}

// SendEventNow calls the listeners before it returns, so inner is logged while outer's handler is
// still running, and after gets its turn only once that handler is done.
TEST_F(EventBus, NestedImmediateDeliveryRunsToTheEndFirst) {
  Probe outer("outer", log), inner("inner", log), after("after", log);
  outer.onEvent = [&](uint32_t, const ParamList*) { root->SendEventNow(kOther); };
  root->AttachListener(kKey, &outer);
  root->AttachListener(kKey, &after);
  root->AttachListener(kOther, &inner);
  root->SendEventNow(kKey);
  EXPECT_EQ(Names(log), (std::vector<std::string>{"outer", "inner", "after"}));
}

// The three trigger entries come from kKey in frame 3 and from the two immediate sends of kOther.
// Late joins only the second of those sends, and follows trigger because their priorities are
// equal and it was attached later.
TEST_F(EventBus, AttachDuringProcessingWaitsForTheNextFrameStep) {
  Probe late("late", log), trigger("trigger", log);
  trigger.onEvent = [&](uint32_t key, const ParamList*) {
    if (key == kKey) root->AttachListener(kOther, &late);
  };
  root->AttachListener(kKey, &trigger);
  root->AttachListener(kOther, &trigger);  // so that the key has a list
  root->SendEvent(kKey);
  e.Frame(kDt);
  e.Frame(kDt);  // frame 3: trigger runs, late's attach is queued
  root->SendEventNow(kOther);  // between frames: late not yet attached
  e.Frame(kDt);                // frame 4: applied
  root->SendEventNow(kOther);
  EXPECT_EQ(Names(log), (std::vector<std::string>{"trigger", "trigger", "trigger", "late"}));
}

TEST_F(EventBus, DestroyedComponentListenerIsSkipped) {
  auto* panel = engine::GameObject::Create("Panel")->AddComponent<PanelProbe>();
  root->AttachListener(kKey, panel);
  root->SendEventNow(kKey);
  EXPECT_EQ(panel->calls, 1);
  engine::Destroy(panel->gameObject());
  // The frame lets the destruction finish, so the panel pointer must not be used from here on. The
  // root was never told to detach it and has to notice by itself that the component is gone.
  e.Frame(kDt);
  engine::LogCapture cap;
  EXPECT_TRUE(root->DispatchEvent(kKey, nullptr));  // the list is there, its entry is not
  EXPECT_TRUE(cap.lines().empty());
}

// Default puts a leaf in the fixed, per-frame and late phases, PerFrame in the update phase alone.
// Within update, priority 3 puts early first, and all precedes frame at equal priority because it
// was attached before it. Leaves attached between frames already run in the next frame, unlike
// queued events.
TEST_F(EventBus, DefaultLeafRunsInAllPhasesAndOneDetachRemovesIt) {
  Leaf all("all", log), frame("frame", log), early("early", log);
  root->AttachLogic(&all, LogicNode::LogicType::Default, 0);
  root->AttachLogic(&frame, LogicNode::LogicType::PerFrame, 0);
  root->AttachLogic(&early, LogicNode::LogicType::PerFrame, 3);
  e.Frame(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"all.fixed", "early.update", "all.update", "frame.update",
                                           "all.late"}));
  log.clear();
  // A single call takes the leaf out of all three phases, so no type has to be passed.
  root->DetachLogic(&all);
  e.Frame(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"early.update", "frame.update"}));
}

TEST_F(EventBus, RefusedAttachesLogWhatTheyRefuse) {
  Leaf leaf("leaf", log);
  auto* child = engine::GameObject::Create("Child")->AddComponent<LogicNode>();
  engine::LogCapture cap;
  root->AttachLogicNode(nullptr);
  root->AttachLogicNode(child);
  root->AttachLogicNode(child);
  root->AttachLogic(static_cast<ILogic*>(nullptr), LogicNode::LogicType::Default, 0);
  root->AttachLogic(&leaf, LogicNode::LogicType::PerFrame, 0);
  // The leaf is already attached as PerFrame, so this call changes neither its phases nor its
  // priority. Had it been accepted, fixed and late entries would show up in the log below.
  root->AttachLogic(&leaf, LogicNode::LogicType::Default, 9);
  EXPECT_TRUE(cap.Contains("AttachLogicNode_Now -> node is Null", LogLevel::Warn));
  EXPECT_TRUE(cap.Contains("AttachLogicNode_Now -> node is Exit", LogLevel::Warn));
  EXPECT_TRUE(cap.Contains("LogicNode, AttachLogic_Now: failed due to logic null.", LogLevel::Error));
  e.Frame(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"leaf.update"}));  // the first attach stands
}

// An answer of true from the child's listener ends the delivery before the root's own listeners
// are reached. For leaves, the child node comes first whatever the priorities: its leaf at 0 runs
// ahead of the root's leaf at 100, so priorities order leaves only within one node.
TEST_F(EventBus, ChildNodeIsOfferedAnEventFirstAndRunsBeforeTheRootsLeaves) {
  auto* child = engine::GameObject::Create("Child")->AddComponent<LogicNode>();
  root->AttachLogicNode(child);
  Probe inChild("child", log), inRoot("root", log);
  child->AttachListener(kKey, &inChild);
  root->AttachListener(kKey, &inRoot);
  root->SendEventNow(kKey);
  EXPECT_EQ(Names(log), (std::vector<std::string>{"child"}));  // handled there, so not here

  log.clear();
  Leaf rootLeaf("rootLeaf", log), childLeaf("childLeaf", log);
  root->AttachLogic(&rootLeaf, LogicNode::LogicType::PerFrame, 100);
  child->AttachLogic(&childLeaf, LogicNode::LogicType::PerFrame, 0);
  e.Frame(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"childLeaf.update", "rootLeaf.update"}));
}

// Quitting drops the queued event, the leaf and the listener lists. The false from DispatchEvent
// shows that the key's list itself is gone, since an empty list would have answered true.
TEST_F(EventBus, QuitClearsEverything) {
  Probe p("p", log);
  Leaf leaf("leaf", log);
  root->AttachListener(kKey, &p);
  root->AttachLogic(&leaf, LogicNode::LogicType::PerFrame, 0);
  root->SendEvent(kKey);
  e.Quit();
  engine::LogCapture cap;
  e.Frame(kDt);
  e.Frame(kDt);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(root->DispatchEvent(kKey, nullptr));
}

}  // namespace
