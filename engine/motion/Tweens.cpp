#include "engine/motion/Tweens.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"

namespace engine {

TweenPtr Tweens::Start(const TweenPtr& tween, Object* target) {
  tween->SetTarget(target);
  TweenManager::Get().Add(tween);
  return tween;
}

SequencePtr Tweens::CreateSequence() {
  auto s = std::make_shared<engine::Sequence>();
  TweenManager::Get().Add(s);
  return s;
}

namespace {
template <int Axis>
TweenPtr MoveAxis(Transform* t, float to, float duration, bool local) {
  if (local) {
    return Tweens::To(
        t, [t] { return t->localPosition()[Axis]; },
        [t](const float& v) {
          Vector3 p = t->localPosition();
          p[Axis] = v;
          t->SetLocalPosition(p);
        },
        to, duration);
  }
  return Tweens::To(
      t, [t] { return t->position()[Axis]; },
      [t](const float& v) {
        Vector3 p = t->position();
        p[Axis] = v;
        t->SetPosition(p);
      },
      to, duration);
}

TweenPtr EulerTween(Transform* t, const Vector3& eulerTo, float duration, bool local) {
  if (local)
    return Tweens::To(
        t, [t] { return t->localEulerAngles(); }, [t](const Vector3& e) { t->SetLocalEulerAngles(e); },
        eulerTo, duration);
  return Tweens::To(
      t, [t] { return t->eulerAngles(); }, [t](const Vector3& e) { t->SetEulerAngles(e); }, eulerTo, duration);
}
}  // namespace

TweenPtr Tweens::Move(Transform* t, const Vector3& to, float duration) {
  return To(
      t, [t] { return t->position(); }, [t](const Vector3& p) { t->SetPosition(p); }, to, duration);
}
TweenPtr Tweens::MoveX(Transform* t, float to, float d) { return MoveAxis<0>(t, to, d, false); }
TweenPtr Tweens::MoveY(Transform* t, float to, float d) { return MoveAxis<1>(t, to, d, false); }
TweenPtr Tweens::MoveZ(Transform* t, float to, float d) { return MoveAxis<2>(t, to, d, false); }

TweenPtr Tweens::LocalMove(Transform* t, const Vector3& to, float duration) {
  return To(
      t, [t] { return t->localPosition(); }, [t](const Vector3& p) { t->SetLocalPosition(p); }, to, duration);
}
TweenPtr Tweens::LocalMoveX(Transform* t, float to, float d) { return MoveAxis<0>(t, to, d, true); }
TweenPtr Tweens::LocalMoveY(Transform* t, float to, float d) { return MoveAxis<1>(t, to, d, true); }
TweenPtr Tweens::LocalMoveZ(Transform* t, float to, float d) { return MoveAxis<2>(t, to, d, true); }

TweenPtr Tweens::Scale(Transform* t, const Vector3& to, float duration) {
  return To(
      t, [t] { return t->localScale(); }, [t](const Vector3& s) { t->SetLocalScale(s); }, to, duration);
}
TweenPtr Tweens::Scale(Transform* t, float to, float duration) { return Scale(t, Vector3(to, to, to), duration); }

TweenPtr Tweens::Rotate(Transform* t, const Vector3& eulerTo, float duration, RotateMode mode) {
  if (mode == RotateMode::FastBeyond360) return EulerTween(t, eulerTo, duration, false);
  return Rotate(t, Euler(eulerTo), duration);
}

TweenPtr Tweens::LocalRotate(Transform* t, const Vector3& eulerTo, float duration, RotateMode mode) {
  if (mode == RotateMode::FastBeyond360) return EulerTween(t, eulerTo, duration, true);
  return LocalRotate(t, Euler(eulerTo), duration);
}

TweenPtr Tweens::Rotate(Transform* t, const Quaternion& to, float duration) {
  return To(
      t, [t] { return t->rotation(); }, [t](const Quaternion& q) { t->SetRotation(q); }, to, duration);
}

TweenPtr Tweens::LocalRotate(Transform* t, const Quaternion& to, float duration) {
  return To(
      t, [t] { return t->localRotation(); }, [t](const Quaternion& q) { t->SetLocalRotation(q); }, to,
      duration);
}

TweenPtr Tweens::LookAt(Transform* t, const Vector3& worldPoint, float duration, const Vector3& up) {
  auto tw = std::make_shared<Tweener<Quaternion>>([t] { return t->rotation(); },
                                                  [t](const Quaternion& q) { t->SetRotation(q); },
                                                  t->rotation(), duration);
  tw->SetEndFromStart([t, worldPoint, up](const Quaternion& start) {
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

void Tweens::Kill(const TweenPtr& tween, bool complete) {
  if (tween) tween->Kill(complete);
}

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
