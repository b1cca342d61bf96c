#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLocal.h"

namespace engine {

AnimatorSystem::AnimatorSystem(Engine& engine) : engine_(engine) {
  // After the tweens (order 0), so a state played by a tween callback advances this frame.
  engine.AddSystem(FramePhase::AfterUpdate, 10, [this] { Update(); });
}

AnimatorSystem::~AnimatorSystem() {
  for (Animator* a : animators_)
    if (a) a->system_ = nullptr;
}

AnimatorSystem& AnimatorSystem::Get() { return EngineLocal<AnimatorSystem>::Get(); }
AnimatorSystem* AnimatorSystem::Find() { return EngineLocal<AnimatorSystem>::Find(); }

std::shared_ptr<const AnimatorController> AnimatorSystem::Controller(const std::string& name) {
  auto it = controllers_.find(name);
  if (it != controllers_.end()) return it->second;
  auto c = AnimatorController::Load(name);
  controllers_.emplace(name, c);  // a failure is remembered too: one warning per name
  return c;
}

void AnimatorSystem::Add(Animator* a) {
  if (a->system_ == this) return;
  if (a->system_) a->system_->Remove(a);
  a->system_ = this;
  animators_.push_back(a);
}

void AnimatorSystem::Remove(Animator* a) {
  if (a->system_ != this) return;
  a->system_ = nullptr;
  for (Animator*& r : animators_)
    if (r == a) {
      r = nullptr;
      holes_ = true;
    }
}

void AnimatorSystem::Prefetch(const Animator* a) {
  if (!a) return;
  // The lines of the controller and the state's time and name (Animator keeps them together).
  const char* p = reinterpret_cast<const char*>(a);
  __builtin_prefetch(p + 64);
  __builtin_prefetch(p + 128);
}

void AnimatorSystem::Update() {
  const float dt = static_cast<float>(engine_.time().deltaTime);
  // Animators enabled by a callback during this loop wait for the next frame.
  const size_t n = animators_.size();
  for (size_t i = 0; i < n; ++i) {
    // Most animators only add to their time, so the loop waits on memory: ask for the lines of
    // an animator a few ahead.
    if (i + 4 < n) Prefetch(animators_[i + 4]);
    Animator* a = animators_[i];
    if (!a) {
      holes_ = true;
      continue;
    }
    // A listed animator is enabled on an active object: the engine delivers OnDisable, which
    // takes it off the list, before a frame can see either flag cleared. So its object is not
    // read here.
    a->Advance(dt);
  }
  if (holes_) {
    animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
    holes_ = false;
  }
}

}  // namespace engine
