/*
 * Keeps timed items sorted by start and plays them by turning each move of the sequence's own time
 * into GoTo calls on the child tweens. While building, Adopt checks and locks a tween, and Place
 * files it and stretches duration_. In play, Render eases the time and hands MoveChildren the span
 * from shown_ to the new time; false from either means a child lost its target.
 */
#include "engine/motion/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr double kEpsilon = 1e-6;
}

Sequence::Sequence() { ease_ = Ease::Linear; }

bool Sequence::Adopt(const TweenPtr& tween) {
  if (started()) {
    Log::Warn("Sequence: nothing can be added once it has started");
    return false;
  }
  if (!tween || !tween->IsActive() || tween->IsNested() || tween->started() || tween.get() == this) {
    Log::Warn("Sequence: only a fresh tween that is in no other sequence can be added");
    return false;
  }
  if (tween->speedBased_) {
    Log::Warn("Sequence: speed-based tweens play by duration inside a sequence");
    // Place needs a length now, and a speed-based one is known only at startup. Speed 5 turns back
    // into 5 seconds; this must precede nested_, which locks the setter.
    tween->SetSpeedBased(false);
  }
  if (tween->loops_ < 0) {
    Log::Warn("Sequence: a tween inside a sequence can't loop forever; it plays once");
    tween->loops_ = 1;
  }
  tween->nested_ = true;
  return true;
}

void Sequence::Place(double at, TweenPtr tween, std::function<void()> callback) {
  at = std::max(0.0, at);
  // upper_bound files an item after those with the same time: into 0, 1, 1, 2 a new 1 goes fourth.
  auto it = std::upper_bound(items_.begin(), items_.end(), at,
                             [](double v, const Item& item) { return v < item.at; });
  double end = at + (tween ? tween->Length() : 0.0);
  items_.insert(it, Item{at, std::move(tween), std::move(callback)});
  duration_ = std::max(duration_, end);
}

void Sequence::Shift(double seconds) {
  for (Item& item : items_) item.at += seconds;
  lastStart_ += seconds;
  duration_ += seconds;
}

Sequence& Sequence::Append(const TweenPtr& tween) {
  if (!Adopt(tween)) return *this;
  lastStart_ = duration_;
  Place(duration_, tween, nullptr);
  return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
  if (!Adopt(tween)) return *this;
  Place(lastStart_, tween, nullptr);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenPtr& tween) {
  if (!Adopt(tween)) return *this;
  lastStart_ = std::max(0.0, static_cast<double>(atSeconds));
  Place(lastStart_, tween, nullptr);
  return *this;
}

Sequence& Sequence::Prepend(const TweenPtr& tween) {
  if (!Adopt(tween)) return *this;
  // Shift comes first, or the new tween would be pushed back too.
  Shift(tween->Length());
  lastStart_ = 0;
  Place(0, tween, nullptr);
  return *this;
}

// No item is stored, only duration_ grows: after a 1 s tween and a 0.5 s interval, Append starts
// at 1.5.
Sequence& Sequence::AppendInterval(float seconds) {
  if (started()) return *this;
  duration_ += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (started()) return *this;
  Shift(std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (!started() && fn) Place(duration_, nullptr, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
  if (!started() && fn) Place(atSeconds, nullptr, std::move(fn));
  return *this;
}

bool Sequence::Rewind() {
  // Last to first, so where children share a value the earliest one's start is written last and
  // stays.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    Tween* child = it->tween.get();
    if (!child || !child->started_) continue;
    if (child->GoTo(0) == Result::TargetLost) return false;
    if (!IsActive()) return true;
  }
  // Below every start time, so a callback at 0 fires again in the new loop.
  shown_ = -1;
  return true;
}

bool Sequence::MoveChildren(double from, double to) {
  if (to >= from) {
    for (size_t i = 0; i < items_.size(); ++i) {
      // Items can't be added once the sequence has started, so the reference stays good.
      Item& item = items_[i];
      const bool reached = to + kEpsilon >= item.at;
      if (!reached) break;
      if (item.callback) {
        // Fires once per crossing: for a callback at 2, moving from 1.9 to 2.0 fires it, 2.0 to
        // 2.1 does not.
        if (from + kEpsilon < item.at || (from < 0 && item.at <= kEpsilon)) {
          auto fn = item.callback;
          fn();
        }
      } else if (!item.tween->completed_) {
        // Only unfinished children move, so a finished one can't write its end value over a later
        // tween's.
        double local = std::clamp(to - item.at, 0.0, item.tween->Length());
        if (item.tween->GoTo(local) == Result::TargetLost) return false;
      }
      if (!IsActive()) return true;
    }
  } else {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
      Tween* child = it->tween.get();
      if (!child || !child->started_) continue;
      double local = std::max(0.0, to - it->at);
      if (local < child->position_) {
        if (child->GoTo(local) == Result::TargetLost) return false;
        if (!IsActive()) return true;
      }
    }
  }
  return true;
}

bool Sequence::Render(int, double t, bool newLoop) {
  if (newLoop && loopType_ != LoopType::Yoyo && !Rewind()) return false;
  if (!IsActive()) return true;
  double shown = t;
  if (duration_ > 0 && ease_ != Ease::Linear)
    shown = Easing::Evaluate(ease_, static_cast<float>(t / duration_)) * duration_;
  // Back and Elastic overshoot, so the eased time can leave the timeline.
  shown = std::clamp(shown, 0.0, duration_);
  double from = shown_;
  shown_ = shown;
  return MoveChildren(from, shown);
}

}  // namespace engine
