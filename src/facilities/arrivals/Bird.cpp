/*
 * Runs a bird through a loop driven by its animation clips: the end of the idle clip schedules a
 * flight, the flight moves the root along a curve frame by frame, and landing plays the idle clip
 * again. A long wait also gets a short hop. Tweens move the root during a hop and Update moves it
 * during a flight, so a flight first kills the root's tweens.
 */
#include "facilities/arrivals/Bird.h"

#include <cstring>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"

namespace {
// The draws go to named values because the order of evaluating function arguments is not fixed;
// this way x takes the first number and z the second.
engine::Vector3 Jitter(float r) {
  auto& rnd = engine::Random::Global();
  const float a = rnd.Range(-r, r);
  const float b = rnd.Range(-r, r);
  return {a, 0, b};
}
}  // namespace

void Bird::Awake() {
  self = transform()->parent() ? transform()->parent() : transform();
  animator = gameObject()->GetComponent<engine::Animator>();
  if (engine::Animator* a = animator.get()) {
    // The handlers and delayed calls hold a Ref and test it, so one that fires after the bird is
    // gone does nothing.
    engine::Ref<Bird> me(this);
    a->AddEventHandler("IdleEnd", [me](const engine::AnimationEventArgs&) { if (me) me->IdleEnd(); }, this);
    a->AddEventHandler("Idle", [me](const engine::AnimationEventArgs&) { if (me) me->Idle(); }, this);
    a->AddEventHandler("Idle2End", [me](const engine::AnimationEventArgs&) { if (me) me->Idle2End(); }, this);
  }
}

engine::Transform* Bird::Root() const { return self ? self.get() : transform(); }

void Bird::Play(const char* state) {
  if (engine::Animator* a = animator.get())
    if (a->HasState(state)) a->Play(state, 0);
}

void Bird::PlayIdleAnimation() { Play(BirdAnimationName::Idle); }
void Bird::PlayFlyAnimation() { Play(BirdAnimationName::Fly); }
void Bird::PlayIdle2Animation() {
  Play(BirdAnimationName::Idle2);
  // Ten yoyo legs of 0.05 s make half a second of bobbing, and the even count ends on the height
  // it began from.
  engine::Tweens::LocalMoveY(transform(), 0.25f, 0.05f)->SetLoops(10, engine::LoopType::Yoyo);
}

void Bird::Idle() {
  birdStatus = BirdStatus::Idle;
  PlayIdleAnimation();
}

void Bird::IdleEnd() { ScheduleFlight(engine::Random::Global().Range(3.0f, 20.0f)); }

void Bird::ScheduleFlight(float wait) {
  engine::Ref<Bird> me(this);
  // With a wait of 12 s the bird hops at 5 s and flies at 12 s; with 8 s it only flies. The
  // two-second hop is thus over before the flight starts.
  if (wait > kHopWait) Invoke("Idle2", kHopAfter, [me] { if (me) me->Idle2(); });
  Invoke("ChangePath", wait, [me] { if (me) me->ChangePath(); });
}

void Bird::Idle2() {
  engine::Transform* root = Root();
  const engine::Vector3 to = root->position() + Jitter(1);
  engine::Tweens::Move(root, to, 2)->SetEase(engine::Ease::OutQuint);
  root->LookAt(to);
  PlayIdle2Animation();
}

void Bird::ChangePath() {
  engine::Transform* root = Root();
  // A hop still running would pull the root against the flight's own moves in Update.
  engine::Tweens::KillTweensOf(root);
  CancelInvoke("Idle2");
  if (path.empty()) return;
  auto draw = [this] {
    return path[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(path.size())))].get();
  };
  // A missing perch counts as near, so it is drawn again like one less than 5 units away. After
  // 100 redraws the last draw stands: a near perch is flown to, a missing one means no flight.
  auto near = [root](const engine::Transform* p) { return !p || glm::length(p->position() - root->position()) < kMinHop; };
  engine::Transform* perch = draw();
  for (int i = 0; i < kPerchDraws && near(perch); ++i) perch = draw();
  if (perch) Fly(perch->position());
}

void Bird::Fly(const engine::Vector3& perch) {
  engine::Transform* root = Root();
  birdStatus = BirdStatus::Fly;
  flyRatio = 0;
  PlayFlyAnimation();
  // A perch 50 units away gives 10 + 0.5 = 10.5 units of height for the curve's two middle points.
  flyHeight = 10 + 0.01f * glm::length(perch - root->position());
  const engine::Vector3 up(0, 1, 0);
  start = root->position();
  startTop = start + up * flyHeight;
  endTopPoint = perch + up * flyHeight;
  endPoint = perch + Jitter(1);
  // The curve at 0 is the start itself, so the first Update finds the target reached and begins to
  // advance.
  targetPos = Bezier(start, startTop, endTopPoint, endPoint, 0);
  root->LookAt(endPoint);
}

engine::Vector3 Bird::Bezier(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                             const engine::Vector3& p3, float t) {
  // flyRatio grows by whole frame times and can pass 1; the clamp makes the last target exactly
  // p3. At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so between perches of equal height a
  // flyHeight of 10.5 peaks at 7.875.
  t = glm::clamp(t, 0.0f, 1.0f);
  const float u = 1 - t;
  return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
}

void Bird::Update() {
  if (birdStatus == BirdStatus::Fly) {
    engine::Transform* root = Root();
    // The ratio advances only once the root has caught up with the current point, so a slow bird
    // stretches the flight instead of cutting the curve.
    if (glm::length(root->position() - targetPos) < 0.1f) {
      flyRatio += engine::Time::deltaTime();
      targetPos = Bezier(start, startTop, endTopPoint, endPoint, flyRatio);
    }
    root->SetPosition(engine::Vec3::MoveTowards(root->position(), targetPos, flySpeed));
    if (flyRatio >= 1) {
      birdStatus = BirdStatus::Idle;
      PlayIdleAnimation();
    }
  }
  // Held at no rotation under its root; a write that stores what is there already would only
  // mark the whole rig dirty every frame.
  const engine::Quaternion none(1, 0, 0, 0);
  engine::Transform* t = transform();
  if (std::memcmp(&t->localRotation(), &none, sizeof none) != 0) t->SetLocalRotation(none);
}
