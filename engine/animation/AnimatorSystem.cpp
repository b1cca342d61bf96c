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
  for (const auto& r : animators_)
    if (r == a) return;
  animators_.emplace_back(a);
}

void AnimatorSystem::Remove(Animator* a) {
  for (auto& r : animators_)
    if (r == a) {
      r.reset();
      holes_ = true;
    }
}

void AnimatorSystem::Update() {
  const float dt = static_cast<float>(engine_.time().deltaTime);
  // Animators enabled by a callback during this loop wait for the next frame.
  const size_t n = animators_.size();
  for (size_t i = 0; i < n; ++i) {
    Animator* a = animators_[i].get();
    if (!a) {
      holes_ = true;
      continue;
    }
    if (a->isActiveAndEnabled()) a->Advance(dt);
  }
  if (holes_) {
    animators_.erase(std::remove_if(animators_.begin(), animators_.end(), [](const Ref<Animator>& r) { return !r; }),
                     animators_.end());
    holes_ = false;
  }
}

}  // namespace engine
