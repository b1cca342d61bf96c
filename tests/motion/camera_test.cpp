/*
 * Checks which camera counts as the main one, and that the mappings between world, viewport and
 * screen agree with their inverses, with the projection matrices and with the rays cast from the
 * screen. The cameras come from one helper and live in an Engine that has to be created first; its
 * default 540 x 960 screen is where the expected pixels and widths come from. Several tests flip
 * one camera between orthographic and perspective to hold both to the same rule.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {
// The size is set for perspective cameras as well, so a test can switch the mode later. It is half
// the height of the view: 10 shows 20 units.
Camera* MakeCamera(bool ortho, const char* tag = "MainCamera") {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag(tag);
  auto* cam = go->AddComponent<Camera>();
  cam->orthographic = ortho;
  cam->orthographicSize = 10;
  return cam;
}

void ExpectNear(const Vector3& a, const Vector3& b, float eps, const char* what) {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
  EXPECT_NEAR(a.z, b.z, eps) << what;
}
}  // namespace

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  Engine e;
  EXPECT_EQ(Camera::main(), nullptr);
  // Made first but without the tag, so creation order alone can't make it the main camera.
  Camera* ui = MakeCamera(true, "Untagged");
  Camera* first = MakeCamera(true);
  Camera* second = MakeCamera(false);
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  ui->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), ui);
  // Only the retagged one is left: the first camera's component is disabled and the second's
  // object is inactive.
  EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST(Camera, ScreenAndWorldRoundTrip) {
  for (bool ortho : {true, false}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    // A new Engine for each mode, so the camera of the previous pass is gone.
    Engine e;  // 540 x 960
    Camera* cam = MakeCamera(ortho);
    cam->transform()->SetPosition({-18.7f, 20, 17.9f});
    cam->transform()->SetEulerAngles({45, 135, 0});  // tilted down on the scene
    const Vector3 points[] = {{-20, 0, 15}, {-10, 2, 10}, {-25, -1, 22}};
    for (const Vector3& p : points) {
      // The z of a screen point is its depth along the camera's forward. The way back needs it,
      // since x and y alone only fix a line.
      Vector3 s = cam->WorldToScreenPoint(p);
      EXPECT_GT(s.z, 0.0f);  // in front of the camera
      ExpectNear(cam->ScreenToWorldPoint(s), p, 1e-3f, "screen round trip");
      ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p, 1e-3f, "viewport round trip");
    }
    // The point the camera looks at sits in the middle of the screen.
    Vector3 ahead = cam->transform()->position() + cam->transform()->forward() * 30.0f;
    // Half of 540 x 960, with the 30 units walked along forward as the depth.
    ExpectNear(cam->WorldToScreenPoint(ahead), {270, 480, 30}, 1e-2f, "centre");
    // Right and up on screen are the camera's right and up.
    Vector3 right = cam->WorldToScreenPoint(ahead + cam->transform()->right());
    Vector3 up = cam->WorldToScreenPoint(ahead + cam->transform()->up());
    EXPECT_GT(right.x, 270.0f);
    // Screen y grows upwards, from 0 at the bottom edge.
    EXPECT_GT(up.y, 480.0f);
  }
}

TEST(Camera, OrthographicProjectionAndMatricesAgree) {
  Engine e;
  Camera* cam = MakeCamera(true);
  cam->transform()->SetPosition({0, 0, -10});
  // Size 10: the screen is 20 units tall and 20 x 540/960 wide.
  ExpectNear(cam->WorldToViewportPoint({5.625f, 10, 0}), {1.0f, 1.0f, 10}, 1e-4f, "corner");
  // Half the width is 10 x 540/960 = 5.625, so x = 2.8125 is halfway to the right edge (0.75) and
  // y = -5 halfway to the bottom (0.25). The depth is 10 because the camera stands at z = -10.
  ExpectNear(cam->WorldToViewportPoint({2.8125f, -5, 0}), {0.75f, 0.25f, 10}, 1e-4f, "inside");
  ExpectNear(cam->WorldToScreenPoint({0, -10, 5}), {270, 0, 15}, 1e-3f, "bottom");
  // The matrices a renderer uses put the same point at the same place.
  Vector4 clip = cam->projectionMatrix() * cam->worldToCameraMatrix() * Vector4(2, 3, 4, 1);
  Vector3 vp = cam->WorldToViewportPoint({2, 3, 4});
  // Dividing by w gives -1 to 1 across the screen, which is then moved to the viewport's 0 to 1.
  // Here y = 3 of 10 becomes 0.3 x 0.5 + 0.5 = 0.65.
  EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, vp.x, 1e-5f);
  EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, vp.y, 1e-5f);
  cam->orthographic = false;
  // The projection depends on the mode, so both the matrix product and the viewport point are
  // taken again after the switch.
  clip = cam->projectionMatrix() * cam->worldToCameraMatrix() * Vector4(2, 3, 4, 1);
  vp = cam->WorldToViewportPoint({2, 3, 4});
  EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, vp.x, 1e-5f);
  EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, vp.y, 1e-5f);
}

TEST(Camera, OrthographicScreenPointRayHitsWhatIsDrawnThere) {
  Engine e;
  Camera* cam = MakeCamera(true);
  cam->transform()->SetPosition({0, 20, 0});
  cam->transform()->SetEulerAngles({90, 0, 0});  // straight down
  GameObject* grave = GameObject::Create("Grave");
  grave->SetLayer(10);
  grave->transform()->SetPosition({3, 0, 4});
  // Covers x from 2 to 4 with its top at y = 0.5: the first ray is aimed at that top face, while
  // the later tap at x = 6 passes 2 units beside it.
  grave->AddComponent<BoxCollider>()->size = {2, 1, 2};

  Vector3 screen = cam->WorldToScreenPoint({3, 0.5f, 4});
  Ray ray = cam->ScreenPointToRay(screen);
  ExpectNear(ray.direction, cam->transform()->forward(), 1e-5f, "parallel rays");
  // The ray starts on the near plane, not at the camera's position. Looking straight down, its x
  // and z are already those of the target.
  EXPECT_NEAR(ray.origin.y, 20.0f - cam->nearClipPlane, 1e-4f);
  EXPECT_NEAR(ray.origin.x, 3.0f, 1e-3f);
  EXPECT_NEAR(ray.origin.z, 4.0f, 1e-3f);
  // The mask lets through only layer 10, the one the box was put on.
  auto hit = Physics::Raycast(ray, 500, 1 << 10);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->gameObject(), grave);
  EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
  // A tap beside it misses.
  EXPECT_FALSE(Physics::Raycast(cam->ScreenPointToRay(cam->WorldToScreenPoint({6, 0, 4})), 500, 1 << 10));
  // Perspective rays fan out from the eye.
  cam->orthographic = false;
  Ray p = cam->ScreenPointToRay(cam->WorldToScreenPoint({3, 0.5f, 4}));
  // In perspective the direction runs from the eye at (0, 20, 0) to the point, no longer along the
  // camera's forward.
  ExpectNear(p.direction, Vec3::Normalized(Vector3(3, 0.5f, 4) - Vector3(0, 20, 0)), 1e-4f, "through the point");
}
