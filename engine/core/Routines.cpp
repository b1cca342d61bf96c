// Routines and invokes of Engine: started, stepped at their frame phase and stopped with their
// behaviour.
#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

// ---- routines -------------------------------------------------------------------------------

namespace {
// Only the deepest awaited child is suspended on a real wait, so that is the one to resume. The
// handle must not be empty.
Routine::Handle Innermost(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}
}  // namespace

void detail::BeginWait(WaitState& w, WaitKind kind, double seconds) {
  Engine& e = Engine::Get();
  const TimeState& t = e.time();
  // Clears leftovers of the previous wait. WaitAwaiter stores its predicate after this call, so
  // the reset can't erase it.
  w = WaitState{};
  w.kind = kind;
  w.frame = t.frameCount;
  switch (kind) {
    // Inside a fixed step the wait counts from fixedTime: at 2.0, a wait of 0.5 is due at 2.5.
    case WaitKind::Seconds: w.until = (t.inFixedStep ? t.fixedTime : t.time) + seconds; break;
    case WaitKind::SecondsRealtime: w.until = t.realtimeSinceStartup + seconds; break;
    default: break;
  }
}

RoutineHandle Engine::StartRoutine(Behaviour* owner, Routine r, std::string name) {
  if (!r.valid()) return {};
  if (!Alive(owner) || !owner->gameObject()->activeInHierarchy()) {
    Log::Warn("Routine '{}' can't start: its object is inactive", name);
    return {};
  }
  auto st = std::make_unique<RoutineState>();
  st->id = nextRoutineId_++;
  st->owner = owner;
  st->name = std::move(name);
  // The engine owns the coroutine frame from here on and must destroy it by hand. On the early
  // returns above, r still owns it and frees it.
  st->h = r.release();
  RoutineState* raw = st.get();
  routines_.push_back(std::move(st));
  RoutineHandle handle{raw->id};

  // Runs at once up to its first wait, as a started routine should.
  ResumeRoutine(*raw, raw->h);
  // The handle may already name a finished routine if it never waited; IsRoutineRunning then
  // returns false.
  return handle;
}

// Runs the innermost routine until the next wait. A child that finishes passes control straight to
// its parent within the same resume, so st.h.done() speaks for the whole chain.
void Engine::ResumeRoutine(RoutineState& st, Routine::Handle inner) {
  // While this is set, stopping the routine only marks it dead: a frame that is executing must not
  // be destroyed. The destroy below happens once control is back.
  st.running = true;
  // Holds back CompactRoutines, so st stays valid if the resumed code steps routines itself.
  ++routineDepth_;
  inner.resume();
  --routineDepth_;
  st.running = false;
  if (!st.h.done() && !st.dead) {
    NoteWait(st);
    return;
  }
  // A child's exception is rethrown in its parent by await_resume, so one that nobody catches ends
  // up in the outermost promise.
  if (st.h.done() && st.h.promise().error) {
    try {
      std::rethrow_exception(st.h.promise().error);
    } catch (const std::exception& ex) {
      Log::Error("Routine '{}' failed: {}", st.name, ex.what());
    } catch (...) {
      Log::Error("Routine '{}' failed", st.name);
    }
  }
  st.h.destroy();
  st.h = {};
  st.dead = true;
}

void Engine::StepRoutines(WaitKind phase) {
  WaitKind previousPhase = currentRoutinePhase_;
  currentRoutinePhase_ = phase;
  // Routines started during this pass are appended beyond n and wait for a later pass. Indexing is
  // needed because an append may move the vector's storage, though not the states it points to.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* st = routines_[i].get();
    if (st->dead || !st->h) continue;
    // A predicate is game code and may stop this very routine, hence the second look at dead.
    if (!RoutineReady(*st, phase) || st->dead) continue;
    ResumeRoutine(*st, st->inner);
  }
  currentRoutinePhase_ = previousPhase;
  CompactRoutines();
}

void Engine::NoteWait(RoutineState& st) {
  // Copies the wait out of the innermost promise, so that most readiness checks need not touch the
  // coroutine frame. It must be called again after every resume that ends in a wait.
  st.inner = Innermost(st.h);
  const WaitState& w = st.inner.promise().wait;
  st.kind = w.kind;
  st.frame = w.frame;
  st.fixedStep = w.fixedStep;
  st.until = w.until;
}

bool Engine::RoutineReady(const RoutineState& st, WaitKind phase) const {
  const int64_t f = time_.frameCount;
  switch (phase) {
    case WaitKind::FixedStep: return st.kind == WaitKind::FixedStep && time_.fixedStepCount >= st.fixedStep;
    case WaitKind::EndOfFrame: return st.kind == WaitKind::EndOfFrame && f >= st.frame;
    default: break;
  }
  // A wait begun in frame 10 can resume in frame 11 at the earliest, even for zero seconds.
  if (f <= st.frame) return false;
  switch (st.kind) {
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds: return time_.time + detail::kTimeEpsilon >= st.until;
    case WaitKind::SecondsRealtime: return time_.realtimeSinceStartup + detail::kTimeEpsilon >= st.until;
    case WaitKind::Until: {
      const WaitState& w = st.inner.promise().wait;
      // WaitWhile shares this test with resumeWhen false. An empty predicate never becomes ready.
      return w.predicate && w.predicate() == w.resumeWhen;
    }
    case WaitKind::None: return true;
    default: return false;
  }
}

void Engine::CompactRoutines() {
  // Erasing now could free a state that a ResumeRoutine further up the stack still uses; the dead
  // entries stay until a later pass.
  if (routineDepth_ > 0) return;
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const std::unique_ptr<RoutineState>& r) { return r->dead; }),
                  routines_.end());
}

void Engine::StopRoutine(Behaviour* owner, RoutineHandle h) {
  for (auto& st : routines_) {
    // The owner must match too, so a behaviour can't stop another's routine by its id.
    if (st->id != h.id || st->owner != owner || st->dead) continue;
    st->dead = true;
    if (!st->running && st->h) {
      st->h.destroy();
      st->h = {};
    }
  }
}

// A null name stops all routines of the owner; otherwise every one with that name.
void Engine::StopRoutines(Behaviour* owner, const std::string* name) {
  for (auto& st : routines_) {
    if (st->owner != owner || st->dead) continue;
    if (name && st->name != *name) continue;
    st->dead = true;
    if (!st->running && st->h) {
      st->h.destroy();
      st->h = {};
    }
  }
}

void Engine::KillRoutinesOf(Behaviour* b) { StopRoutines(b, nullptr); }

bool Engine::IsRoutineRunning(const Behaviour* owner, RoutineHandle h) const {
  for (auto& st : routines_)
    if (st->id == h.id && st->owner == owner) return !st->dead;
  return false;
}

size_t Engine::routineCount() const {
  size_t n = 0;
  // Dead entries can linger until compaction, so the vector's size would count too many.
  for (auto& st : routines_) n += !st->dead;
  return n;
}

// ---- invokes --------------------------------------------------------------------------------

void Engine::Invoke(Behaviour* owner, const std::string& name, double delay, double rate,
                    std::function<void()> fn) {
  if (!Alive(owner) || !fn) return;
  if (!owner->gameObject()->activeInHierarchy()) {
    Log::Warn("Invoke '{}' ignored: its object is inactive", name);
    return;
  }
  auto inv = std::make_unique<InvokeState>();
  inv->owner = owner;
  inv->name = name;
  inv->fn = std::move(fn);
  // A negative delay counts as zero. The function isn't called here, but by StepInvokes once it is
  // due.
  inv->at = (time_.inFixedStep ? time_.fixedTime : time_.time) + std::max(0.0, delay);
  inv->rate = rate;
  invokes_.push_back(std::move(inv));
}

void Engine::StepInvokes() {
  const size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    InvokeState* inv = invokes_[i].get();
    // Catches up on missed repeats: due at 1.0 with rate 0.5, at time 2.0 it runs three times and
    // is next due at 2.5. The guard allows 1000 calls per step and leaves the rest for the next
    // one.
    for (int guard = 0; guard < 1000 && !inv->dead && inv->at <= time_.time + detail::kTimeEpsilon; ++guard) {
      // The schedule is settled before the call, so a one-shot function already sees itself as not
      // invoking and can invoke itself again.
      if (inv->rate > 0) {
        inv->at += inv->rate;
      } else {
        inv->dead = true;
        invokesHaveHoles_ = true;
      }
      auto fn = inv->fn;  // the call may cancel (and so release) this invoke
      fn();
    }
  }
  if (invokesHaveHoles_) {
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [](const std::unique_ptr<InvokeState>& s) { return s->dead; }),
                   invokes_.end());
    invokesHaveHoles_ = false;
  }
}

void Engine::CancelInvoke(Behaviour* owner, const std::string* name) {
  for (auto& inv : invokes_) {
    if (inv->owner != owner || inv->dead) continue;
    if (name && inv->name != *name) continue;
    // Only marked, because StepInvokes may be walking the list by index; it erases the entry after
    // its loop.
    inv->dead = true;
    invokesHaveHoles_ = true;
  }
}

bool Engine::IsInvoking(const Behaviour* owner, const std::string* name) const {
  for (auto& inv : invokes_)
    if (inv->owner == owner && !inv->dead && (!name || inv->name == *name)) return true;
  return false;
}

}  // namespace engine
