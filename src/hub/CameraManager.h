#pragma once
// The view of a game scene: one orthographic camera under a rig root. Pans, glides, scripted
// moves and the bounds move the root; the camera's own transform carries the tilt and gives the
// pan directions. Pinch and wheel zoom change the orthographic size within [minSize, maxSize];
// the bounds widen as the view zooms in. Every frame, after everything else, the root is
// clamped into the bounds.
#include <vector>

#include "core/CallBack.h"
#include "core/SingleInstance.h"
#include "engine/camera/Camera.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

class CameraManager : public SingleInstance<CameraManager> {
 public:
  engine::Ref<engine::Transform> cameraRoot;  // the rig root (the camera's parent)
  engine::Ref<engine::Transform> self;
  engine::Ref<engine::Camera> camera;
  float moveSpeed = 1;           // world units per screen width of drag, before the zoom ratio
  float inertialDecaySpeed = 1;  // the glide step is multiplied by this per second of frame time
  float inertialIndexSpeed = 1;  // factor on the frame time in that exponent
  int inertialMoveCount = 5;     // recent pan steps averaged for the glide
  float smoothTime = 0.025f;
  // Bounds of the root as (x min, x max, z min, z max): at the widest zoom and the closest.
  engine::Vector4 minBoundary{0, 0, 0, 0};
  engine::Vector4 maxBoundary{0, 0, 0, 0};
  engine::Vector3 cameraMoveOffset{0, 0, 0};
  engine::Vector3 inertialMoveSpeed{0, 0, 0};
  engine::Vector3 currentVelocity{0, 0, 0};
  engine::Vector3 downPos{0, 0, 0};
  std::vector<engine::Vector3> inertialMoveSpeeds;
  float minSize = 10;
  float maxSize = 30;
  float cameraScaleSpeed = 20;
  float screenAdjust = 1;
  float twoTouchDistance = 0;
  float followSpeed = 144;
  float cameraMoveRatio = 1;
  int inertialMoveSpeedsIndex = 0;
  bool inertialMove = false;
  bool isCanMoveCamera = true;
  bool m_bIsCanScale = true;
  bool IsUpdateCamera = true;  // false: tweened moves and size changes are ignored
  bool IsRecordCamera = true;
  engine::Vector3 lastTargetPostion{0, 0, 0};  // target of the running focus move; zero: none

  float CameraOrthoSize() const;
  bool ScaleOrthoSize() const { return m_bIsCanScale; }
  void SetScaleOrthoSize(bool can) { m_bIsCanScale = can; }

  // ---- pan, glide, zoom --------------------------------------------------------------------
  void CleanInertialMoveSpeeds() { inertialMoveSpeeds.clear(); }
  // The start point of the smoothed pan.
  void CameraMove2();
  // One pan step by the finger's movement in pixels since the last step.
  void CameraMove(float dx, float dy);
  // The smoothed pan step.
  void CameraMove2(float dx, float dy);
  void InertialMoveSpeedsAdd(const engine::Vector3& v);
  void StartInertialMove();
  void SetCameraSize(float addValue);
  void LimitCameraPoint();

  // ---- scripted moves ------------------------------------------------------------------------
  void MoveToLookatPointByTime(const engine::Vector3& point, float duration, CallBack callBack);
  void MoveToLookatPointBySpeed(const engine::Vector3& point, float speed, CallBack callBack);
  void ADS_MoveToLookatPointByTime(const engine::Vector3& point, float duration, CallBack callBack);
  void MoveToStartReturnBySpeed(const engine::Vector3& point, float speed, CallBack callBack);
  // Stops every move and size change where it is; their callbacks never run.
  void StopCamraMove();
  void MoveSizeByTime(float targetSize, float duration, CallBack callBack, bool isStretch);
  void MoveSizeBySpeed(float targetSize, float speed, CallBack callBack);
  void SetPosition(const engine::Vector3& point);
  engine::Vector3 GetPosition() const;
  // One frame's step toward the point at `speed` (0: followSpeed) units per second.
  void MoveToTarget(const engine::Vector3& point, float speed);
  void MoveToVipCemetery(const engine::Vector3& point);
  void SetCameraPos(const engine::Vector3& point);
  bool GetCameraInNearby(const engine::Vector3& point) const;
  void TipsUnlockCrematoriumCamera();

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(CameraManager, moveSpeed),         SW_FIELD(CameraManager, inertialDecaySpeed),
                      SW_FIELD(CameraManager, inertialIndexSpeed), SW_FIELD(CameraManager, inertialMoveCount),
                      SW_FIELD(CameraManager, smoothTime),        SW_FIELD(CameraManager, minBoundary),
                      SW_FIELD(CameraManager, maxBoundary)};
  }

  // Late in the frame after every other component, so the clamp has the last word.
  int executionOrder() const override { return 1000; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void StopGlide();
  // The rig root when a pan step may run now; null when pans are off.
  engine::Transform* BeginPanStep();
  engine::Vector3 PanStep(float dx, float dy) const;
  void KillRootTweens();
  void KillSizeTweens();
};
