/*
 * Finds the main camera and converts points between world, viewport and screen space. Cameras
 * enter a per-engine list when enabled and leave it when disabled, and main() searches that list.
 * Viewport coordinates run from 0 to 1 across the picture, with y upwards and z as the distance in
 * front of the camera. The screen conversions only scale these by the pixel size, so the
 * projection itself is worked out in the two viewport methods, which must stay inverses of each
 * other.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// The enabled cameras of one engine, so that Camera::main() needs no scene walk.
struct CameraList {
  explicit CameraList(Engine&) {}
  std::vector<Ref<Camera>> cameras;
};
}  // namespace

void Camera::OnEnable() { EngineLocal<CameraList>::Get().cameras.emplace_back(this); }

void Camera::OnDisable() {
  // Find may give null, in which case there is no list to leave.
  if (auto* list = EngineLocal<CameraList>::Find()) {
    auto& v = list->cameras;
    // Clears out empty refs as well as this camera.
    v.erase(std::remove_if(v.begin(), v.end(), [this](const Ref<Camera>& c) { return !c || c == this; }),
            v.end());
  }
}

Camera* Camera::main() {
  auto* list = EngineLocal<CameraList>::Find();
  if (!list) return nullptr;
  for (const Ref<Camera>& c : list->cameras) {
    Camera* cam = c.get();
    // The first match in the order of enabling wins. A camera already marked for destruction is
    // passed over even while it is still listed.
    if (cam && !cam->destroyRequested() && cam->isActiveAndEnabled() && cam->CompareTag("MainCamera"))
      return cam;
  }
  return nullptr;
}

int Camera::allCamerasCount() {
  auto* list = EngineLocal<CameraList>::Find();
  if (!list) return 0;
  int n = 0;
  for (const Ref<Camera>& c : list->cameras) n += c && c->isActiveAndEnabled();
  return n;
}

int Camera::pixelWidth() const { return Engine::Get().screenWidth(); }
int Camera::pixelHeight() const { return Engine::Get().screenHeight(); }
float Camera::aspect() const {
  // The height counts as at least 1, so a screen of height 0 doesn't divide by zero.
  return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform* t = transform();
  // Built from position and rotation alone, so the object's scale doesn't stretch the view.
  Matrix4x4 camToWorld = glm::translate(Matrix4x4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
  // Our forward is +Z; GL eye space looks down -Z.
  return glm::scale(Matrix4x4(1.0f), Vector3(1, 1, -1)) * glm::inverse(camToWorld);
}

Matrix4x4 Camera::projectionMatrix() const {
  const float a = aspect();
  if (orthographic) {
    // The size is half the visible height: 5 at aspect 2 shows 10 units by 20.
    const float h = orthographicSize;
    return glm::ortho(-h * a, h * a, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspective(fieldOfView * Mathf::Deg2Rad, a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Transform* t = transform();
  // Camera-local coordinates: x right, y up, z forward.
  const Vector3 local = glm::inverse(t->rotation()) * (world - t->position());
  const float a = aspect();
  float halfH, halfW;
  if (orthographic) {
    halfH = orthographicSize;
  } else {
    // Half the height seen at the point's depth. With a 90 degree field of view, depth 10 and
    // aspect 2 it is 10 and the half width 20, so local x = 10 lands at viewport x 0.75.
    halfH = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * local.z;
  }
  halfW = halfH * a;
  // A point at the eye (perspective, z = 0) has no place on screen; keep it finite.
  const float sx = std::fabs(halfW) > 1e-12f ? local.x / halfW : 0.0f;
  const float sy = std::fabs(halfH) > 1e-12f ? local.y / halfH : 0.0f;
  // Behind a perspective camera the half sizes are negative and x and y come out mirrored; the
  // negative z lets a caller tell.
  return {sx * 0.5f + 0.5f, sy * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
  const Transform* t = transform();
  const float a = aspect();
  const float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * v.z;
  const float halfW = halfH * a;
  // Undoes WorldToViewportPoint: x 0.75 with a half width of 20 gives 0.25 x 2 x 20 = 10. The
  // depth must be in v.z, since at 0 a perspective camera maps each point to its own position.
  const Vector3 local((v.x - 0.5f) * 2.0f * halfW, (v.y - 0.5f) * 2.0f * halfH, v.z);
  return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  // Uses the near plane and ignores the z passed in; at depth 0 a perspective ray would have no
  // direction.
  const Vector3 onNear = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
  // Orthographic rays are parallel, so only their origin depends on the viewport point.
  if (orthographic) return Ray(onNear, transform()->forward());
  return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
