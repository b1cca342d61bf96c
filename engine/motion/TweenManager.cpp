/*
 * Keeps the list of top-level tweens and advances the live ones from a per-frame engine hook.
 * Update and KillWhere raise updating_ while user callbacks may run, so the list can grow but does
 * not shrink under a loop; Compact drops killed and nested entries once the count is back at 0.
 * Until then such entries remain, so code walking the list has to skip them.
 */
#include "engine/motion/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/EngineLocal.h"

namespace engine {

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
  engine.AddSystem(FramePhase::AfterUpdate, 0, [this] { Update(); });
}

TweenManager& TweenManager::Get() { return EngineLocal<TweenManager>::Get(); }
TweenManager* TweenManager::Find() { return EngineLocal<TweenManager>::Find(); }

void TweenManager::Add(const TweenPtr& tween) {
  // registered_ keeps a tween from being listed twice and advanced twice a frame.
  if (!tween || tween->registered_) return;
  tween->registered_ = true;
  tween->createdFrame_ = engine_.time().frameCount;
  active_.push_back(tween);
}

void TweenManager::Update() {
  const TimeState& time = engine_.time();
  ++updating_;
  // Tweens made by callbacks during this loop join it and start at once.
  for (size_t i = 0; i < active_.size(); ++i) {
    // A tween's fields spread over several lines of a heap block and the loop waits on them:
    // ask for those of a tween a few ahead.
    if (i + kPrefetchAhead < active_.size()) Prefetch(active_[i + kPrefetchAhead].get());
    // Once a tween's own lines are in, its target's liveness and flags (read first thing).
    if (i + kPrefetchAhead / 2 < active_.size()) PrefetchTarget(active_[i + kPrefetchAhead / 2].get());
    // A callback may grow active_ and move its handles, but not the tween itself, so this pointer
    // holds.
    Tween* t = active_[i].get();
    if (!t->IsActive() || t->IsNested()) continue;
    double dt = t->createdFrame_ == time.frameCount ? 0.0
                : t->isUnscaled()                   ? time.unscaledDeltaTime
                                                    : time.deltaTime;
    t->Advance(dt);
  }
  // The count must drop first, as Compact does nothing while it is above 0.
  --updating_;
  Compact();
}

void TweenManager::Prefetch(const Tween* t) {
  const char* p = reinterpret_cast<const char*>(t);
  // Six steps of 64 cover 384 bytes. A prefetch is only a hint and does not fault past the end of
  // a smaller tween.
  for (int line = 0; line < kPrefetchLines; ++line) __builtin_prefetch(p + 64 * line);
}

void TweenManager::PrefetchTarget(const Tween* t) {
  if (t->targetLife_) __builtin_prefetch(t->targetLife_);
  if (t->targetObject_) __builtin_prefetch(t->targetObject_);
}

void TweenManager::Compact() {
  if (updating_ > 0) return;
  active_.erase(std::remove_if(active_.begin(), active_.end(),
                               [](const TweenPtr& t) {
                                 bool gone = !t->IsActive() || t->IsNested();
                                 if (gone) t->registered_ = false;
                                 return gone;
                               }),
                active_.end());
}

template <class Pred>
int TweenManager::KillWhere(Pred pred, bool complete) {
  // Kill runs callbacks that can add tweens and reallocate active_, so the matches are collected
  // first; tweens made by those callbacks are not in this batch.
  std::vector<TweenPtr> doomed;
  for (const TweenPtr& t : active_)
    if (t->IsActive() && !t->IsNested() && pred(*t)) doomed.push_back(t);
  ++updating_;
  for (const TweenPtr& t : doomed) t->Kill(complete);
  --updating_;
  Compact();
  return static_cast<int>(doomed.size());
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
  if (!target) return 0;
  return KillWhere([target](const Tween& t) { return t.hasTarget() && t.target() == target; }, complete);
}

int TweenManager::KillAll(bool complete) {
  return KillWhere([](const Tween&) { return true; }, complete);
}

bool TweenManager::IsTweening(const Object* target) const {
  if (!target) return false;
  for (const TweenPtr& t : active_)
    if (t->IsActive() && !t->IsNested() && t->hasTarget() && t->target() == target) return true;
  return false;
}

// Counts live entries rather than taking the list's size, which during an update can still include
// tweens that have ended.
int TweenManager::activeCount() const {
  int n = 0;
  for (const TweenPtr& t : active_) n += t->IsActive() && !t->IsNested();
  return n;
}

}  // namespace engine
