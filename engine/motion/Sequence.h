#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/Tween.h"

namespace engine {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

// A timeline of tweens, intervals and callbacks played as one tween. Tweens placed in it leave
// the tween system's own list: the sequence plays them (each takes its start value when the
// sequence reaches it). Build it before it starts; its ease is Linear unless set.
// If the target of any tween inside is destroyed, the whole sequence ends silently.
class Sequence final : public Tween {
 public:
  Sequence();

  // After everything added so far.
  Sequence& Append(const TweenPtr& tween);
  // At the same time as the tween added last.
  Sequence& Join(const TweenPtr& tween);
  // At `atSeconds` from the sequence's start.
  Sequence& Insert(float atSeconds, const TweenPtr& tween);
  // At the start, pushing everything else back by its length.
  Sequence& Prepend(const TweenPtr& tween);
  // The same for a tween still being configured: seq->Append(Tweens::Move(...)->SetEase(...)).
  Sequence& Append(Tween& tween) { return Append(tween.shared_from_this()); }
  Sequence& Join(Tween& tween) { return Join(tween.shared_from_this()); }
  Sequence& Insert(float atSeconds, Tween& tween) { return Insert(atSeconds, tween.shared_from_this()); }
  Sequence& Prepend(Tween& tween) { return Prepend(tween.shared_from_this()); }
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

  size_t itemCount() const { return items_.size(); }

 protected:
  bool Startup() override { return true; }
  bool Render(int loop, double t, bool newLoop) override;

 private:
  struct Item {
    double at;
    TweenPtr tween;
    std::function<void()> callback;
  };
  bool Adopt(const TweenPtr& tween);
  void Place(double at, TweenPtr tween, std::function<void()> callback);
  void Shift(double seconds);
  bool MoveChildren(double from, double to);
  bool Rewind();

  std::vector<Item> items_;  // by start time, then by when they were added
  double lastStart_ = 0;     // where the last added tween starts (for Join)
  double shown_ = -1;        // sequence time shown last; -1 before the loop starts
};

}  // namespace engine
