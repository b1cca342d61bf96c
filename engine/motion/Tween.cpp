/*
 * Runs a tween's life: its settings, its moves along the timeline and its end. GoTo is the core:
 * it starts the tween once the delay is over, turns a position into a loop and a time within it,
 * calls the subclass's Render and runs the callbacks. Advance drives it for top-level tweens, Kill
 * for a forced completion, and a Sequence for its children. User code may kill the tween midway,
 * so killed_ is checked again after such calls.
 */
#include "engine/motion/Tween.h"

#include <cmath>
#include <limits>

#include "engine/motion/TweenManager.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Game code passes float seconds and frames add up doubles; 1 us absorbs both (as the engine's
// own timers do).
constexpr double kEpsilon = 1e-6;
}  // namespace

bool Tween::Locked(const char* what) const {
  if (nested_ || started_) {
    Log::Warn("Tween: {} can't change once the tween has started or sits in a sequence", what);
    return true;
  }
  return false;
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (!Locked("the delay")) delay_ = std::max(0.0, static_cast<double>(seconds));
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (Locked("the loops")) return *this;
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  // The early return on an unchanged flag matters: a second true would move the emptied duration_
  // into speed_ and lose the speed.
  if (Locked("speed-based") || speedBased == speedBased_) return *this;
  speedBased_ = speedBased;
  if (speedBased) {
    speed_ = duration_;
    duration_ = 0;
    if (speed_ <= 0) Log::Warn("Tween: a speed-based tween needs a speed above 0; it ends at once");
  } else {
    duration_ = speed_;
    speed_ = 0;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  unscaled_ = unscaledTime;
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  target_ = Ref<Object>(target);
  targetLife_ = target ? target->life().get() : nullptr;
  targetObject_ = target;
  // target_ reads null both without a target and after its destruction; this flag tells them apart
  // for TargetLost.
  hasTarget_ = target != nullptr;
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  onUpdate_ = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
  onKill_ = std::move(fn);
  return *this;
}

double Tween::Length() const {
  if (loops_ < 0 && duration_ > 0) return std::numeric_limits<double>::infinity();
  // Delay 0.5, duration 2 and 3 loops give 6.5.
  return delay_ + duration_ * std::max(1, loops_);
}

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return static_cast<float>(duration_);
  if (loops_ < 0) return -1.0f;
  return static_cast<float>(duration_ * loops_);
}

float Tween::Elapsed(bool includeLoops) const {
  double played = std::max(0.0, position_ - delay_);
  // Delay 1, duration 2, position 4: 3 s played, less one finished loop, leaves 1.
  if (!includeLoops && duration_ > 0) played -= std::max(0, loop_) * duration_;
  return static_cast<float>(std::max(0.0, played));
}

bool Tween::TargetLost() const {
  if (!hasTarget_) return false;
  const Object* t = target_.get();
  return t == nullptr || t->destroyRequested();
}

Tween::Result Tween::GoTo(double position, bool forceComplete) {
  if (killed_) return Result::Ok;
  position = std::max(0.0, position);
  if (TargetLost()) return Result::TargetLost;
  if (!started_) {
    if (position + kEpsilon < delay_ && !forceComplete) {
      position_ = position;
      return Result::Ok;
    }
    // Startup has to come before the loop arithmetic, since it may set duration_ from the speed.
    if (!Startup()) return Result::TargetLost;
    started_ = true;
  }

  const bool endless = loops_ < 0;
  const int loops = std::max(1, loops_);
  double play = std::max(0.0, position - delay_);
  bool complete;
  int k;
  double t;
  if (duration_ <= 0) {
    // Nothing to play: the end value at once.
    complete = true;
    k = endless ? 0 : loops - 1;
    t = 0;
  } else if (forceComplete && endless) {
    complete = true;
    // Kill passes an infinite Length() here, so the finite end of the current loop replaces it:
    // with loop_ 2, duration 2 and delay 1, position becomes 7.
    k = std::max(0, loop_);
    t = duration_;
    play = duration_ * (k + 1);
    position = delay_ + play;
  } else if (!endless && (forceComplete || play + kEpsilon >= duration_ * loops)) {
    // Plain division at 6 s of three 2 s loops would give loop 3 at 0; this holds loop 2 at its
    // end.
    complete = true;
    k = loops - 1;
    t = duration_;
    play = duration_ * loops;
    position = delay_ + play;
  } else {
    complete = false;
    k = static_cast<int>(std::floor(play / duration_));
    t = play - k * duration_;
  }
  auto mirrored = [&](int loop, double at) {
    return loopType_ == LoopType::Yoyo && (loop % 2) != 0 ? duration_ - at : at;
  };
  // Crossing into a later loop: show the end of the one we leave first.
  if (loop_ >= 0 && k > loop_) {
    // Lets a Sequence play the callbacks and child tails between its last frame and the loop's
    // end. Loops jumped over whole are not shown.
    if (!Render(loop_, mirrored(loop_, duration_), false)) return Result::TargetLost;
    if (killed_) return Result::Ok;
  }
  const bool newLoop = loop_ >= 0 && k != loop_;
  loop_ = k;
  position_ = position;
  if (!Render(k, mirrored(k, t), newLoop)) return Result::TargetLost;
  if (killed_) return Result::Ok;
  if (onUpdate_) onUpdate_();
  if (killed_) return Result::Ok;
  if (complete && !completed_) {
    // Set first, so a Kill(true) from the callback doesn't complete the tween again. Moving back
    // clears it, which lets a child complete again after a rewind.
    completed_ = true;
    if (onComplete_) onComplete_();
  } else if (!complete) {
    completed_ = false;
  }
  return Result::Ok;
}

void Tween::Advance(double dt) {
  if (killed_) return;
  // The tween system's list holds a handle through the whole update, so callbacks that drop
  // the last outside one can't free this (the list only shrinks after the loop).
  if (GoTo(position_ + dt) == Result::TargetLost) {
    EndSilently();
    return;
  }
  if (completed_ && !killed_) Kill(false);
}

void Tween::EndSilently() {
  killed_ = true;
  onUpdate_ = nullptr;
  onComplete_ = nullptr;
  onKill_ = nullptr;
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (nested_) {
    Log::Warn("Tween: a tween inside a sequence is killed with its sequence");
    return;
  }
  // The callbacks may drop the last outside handle.
  TweenPtr keep = shared_from_this();
  if (complete && !completed_) {
    if (GoTo(Length(), true) == Result::TargetLost) {
      EndSilently();
      return;
    }
    if (killed_) return;
  }
  killed_ = true;
  // Frees what the callbacks captured; a captured handle to this tween would keep it alive.
  onUpdate_ = nullptr;
  onComplete_ = nullptr;
  if (auto fn = std::move(onKill_)) {
    onKill_ = nullptr;
    fn();
  }
}

}  // namespace engine
