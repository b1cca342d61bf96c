#pragma once
#include "engine/data/Record.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

// A view of the scene. It looks along its transform's forward (+Z) with +Y up and +X right.
// Screen points are pixels of the engine's screen with the origin at the bottom left; viewport
// points run from (0, 0) at the bottom left to (1, 1) at the top right. The z of a screen or
// viewport point is the distance in world units in front of the camera.
class Camera : public Behaviour {
 public:
  std::string typeName() const override { return "Camera"; }

  // The first enabled camera (on an active object) tagged "MainCamera", or nullptr.
  static Camera* main();
  // Enabled cameras, in the order they were enabled.
  static int allCamerasCount();

  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units
  float fieldOfView = 60.0f;      // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(Camera, orthographic), SW_FIELD(Camera, orthographicSize), SW_FIELD(Camera, fieldOfView), SW_FIELD(Camera, nearClipPlane), SW_FIELD(Camera, farClipPlane), SW_FIELD(Camera, depth), SW_FIELD(Camera, backgroundColor)};
  }

  float aspect() const;  // screen width / height
  int pixelWidth() const;
  int pixelHeight() const;

  // World to eye space in the usual GL form (the eye looks down its -Z): ready for a renderer.
  Matrix4x4 worldToCameraMatrix() const;
  // Eye space to clip space (GL conventions, z in [-1, 1]).
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // Orthographic: from the near plane along forward. Perspective: from the near plane away from
  // the eye through the point.
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
