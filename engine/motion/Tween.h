#pragma once
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/motion/Ease.h"

namespace engine {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

enum class LoopType {
  Restart,      // every loop starts again from the start value
  Yoyo,         // odd loops play backwards
  Incremental,  // every loop goes on from where the last one ended
};

// Something that plays over time: a value tween (Tweener) or a Sequence of them. Made through
// Tweens:: and played by the engine's tween system after Update; the handle (a shared_ptr) stays
// safe to use after the tween has ended, it just reads as inactive.
//
// A tween ends in one of three ways:
//  - it completes: OnComplete, then OnKill;
//  - it is killed (Kill(), Tweens::KillTweensOf): OnKill only, OnComplete never runs;
//  - its target is destroyed (or being destroyed): it ends silently, no callback at all.
// Settings (ease, delay, loops, speed, update mode) are read when the tween starts, so set them
// right after making it. A tween placed in a Sequence is played by the sequence and can't be
// killed or completed on its own.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetEase(Ease ease);
  // Seconds (of the tween's update time) before it starts and takes its start value.
  Tween& SetDelay(float seconds);
  // loops < 0 repeats forever; 0 and 1 both mean once.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The duration given on creation becomes a speed: units (degrees for rotations) per second,
  // duration = distance / speed, measured when the tween starts. Not for tweens in a sequence.
  Tween& SetSpeedBased(bool speedBased = true);
  // Unscaled tweens run on real time: they go on while the time scale is 0.
  Tween& SetUpdate(bool unscaledTime);
  // The object whose destruction ends the tween and by which Tweens::KillTweensOf finds it.
  Tween& SetTarget(Object* target);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);

  // Ends the tween; with `complete` it first jumps to its end and runs OnComplete. A tween with
  // infinite loops completes at the end of its current loop.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

  bool IsActive() const { return !killed_; }
  bool IsComplete() const { return completed_; }
  bool IsNested() const { return nested_; }
  bool started() const { return started_; }
  Ease ease() const { return ease_; }
  float delay() const { return static_cast<float>(delay_); }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  bool isSpeedBased() const { return speedBased_; }
  bool isUnscaled() const { return unscaled_; }
  // Seconds of one loop (0 for a speed-based tween until it starts), or of all loops (-1 when
  // they repeat forever). Without the delay.
  float Duration(bool includeLoops = true) const;
  // Seconds played, without the delay.
  float Elapsed(bool includeLoops = true) const;
  Object* target() const { return target_.get(); }
  bool hasTarget() const { return hasTarget_; }

 protected:
  Tween() = default;
  // Runs once, when the delay is over: take start values, work out a speed-based duration.
  // Returns false when the target is gone.
  virtual bool Startup() = 0;
  // Shows the tween `t` seconds into loop `loop` (t in [0, duration], already mirrored for yoyo
  // loops). `newLoop` is set on the first render of a loop after another one. False = target lost.
  virtual bool Render(int loop, double t, bool newLoop) = 0;
  // Seconds of the whole timeline: the delay plus all loops (infinite if endless).
  double Length() const;
  bool TargetLost() const;

  double duration_ = 0;  // of one loop
  bool speedBased_ = false;
  double speed_ = 0;     // speed-based: units per second; duration_ is worked out at startup
  double delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Easing::kDefault;
  bool unscaled_ = false;

 private:
  friend class TweenManager;
  friend class Sequence;
  enum class Result { Ok, TargetLost };
  // Moves to `position` seconds on the tween's own timeline (its delay included), running its
  // callbacks. `forceComplete` ends an endless tween at the end of its current loop.
  Result GoTo(double position, bool forceComplete = false);
  // Top-level play: advance by `dt` and end the tween when it completes or loses its target.
  // Only the tween system calls it, holding a handle meanwhile.
  void Advance(double dt);
  void EndSilently();
  bool Locked(const char* what) const;

  Ref<Object> target_;
  // Where the target's liveness and flags live, for the tween system to ask for them early;
  // never read through (target_ says whether they are still there).
  const detail::Life* targetLife_ = nullptr;
  const Object* targetObject_ = nullptr;
  bool hasTarget_ = false;
  std::function<void()> onUpdate_, onComplete_, onKill_;
  double position_ = 0;  // on the own timeline, delay included
  int loop_ = -1;        // last rendered loop
  int64_t createdFrame_ = 0;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool nested_ = false;
  bool registered_ = false;  // in the tween system's active list
};

}  // namespace engine
