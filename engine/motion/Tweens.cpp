/*
 * Builds tweens over Transform and Camera properties and hands them to the TweenManager. The
 * Transform shortcuts choose a getter and setter at compile time and go through Property or AxisOf
 * into Tweens::To, which ends in Start. LookAt builds its Tweener itself, because its end value
 * depends on the rotation it starts from. The calls that stop or count tweens look the manager up
 * with Find and treat a missing one as having no tweens.
 */
#include "engine/motion/Tweens.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"

namespace engine {

// The target is set before the manager gets the tween, so it is already bound when it is added.
// The To() overload without a target passes null here.
TweenPtr Tweens::Start(const TweenPtr& tween, Object* target) {
  tween->SetTarget(target);
  TweenManager::Get().Add(tween);
  return tween;
}

// Registered while still empty, and without a target, since it does not go through Start.
SequencePtr Tweens::CreateSequence() {
  auto s = std::make_shared<engine::Sequence>();
  TweenManager::Get().Add(s);
  return s;
}

namespace {
// A tween of one Transform property through its getter and setter. They are template
// arguments, so the calls are direct and the closures small enough to sit inside their
// std::function without an allocation of their own.
template <class T, auto Get, auto Set>
TweenPtr Property(Transform* t, const T& to, float duration) {
  return Tweens::To(
      t, [t] { return T((t->*Get)()); }, [t](const T& v) { (t->*Set)(v); }, to, duration);
}

// One axis of a vector property; the others keep whatever other tweens make of them.
template <int Axis, auto Get, auto Set>
TweenPtr AxisOf(Transform* t, float to, float duration) {
  return Tweens::To(
      t, [t] { return (t->*Get)()[Axis]; },
      [t](const float& v) {
        // The whole vector is read again on every write, not captured once. With MoveX and MoveY
        // running together on (1, 5, 0), X writing 3 gives (3, 5, 0) and keeps the 5 that Y wrote.
        Vector3 p = (t->*Get)();
        p[Axis] = v;
        (t->*Set)(p);
      },
      to, duration);
}

// These must be constant expressions, because Property and AxisOf take the member pointers as
// template arguments.
constexpr auto kWorld = &Transform::position;
constexpr auto kSetWorld = &Transform::SetPosition;
constexpr auto kLocal = &Transform::localPosition;
constexpr auto kSetLocal = &Transform::SetLocalPosition;

// Tweens the angles as a plain Vector3, so z going from 0 to 360 passes through 180. As
// quaternions both ends are the same orientation and there would be no turn to make.
TweenPtr EulerTween(Transform* t, const Vector3& eulerTo, float duration, bool local) {
  if (local) return Property<Vector3, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles>(t, eulerTo, duration);
  return Property<Vector3, &Transform::eulerAngles, &Transform::SetEulerAngles>(t, eulerTo, duration);
}
}  // namespace

TweenPtr Tweens::Move(Transform* t, const Vector3& to, float d) { return Property<Vector3, kWorld, kSetWorld>(t, to, d); }
TweenPtr Tweens::MoveX(Transform* t, float to, float d) { return AxisOf<0, kWorld, kSetWorld>(t, to, d); }
TweenPtr Tweens::MoveY(Transform* t, float to, float d) { return AxisOf<1, kWorld, kSetWorld>(t, to, d); }
TweenPtr Tweens::MoveZ(Transform* t, float to, float d) { return AxisOf<2, kWorld, kSetWorld>(t, to, d); }
TweenPtr Tweens::LocalMove(Transform* t, const Vector3& to, float d) {
  return Property<Vector3, kLocal, kSetLocal>(t, to, d);
}
TweenPtr Tweens::LocalMoveX(Transform* t, float to, float d) { return AxisOf<0, kLocal, kSetLocal>(t, to, d); }
TweenPtr Tweens::LocalMoveY(Transform* t, float to, float d) { return AxisOf<1, kLocal, kSetLocal>(t, to, d); }
TweenPtr Tweens::LocalMoveZ(Transform* t, float to, float d) { return AxisOf<2, kLocal, kSetLocal>(t, to, d); }

TweenPtr Tweens::Scale(Transform* t, const Vector3& to, float d) {
  return Property<Vector3, &Transform::localScale, &Transform::SetLocalScale>(t, to, d);
}
TweenPtr Tweens::Scale(Transform* t, float to, float duration) { return Scale(t, Vector3(to, to, to), duration); }

// Outside FastBeyond360 the angles become a quaternion first, which loses whole turns: (0, 0, 370)
// ends at the same orientation as (0, 0, 10).
TweenPtr Tweens::Rotate(Transform* t, const Vector3& eulerTo, float duration, RotateMode mode) {
  if (mode == RotateMode::FastBeyond360) return EulerTween(t, eulerTo, duration, false);
  return Rotate(t, Euler(eulerTo), duration);
}

TweenPtr Tweens::LocalRotate(Transform* t, const Vector3& eulerTo, float duration, RotateMode mode) {
  if (mode == RotateMode::FastBeyond360) return EulerTween(t, eulerTo, duration, true);
  return LocalRotate(t, Euler(eulerTo), duration);
}

TweenPtr Tweens::Rotate(Transform* t, const Quaternion& to, float d) {
  return Property<Quaternion, &Transform::rotation, &Transform::SetRotation>(t, to, d);
}

TweenPtr Tweens::LocalRotate(Transform* t, const Quaternion& to, float d) {
  return Property<Quaternion, &Transform::localRotation, &Transform::SetLocalRotation>(t, to, d);
}

// The current rotation passed as the end value only fills the constructor's argument; the function
// given to SetEndFromStart works out the real end.
TweenPtr Tweens::LookAt(Transform* t, const Vector3& worldPoint, float duration, const Vector3& up) {
  auto tw = std::make_shared<Tweener<Quaternion>>([t] { return t->rotation(); },
                                                  [t](const Quaternion& q) { t->SetRotation(q); },
                                                  t->rotation(), duration);
  // The point and up vector are captured by value: they come in as references, possibly to
  // temporaries such as the default `up`, and this runs after LookAt may have returned.
  tw->SetEndFromStart([t, worldPoint, up](const Quaternion& start) {
    // Measured from where the transform is at that time, not where it was when LookAt was called.
    // Closer than 1e-6 there is no usable direction, so the start rotation is kept as the end.
    Vector3 d = worldPoint - t->position();
    return glm::length(d) < 1e-6f ? start : LookRotation(d, up);
  });
  return Start(tw, t);
}

TweenPtr Tweens::OrthoSize(Camera* camera, float to, float duration) {
  return To(
      camera, [camera] { return camera->orthographicSize; },
      [camera](const float& v) { camera->orthographicSize = v; }, to, duration);
}

// A null tween is ignored, so callers need not check a handle they never filled.
void Tweens::Kill(const TweenPtr& tween, bool complete) {
  if (tween) tween->Kill(complete);
}

// Returns 0 when there is no manager, the same answer as when no tween matches.
int Tweens::KillTweensOf(const Object* target, bool complete) {
  auto* m = TweenManager::Find();
  return m ? m->KillTweensOf(target, complete) : 0;
}

int Tweens::KillAll(bool complete) {
  auto* m = TweenManager::Find();
  return m ? m->KillAll(complete) : 0;
}

bool Tweens::IsTweening(const Object* target) {
  auto* m = TweenManager::Find();
  return m && m->IsTweening(target);
}

int Tweens::activeCount() {
  auto* m = TweenManager::Find();
  return m ? m->activeCount() : 0;
}

}  // namespace engine
