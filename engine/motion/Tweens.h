#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/Tweener.h"

namespace engine {

class Camera;
class Transform;

enum class RotateMode {
  Fast,           // the shortest way to the end rotation
  FastBeyond360,  // the Euler angles as given: (0, 0, 360) turns once all the way round
};

// Making and stopping tweens. Every maker returns the running tween, ready to configure:
//
//   Tweens::Move(t, {0, 2, 0}, 0.5f)->SetEase(Ease::OutBack).OnComplete([] { ... });
//
// Other modules add their own shortcuts on top of To():
//
//   TweenPtr Fade(Image* img, float a, float d) {
//     return Tweens::To(img, [img] { return img->color().a; },
//                       [img](const float& v) { auto c = img->color(); c.a = v; img->SetColor(c); }, a, d);
//   }
class Tweens {
 public:
  // A tween of any value through a getter and a setter, bound to `target` (may be null): the
  // getter and setter only run while the target lives; its destruction ends the tween silently.
  // T is float, Vector2, Vector3, Vector4, Color or Quaternion.
  template <class T, class Get, class Set>
  static TweenPtr To(Object* target, Get&& getter, Set&& setter, const T& endValue, float duration) {
    auto t = std::make_shared<Tweener<T>>(typename Tweener<T>::Getter(std::forward<Get>(getter)),
                                          typename Tweener<T>::Setter(std::forward<Set>(setter)),
                                          endValue, duration);
    return Start(t, target);
  }
  template <class T, class Get, class Set>
  static TweenPtr To(Get&& getter, Set&& setter, const T& endValue, float duration) {
    return To<T>(nullptr, std::forward<Get>(getter), std::forward<Set>(setter), endValue, duration);
  }

  // Transform shortcuts (the transform is the target).
  static TweenPtr Move(Transform* t, const Vector3& to, float duration);
  static TweenPtr MoveX(Transform* t, float to, float duration);
  static TweenPtr MoveY(Transform* t, float to, float duration);
  static TweenPtr MoveZ(Transform* t, float to, float duration);
  static TweenPtr LocalMove(Transform* t, const Vector3& to, float duration);
  static TweenPtr LocalMoveX(Transform* t, float to, float duration);
  static TweenPtr LocalMoveY(Transform* t, float to, float duration);
  static TweenPtr LocalMoveZ(Transform* t, float to, float duration);
  static TweenPtr Scale(Transform* t, const Vector3& to, float duration);  // local scale
  static TweenPtr Scale(Transform* t, float to, float duration);
  static TweenPtr Rotate(Transform* t, const Vector3& eulerTo, float duration, RotateMode mode = RotateMode::Fast);
  static TweenPtr LocalRotate(Transform* t, const Vector3& eulerTo, float duration,
                              RotateMode mode = RotateMode::Fast);
  static TweenPtr Rotate(Transform* t, const Quaternion& to, float duration);
  static TweenPtr LocalRotate(Transform* t, const Quaternion& to, float duration);
  // Turns the forward towards `worldPoint` (the way to it is measured when the tween starts).
  static TweenPtr LookAt(Transform* t, const Vector3& worldPoint, float duration,
                         const Vector3& up = Vector3(0, 1, 0));
  // Camera shortcut (the camera is the target).
  static TweenPtr OrthoSize(Camera* camera, float to, float duration);

  static SequencePtr CreateSequence();

  static void Kill(const TweenPtr& tween, bool complete = false);
  static void Complete(const TweenPtr& tween) { Kill(tween, true); }
  // Kills (or completes) every top-level tween whose target is `target`; returns how many.
  static int KillTweensOf(const Object* target, bool complete = false);
  static int KillAll(bool complete = false);
  static bool IsTweening(const Object* target);
  static int activeCount();

 private:
  static TweenPtr Start(const TweenPtr& tween, Object* target);
};

}  // namespace engine
