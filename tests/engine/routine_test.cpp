/*
 * Steps an engine by hand and checks in which frame, and in which phase of it, waiting coroutines
 * and timed invokes run. Each test creates its Engine first, because GameObject::Create and
 * Engine::Get find it without being handed it. Components start the work, Frame moves time on by a
 * chosen delta, and the routines append to a log on their component. The tests then read the order
 * of resumption from that log, or the counters that the invokes raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {
// The routines are members that use this component's log and flag after they resume, so they must
// not be resumed once it is destroyed.
struct Runner : Behaviour {
  std::vector<std::string> log;
  bool flag = false;

  Routine Frames() {
    log.push_back("f0");
    co_await NextFrame();
    log.push_back("f1");
    co_await NextFrame();
    log.push_back("f2");
  }
  // The frame number in the entry shows how long the wait took: 0.1 s at 0.02 s a frame ends in
  // frame 5.
  Routine Seconds(double s, bool realtime) {
    if (realtime)
      co_await WaitForSecondsRealtime(s);
    else
      co_await WaitForSeconds(s);
    log.push_back("done@" + std::to_string(Engine::Get().time().frameCount));
  }
  Routine Forever() {
    for (;;) {
      log.push_back("tick");
      // Gives control back on each pass; without it the first resume would never return.
      co_await NextFrame();
    }
  }
  Routine Child() {
    log.push_back("child-start");
    co_await NextFrame();
    log.push_back("child-end");
  }
  Routine Parent() {
    log.push_back("parent-start");
    co_await Child();
    log.push_back("parent-end");
  }
  Routine UntilFlag() {
    // The condition reads the member anew through this, so a test can set the flag between two
    // frames.
    co_await WaitUntil([this] { return flag; });
    log.push_back("flag");
  }
  Routine EndOfFrameThenFixed() {
    co_await WaitForEndOfFrame();
    log.push_back("eof");
    co_await WaitForFixedUpdate();
    log.push_back("fixed");
  }
  // Adds an entry each frame while the component is active, marking where LateUpdate falls among
  // the routine entries. Tests must filter or clear the log before comparing it whole.
  void LateUpdate() override { log.push_back("late"); }
  Routine Throws() {
    // Suspends first, so the exception is thrown while Frame resumes the routine and not inside
    // StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("boom");
  }
};

Runner* MakeRunner() { return GameObject::Create("R")->AddComponent<Runner>(); }
}  // namespace

TEST(Routines, RunAtOnceThenOnceAFrame) {
  Engine e;
  Runner* r = MakeRunner();
  r->StartRoutine(r->Frames());
  // The part before the first co_await runs inside StartRoutine, before any frame.
  EXPECT_EQ(r->log, (std::vector<std::string>{"f0"}));
  e.Frame(0.02);
  e.Frame(0.02);
  e.Frame(0.02);
  std::vector<std::string> f;
  // Drops the "late" entries that LateUpdate mixes in.
  for (auto& s : r->log)
    if (s[0] == 'f') f.push_back(s);
  EXPECT_EQ(f, (std::vector<std::string>{"f0", "f1", "f2"}));
  EXPECT_EQ(e.routineCount(), 0u);
}

TEST(Routines, ScaledWaitsStopAtTimeScaleZeroRealtimeOnesDoNot) {
  Engine e;
  Runner* r = MakeRunner();
  r->StartRoutine(r->Seconds(0.1, false));
  r->StartRoutine(r->Seconds(0.1, true));
  // Set before the first frame, so the scaled wait makes no progress at all during the ten frames
  // that follow.
  Time::SetTimeScale(0);
  for (int i = 0; i < 10; ++i) e.Frame(0.02);
  std::vector<std::string> done;
  for (auto& s : r->log)
    if (s.rfind("done", 0) == 0) done.push_back(s);
  ASSERT_EQ(done.size(), 1u);  // only the realtime wait finished
  EXPECT_EQ(done[0], "done@5");
  Time::SetTimeScale(1);
  // Ten frames at scale 1 give 0.2 s of scaled time, enough for the 0.1 s wait that stood still.
  for (int i = 0; i < 10; ++i) e.Frame(0.02);
  done.clear();
  for (auto& s : r->log)
    if (s.rfind("done", 0) == 0) done.push_back(s);
  EXPECT_EQ(done.size(), 2u);
}

TEST(Routines, StoppedByHandleNameOrDeactivationNeverResume) {
  Engine e;
  Runner* r = MakeRunner();
  RoutineHandle h = r->StartRoutine(r->Forever(), "a");
  e.Frame(0.02);
  r->StopRoutine(h);
  EXPECT_FALSE(r->IsRoutineRunning(h));
  // Removes the ticks from the start and the first frame, so one found below could only come from
  // a resume after the stop.
  r->log.clear();
  e.Frame(0.02);
  EXPECT_TRUE(std::find(r->log.begin(), r->log.end(), "tick") == r->log.end());

  r->StartRoutine(r->Forever(), "named");
  r->StopRoutine(std::string("named"));
  r->log.clear();
  e.Frame(0.02);
  EXPECT_TRUE(std::find(r->log.begin(), r->log.end(), "tick") == r->log.end());

  r->StartRoutine(r->Forever(), "b");
  // Deactivating ends the routine for good; activating the object again does not bring it back.
  r->gameObject()->SetActive(false);
  r->gameObject()->SetActive(true);
  r->log.clear();
  for (int i = 0; i < 3; ++i) e.Frame(0.02);
  EXPECT_TRUE(std::find(r->log.begin(), r->log.end(), "tick") == r->log.end());
  EXPECT_EQ(e.routineCount(), 0u);

  // Inactive objects can't start routines.
  r->gameObject()->SetActive(false);
  EXPECT_FALSE(r->StartRoutine(r->Forever()));
}

TEST(Routines, DestroyedOwnerKillsRoutines) {
  Engine e;
  Runner* r = MakeRunner();
  r->StartRoutine(r->Forever());
  // The destroy is deferred, so the runner still exists when the frame begins and is gone, with
  // its routine, when the frame ends.
  Destroy(r->gameObject());
  e.Frame(0.02);
  EXPECT_EQ(e.routineCount(), 0u);
  e.Frame(0.02);  // nothing touches the freed runner
}

TEST(Routines, NestedUntilEndOfFrameAndFixedStep) {
  Engine e;
  Runner* r = MakeRunner();
  r->StartRoutine(r->Parent());
  r->StartRoutine(r->UntilFlag());
  e.Frame(0.02);
  e.Frame(0.02);
  EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "parent-end"), 1);
  auto child = std::find(r->log.begin(), r->log.end(), "child-end");
  auto parent = std::find(r->log.begin(), r->log.end(), "parent-end");
  // Had "child-end" been missing, find would give end(), which is not before parent, so this also
  // proves the entry is there.
  EXPECT_LT(child, parent);
  EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "flag"), 0);
  r->flag = true;
  e.Frame(0.02);
  EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "flag"), 1);

  r->log.clear();
  r->StartRoutine(r->EndOfFrameThenFixed());
  e.Frame(0.01);  // end of frame comes after LateUpdate; no fixed step in 0.01 s
  EXPECT_EQ(r->log, (std::vector<std::string>{"late", "eof"}));
  // The two frames of 0.01 s add up to one fixed step. It runs before LateUpdate, which is why
  // "late" is the last entry.
  e.Frame(0.01);  // the next fixed step happens in this frame
  EXPECT_EQ(r->log.back(), "late");
  EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "fixed"), 1);
}

namespace {
// Has no LateUpdate, so its log holds routine entries alone and can be compared whole.
struct Chain : Behaviour {
  std::vector<std::string> log;
  void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(Engine::Get().time().frameCount)); }
  Routine Waits() {
    co_await WaitForFixedUpdate();
    Note("fixed");
    co_await WaitForEndOfFrame();
    Note("eof");
    co_await WaitForSeconds(0.05);
    Note("secs");
    co_await NextFrame();
    Note("next");
  }
  Routine Outer() {
    co_await Waits();
    Note("outer");
    co_await WaitForEndOfFrame();
    Note("outer-eof");
  }
};
}  // namespace

// Each wait is met in its own phase, also when a child ends and its parent goes on to wait for a
// later phase of the same frame.
TEST(Routines, WaitsOfEveryKindThroughANestedChild) {
  Engine e;
  auto* c = GameObject::Create("C")->AddComponent<Chain>();
  c->StartRoutine(c->Outer());
  for (int i = 0; i < 6; ++i) e.Frame(0.02);
  // The 0.05 s wait starts in frame 1 at 0.02 s and is due at 0.07 s, so frame 4, at 0.08 s, is
  // the first to meet it. In frame 5 the child ends, the parent resumes at once, and its
  // end-of-frame wait is still met in that frame.
  EXPECT_EQ(c->log, (std::vector<std::string>{"fixed@1", "eof@1", "secs@4", "next@5", "outer@5",
                                              "outer-eof@5"}));
}

TEST(Routines, AFailingRoutineIsLoggedAndEnds) {
  Engine e;
  // Must be in place before the frame in which the routine throws.
  LogCapture cap;
  Runner* r = MakeRunner();
  r->StartRoutine(r->Throws(), "bad");
  e.Frame(0.02);
  // The exception does not leave Frame: it becomes an error line with the name given to
  // StartRoutine and the exception's text.
  EXPECT_TRUE(cap.Contains("Routine 'bad' failed: boom", LogLevel::Error));
  EXPECT_EQ(e.routineCount(), 0u);
}

namespace {
struct Invoker : Behaviour {
  int once = 0, repeat = 0;
};
}  // namespace

TEST(Invokes, DelayRepeatCancelAndDeactivation) {
  Engine e;
  auto* inv = GameObject::Create("I")->AddComponent<Invoker>();
  // The callback does the work; the string is the key for IsInvoking and CancelInvoke.
  inv->Invoke("once", 0.1f, [inv] { ++inv->once; });
  inv->InvokeRepeating("rep", 0.0f, 0.1f, [inv] { ++inv->repeat; });
  EXPECT_TRUE(inv->IsInvoking("once"));
  for (int i = 0; i < 25; ++i) e.Frame(0.02);  // 0.5 s
  EXPECT_EQ(inv->once, 1);
  EXPECT_FALSE(inv->IsInvoking("once"));
  EXPECT_EQ(inv->repeat, 6);  // at 0, 0.1, ..., 0.5
  inv->CancelInvoke("rep");
  // Without a name it asks about every invoke: "once" has run and "rep" is cancelled, so none is
  // left.
  EXPECT_FALSE(inv->IsInvoking());
  for (int i = 0; i < 25; ++i) e.Frame(0.02);
  EXPECT_EQ(inv->repeat, 6);

  // Even with a zero delay the callback does not run inside this call. Deactivating before the
  // next frame drops it, so the count stays at 6.
  inv->InvokeRepeating("rep", 0.0f, 0.1f, [inv] { ++inv->repeat; });
  inv->gameObject()->SetActive(false);
  EXPECT_FALSE(inv->IsInvoking());
  inv->gameObject()->SetActive(true);
  for (int i = 0; i < 25; ++i) e.Frame(0.02);
  EXPECT_EQ(inv->repeat, 6);
}
