#pragma once
#include <memory>
#include <vector>

#include "engine/motion/Tween.h"

namespace engine {

class Engine;

// The tween system of one engine: plays every top-level tween once per frame, after Update,
// routines and invokes. A tween starts (takes its start value) in the frame it is made and counts
// time from the next one, as the engine's timed waits do.
class TweenManager {
 public:
  explicit TweenManager(Engine& engine);
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The current engine's tween system.
  static TweenManager& Get();
  static TweenManager* Find();

  void Add(const TweenPtr& tween);
  void Update();

  // Kills (or completes) the top-level tweens whose target is `target`; returns how many.
  int KillTweensOf(const Object* target, bool complete);
  int KillAll(bool complete);
  bool IsTweening(const Object* target) const;
  int activeCount() const;

 private:
  template <class Pred> int KillWhere(Pred pred, bool complete);
  static constexpr size_t kPrefetchAhead = 4;
  // Lines of a tween the frame reads: a value tween of a vector is about this long.
  static constexpr int kPrefetchLines = 6;
  static void Prefetch(const Tween* t);
  static void PrefetchTarget(const Tween* t);
  void Compact();

  Engine& engine_;
  std::vector<TweenPtr> active_;
  int updating_ = 0;
};

}  // namespace engine
