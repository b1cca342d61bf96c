#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"

namespace engine {

class Animator;
class Engine;

// The animators of one engine: advances the enabled ones after Update, and keeps the loaded
// controllers so every animator of a kind shares one.
class AnimatorSystem {
 public:
  explicit AnimatorSystem(Engine& engine);
  ~AnimatorSystem();
  AnimatorSystem(const AnimatorSystem&) = delete;
  AnimatorSystem& operator=(const AnimatorSystem&) = delete;

  static AnimatorSystem& Get();
  static AnimatorSystem* Find();

  // The controller named `name`, loaded on first use; null if it can't be read.
  std::shared_ptr<const AnimatorController> Controller(const std::string& name);
  void Add(Animator* a);
  void Remove(Animator* a);
  void Update();

 private:
  static void Prefetch(const Animator* a);

  Engine& engine_;
  // Plain pointers: an animator is here from OnEnable to OnDisable (it keeps which system took
  // it), and the engine always delivers OnDisable before it frees a component. Removed ones leave
  // a null until the loop ends.
  std::vector<Animator*> animators_;
  std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
  bool holes_ = false;
};

}  // namespace engine
