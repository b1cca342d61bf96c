/*
 * Moves and zooms the scene's view by changing two things: the position of the rig root and the
 * orthographic size of the camera. Drags arrive as pan steps, which cancel scripted tweens and a
 * running glide, shift the root and fill a small ring; on release the ring's mean becomes the
 * glide that LateUpdate plays out. Scripted moves are tweens on the same root or camera, and
 * several of them kill the running ones before they start. LateUpdate then clamps the root into
 * bounds that depend on the current zoom.
 */
#include "hub/CameraManager.h"

#include <cmath>
#include <limits>

#include "core/CameraDepthMode.h"  // registered with the rig
#include "hub/GameManager.h"
#include "hub/GameSceneManager.h"
#include "core/MathUtilLite.h"
#include "engine/core/Engine.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Input.h"
#include "facilities/final_rest/Crematorium.h"


using engine::Vector3;

namespace {
// Where the crematorium's unlock tip puts the rig, from the wing.
const Vector3 kCrematoriumTipOffset{-9, 20, -12};
}  // namespace

// Takes the camera from this same object. Without a parent the object is its own rig root, so
// moves still work.
void CameraManager::Awake() {
  camera = GetComponent<engine::Camera>();
  self = transform();
  engine::Transform* parent = transform()->parent();
  cameraRoot = parent ? parent : transform();
  inertialMoveSpeeds.clear();
  Instance();  // this is the scene's camera manager
}

// Turns pixels into fractions of the screen width, so a drag or pinch acts alike at any
// resolution. A width of 0 gives factor 1 instead of a division by zero.
void CameraManager::Start() {
  const int w = engine::Screen::width();
  screenAdjust = w > 0 ? 1.0f / static_cast<float>(w) : 1.0f;
}

float CameraManager::CameraOrthoSize() const {
  engine::Camera* c = camera.get();
  return c ? c->orthographicSize : 0.0f;
}

// One finger pans and two zoom; the second finger turns panning off until a single touch is seen
// again.
void CameraManager::Update() {
  const int touches = engine::Input::touchCount();
  if (touches == 1) {
    isCanMoveCamera = true;
  } else if (touches >= 2) {
    isCanMoveCamera = false;
    const engine::Touch t0 = engine::Input::GetTouch(0);
    const engine::Touch t1 = engine::Input::GetTouch(1);
    const float distance = glm::length(t0.position - t1.position);
    if (t1.phase == engine::TouchPhase::Began) twoTouchDistance = distance;
    if (t0.phase == engine::TouchPhase::Moved || t1.phase == engine::TouchPhase::Moved) {
      // Fingers moving apart give a negative value and so a smaller size, a closer view. From 200
      // to 260 pixels on a screen 1000 wide, with cameraScaleSpeed 20, the size changes by 20 *
      // -60 / 1000 = -1.2.
      SetCameraSize(twoTouchDistance - distance);
      twoTouchDistance = distance;
    }
    if (t1.phase == engine::TouchPhase::Ended || t1.phase == engine::TouchPhase::Canceled) twoTouchDistance = 0;
  }
  const float wheel = engine::Input::mouseScrollDelta();
  if (std::fabs(wheel) > 0.01f) SetCameraSize(wheel * -300.0f);
}

void CameraManager::LateUpdate() {
  engine::Transform* root = cameraRoot.get();
  if (!root) return;
  if (inertialMove) {
    root->SetPosition(root->position() - inertialMoveSpeed);
    LimitCameraPoint();
    // The exponent grows with frame time, so the decay does not depend on the frame rate: with
    // factors 0.25 and 1, two frames of 0.5 s halve the step twice, the same as one frame of 1 s.
    inertialMoveSpeed *= std::pow(inertialDecaySpeed, engine::Time::deltaTime() * inertialIndexSpeed);
    if (glm::length(inertialMoveSpeed) < 0.001f) inertialMove = false;
  }
  LimitCameraPoint();
}

// Ignored while scaling is off or the tutorial runs. addValue is in pixels; a positive one widens
// the view.
void CameraManager::SetCameraSize(float addValue) {
  if (!m_bIsCanScale) return;
  if (GameManager* hub = GameManager::Existing(); hub && hub->m_bIsNewbieGuide) return;
  engine::Camera* c = camera.get();
  if (!c) return;
  const float size =
      engine::Mathf::Clamp(c->orthographicSize + cameraScaleSpeed * addValue * screenAdjust, minSize, maxSize);
  // Pans cover more ground in a wide view: size 20 gives ratio 1, size 30 gives 1.5 and size 10
  // gives 0.5.
  cameraMoveRatio = 1.0f + engine::Mathf::Clamp((size - 20.0f) * 0.05f, -0.9f, 1.0f);
  c->orthographicSize = size;
  cameraMoveOffset = Vector3(0, 0, 0);
}

Vector3 CameraManager::PanStep(float dx, float dy) const {
  engine::Transform* view = self.get();
  if (!view) return {0, 0, 0};
  const engine::Vector2 s = engine::Vector2(dx, dy) * screenAdjust * moveSpeed;
  // The camera is tilted, so its up vector is flattened onto the ground; a vertical drag then
  // slides along the ground instead of lifting the rig.
  const Vector3 flatUp = engine::Vec3::Normalized(engine::Vec3::ProjectOnPlane(view->up(), Vector3(0, 1, 0)));
  return (view->right() * s.x + flatUp * s.y) * cameraMoveRatio;
}

void CameraManager::CameraMove2() {
  if (engine::Transform* root = cameraRoot.get()) downPos = root->position();
}

engine::Transform* CameraManager::BeginPanStep() {
  if (!isCanMoveCamera) return nullptr;
  engine::Transform* root = cameraRoot.get();
  if (!root) return nullptr;
  // A drag takes over from any scripted move or glide.
  StopCamraMove();
  if (inertialMove) {
    StopGlide();
    inertialMoveSpeedsIndex = 0;
  }
  return root;
}

void CameraManager::CameraMove(float dx, float dy) {
  engine::Transform* root = BeginPanStep();
  if (!root) return;
  const Vector3 step = PanStep(dx, dy);
  // The step is subtracted so that the ground follows the finger: a drag to the right moves the
  // rig to the left.
  root->SetPosition(root->position() - step);
  InertialMoveSpeedsAdd(step);
  cameraMoveOffset = step;
}

void CameraManager::CameraMove2(float dx, float dy) {
  engine::Transform* root = BeginPanStep();
  if (!root) return;
  Vector3 step = PanStep(dx, dy);
  step.y = 0;
  const Vector3 before = root->position();
  // Eases toward downPos minus the step, so CameraMove2() must have set downPos first.
  // currentVelocity carries the easing speed from call to call.
  const Vector3 after = engine::Vec3::SmoothDamp(before, downPos - step, currentVelocity, smoothTime,
                                                 std::numeric_limits<float>::infinity(), engine::Time::deltaTime());
  root->SetPosition(after);
  // Stored as before minus after, the same sign CameraMove stores, because the glide subtracts the
  // mean again.
  InertialMoveSpeedsAdd(before - after);
}

// Fills up to inertialMoveCount entries, then overwrites in a circle. With a count of 5 and the
// index at 0, the sixth step replaces slot 0 and the seventh slot 1. The order does not matter,
// since the glide takes the mean.
void CameraManager::InertialMoveSpeedsAdd(const Vector3& v) {
  if (static_cast<int>(inertialMoveSpeeds.size()) < inertialMoveCount) {
    inertialMoveSpeeds.push_back(v);
    return;
  }
  if (inertialMoveSpeeds.empty()) return;  // a ring of no entries keeps nothing
  const int slot = inertialMoveSpeedsIndex % static_cast<int>(inertialMoveSpeeds.size());
  inertialMoveSpeeds[static_cast<size_t>(slot)] = v;
  inertialMoveSpeedsIndex = (inertialMoveSpeedsIndex + 1) % inertialMoveCount;
}

// Does nothing without recorded steps, so a plain tap starts no glide. Steps of 1 and 3 units
// along x glide on at 2 units per frame.
void CameraManager::StartInertialMove() {
  if (inertialMoveSpeeds.empty()) return;
  Vector3 sum(0, 0, 0);
  for (const Vector3& v : inertialMoveSpeeds) sum += v;
  const Vector3 mean = sum / static_cast<float>(inertialMoveSpeeds.size());
  if (glm::length(mean) > 5.0f) return;  // a very fast flick ends without gliding
  inertialMoveSpeed = mean;
  inertialMove = true;
}

void CameraManager::LimitCameraPoint() {
  engine::Transform* root = cameraRoot.get();
  engine::Camera* c = camera.get();
  if (!root || !c) return;
  const float range = maxSize - minSize;
  // t is 0 at the widest zoom and 1 at the closest. With sizes 10 to 30, a size of 20 gives t =
  // 0.5 and bounds halfway between minBoundary and maxBoundary. An empty size range uses
  // maxBoundary.
  const float t = range > 0 ? engine::Mathf::Clamp01(1.0f - (c->orthographicSize - minSize) / range) : 1.0f;
  Vector3 p = root->position();
  const float xMin = engine::Mathf::Lerp(minBoundary.x, maxBoundary.x, t);
  const float xMax = engine::Mathf::Lerp(minBoundary.y, maxBoundary.y, t);
  const float zMin = engine::Mathf::Lerp(minBoundary.z, maxBoundary.z, t);
  const float zMax = engine::Mathf::Lerp(minBoundary.w, maxBoundary.w, t);
  p.x = engine::Mathf::Clamp(p.x, xMin, xMax);
  p.z = engine::Mathf::Clamp(p.z, zMin, zMax);
  // Writes the position only when the clamp changed it. Height is left alone.
  if (p != root->position()) root->SetPosition(p);
}

void CameraManager::StopGlide() {
  inertialMove = false;
  CleanInertialMoveSpeeds();
}

void CameraManager::KillRootTweens() {
  if (engine::Transform* root = cameraRoot.get()) engine::Tweens::KillTweensOf(root);
}

void CameraManager::KillSizeTweens() {
  if (engine::Camera* c = camera.get()) engine::Tweens::KillTweensOf(c);
}

// A repeated request for the target already under way is dropped together with its callback, so
// the running tween is not restarted.
void CameraManager::MoveToLookatPointByTime(const Vector3& point, float duration, CallBack callBack) {
  if (!IsUpdateCamera || MathUtilLite::IsEqualVector3(point, lastTargetPostion, 0.001f)) return;
  engine::Transform* root = cameraRoot.get();
  if (!root) return;
  StopGlide();
  lastTargetPostion = point;
  KillRootTweens();
  // The tween may outlive this component, so the completion goes through a Ref and touches the
  // manager only if it still exists. The caller's callback runs first, while lastTargetPostion
  // still holds this target.
  engine::Ref<CameraManager> me(this);
  engine::Tweens::Move(root, point, duration)->OnComplete([me, cb = std::move(callBack)] {
    if (cb) cb();
    if (CameraManager* m = me.get()) {
      m->StopGlide();
      m->lastTargetPostion = Vector3(0, 0, 0);
    }
  });
}

void CameraManager::MoveToLookatPointBySpeed(const Vector3& point, float speed, CallBack callBack) {
  if (!IsUpdateCamera || glm::length(point - lastTargetPostion) < 0.00001f) return;
  engine::Transform* root = cameraRoot.get();
  if (!root) return;
  lastTargetPostion = point;
  KillRootTweens();
  engine::Ref<CameraManager> me(this);
  engine::Tweens::Move(root, point, speed)->SetSpeedBased().OnComplete([me, cb = std::move(callBack)] {
    if (cb) cb();
    if (CameraManager* m = me.get()) m->lastTargetPostion = Vector3(0, 0, 0);
  });
}

// Leaves lastTargetPostion alone, so the same point can be requested again and restarts the move.
void CameraManager::ADS_MoveToLookatPointByTime(const Vector3& point, float duration, CallBack callBack) {
  if (!IsUpdateCamera) return;
  engine::Transform* root = cameraRoot.get();
  if (!root) return;
  KillRootTweens();
  engine::Tweens::Move(root, point, duration)->OnComplete([cb = std::move(callBack)] {
    if (cb) cb();
  });
}

// Does not consult IsUpdateCamera, so it also runs while other scripted moves are held off.
void CameraManager::MoveToStartReturnBySpeed(const Vector3& point, float speed, CallBack callBack) {
  engine::Transform* root = cameraRoot.get();
  if (!root) return;
  engine::Tweens::Move(root, point, speed)->SetSpeedBased().OnComplete([cb = std::move(callBack)] {
    if (cb) cb();
  });
}

void CameraManager::StopCamraMove() {
  KillRootTweens();
  KillSizeTweens();
  lastTargetPostion = Vector3(0, 0, 0);
}

void CameraManager::MoveSizeByTime(float targetSize, float duration, CallBack callBack, bool isStretch) {
  if (!IsUpdateCamera) return;
  engine::Camera* c = camera.get();
  if (!c) return;
  KillSizeTweens();
  if (isStretch && c->orthographicSize < targetSize) {
    // Zooming out overshoots a little and settles.
    engine::Ref<engine::Camera> cam(c);
    // A target of 20 is first passed to 20.9, then settled in 0.25 s. The callback runs at the
    // overshoot, when the settling starts.
    engine::Tweens::OrthoSize(c, targetSize + 0.9f, duration)->OnComplete([cam, targetSize, cb = std::move(callBack)] {
      if (engine::Camera* settle = cam.get())
        engine::Tweens::OrthoSize(settle, targetSize, 0.25f)->SetEase(engine::Ease::Linear);
      if (cb) cb();
    });
    return;
  }
  engine::Tweens::OrthoSize(c, targetSize, duration)->OnComplete([cb = std::move(callBack)] {
    if (cb) cb();
  });
}

void CameraManager::MoveSizeBySpeed(float targetSize, float speed, CallBack callBack) {
  if (!IsUpdateCamera) return;
  engine::Camera* c = camera.get();
  if (!c) return;
  engine::Tweens::OrthoSize(c, targetSize, speed)->SetSpeedBased().OnComplete([cb = std::move(callBack)] {
    if (cb) cb();
  });
}

// Glides there in half a second; SetCameraPos is the immediate version.
void CameraManager::SetPosition(const Vector3& point) {
  if (engine::Transform* root = cameraRoot.get()) engine::Tweens::Move(root, point, 0.5f);
}

Vector3 CameraManager::GetPosition() const {
  engine::Transform* root = cameraRoot.get();
  return root ? root->position() : Vector3(0, 0, 0);
}

// Meant to be called once per frame. At followSpeed 144 and a frame of 0.02 s the root moves at
// most 2.88 units, and it stops at the point without passing it.
void CameraManager::MoveToTarget(const Vector3& point, float speed) {
  engine::Transform* root = cameraRoot.get();
  if (!root) return;
  const float s = speed == 0 ? followSpeed : speed;
  root->SetPosition(engine::Vec3::MoveTowards(root->position(), point, s * engine::Time::deltaTime()));
}

void CameraManager::MoveToVipCemetery(const Vector3& point) {
  if (engine::Transform* root = cameraRoot.get())
    engine::Tweens::Move(root, point, followSpeed)->SetSpeedBased();
}

void CameraManager::SetCameraPos(const Vector3& point) {
  if (engine::Transform* root = cameraRoot.get()) root->SetPosition(point);
}

// Without a rig root GetPosition gives the origin, so the distance is then measured from there.
bool CameraManager::GetCameraInNearby(const Vector3& point) const {
  return glm::length(GetPosition() - point) < 1.0f;
}

void CameraManager::TipsUnlockCrematoriumCamera() {
  engine::Transform* root = cameraRoot.get();
  GameSceneManager* registry = GameSceneManager::InstanceNull() ? nullptr : GameSceneManager::Instance();
  Crematorium* wing = registry ? registry->crematorium.get() : nullptr;
  if (!root || !wing) return;
  // Runs at one and a half times followSpeed: 216 units per second with the default 144.
  engine::Tweens::Move(root, wing->transform()->position() + kCrematoriumTipOffset, followSpeed * 1.5f)
      ->SetSpeedBased();
}
