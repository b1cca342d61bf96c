/*
 * Checks the screen projection, viewport and text width helpers against an orthographic camera
 * left at its default position and a label of font size 30. The viewport helper gets no camera
 * argument, so the camera object is tagged MainCamera before it is asked.
 */
#include <gtest/gtest.h>

#include "core/MathUtilLite.h"
#include "core/Tavek.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

TEST(CameraHelpers, ScreenProjectionViewportAndTextWidth) {
  engine::Engine e;
  auto* camObj = engine::GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 10;
  auto* ahead = engine::GameObject::Create("Ahead");
  ahead->transform()->SetPosition({0, 0, 20});
  auto* behind = engine::GameObject::Create("Behind");
  behind->transform()->SetPosition({0, 0, -20});
  auto* aside = engine::GameObject::Create("Aside");
  // An orthographic size of 10 shows 10 units above and below the centre, so x = 500 is far
  // outside the sides although z = 20 is in front.
  aside->transform()->SetPosition({500, 0, 20});

  engine::Vector2 p = MathUtilLite::ProjectToScreen(cam, {0, 0, 20});
  EXPECT_NEAR(p.x, e.screenWidth() / 2.0f, 0.5f);
  EXPECT_NEAR(p.y, e.screenHeight() / 2.0f, 0.5f);
  EXPECT_TRUE(Tavek::IsInViewport(ahead->transform()));
  EXPECT_FALSE(Tavek::IsInViewport(behind->transform()));
  EXPECT_FALSE(Tavek::IsInViewport(aside->transform()));

  auto* label = engine::RectTransform::Create("Label")->gameObject()->AddComponent<engine::Text>();
  label->SetFontSize(30);
  int shortWidth = Tavek::CalculateLengthOfText("Hi", label);
  int longWidth = Tavek::CalculateLengthOfText("Hello there", label);
  EXPECT_GT(shortWidth, 0);
  EXPECT_GT(longWidth, shortWidth);
  // The helper returns whole units, so the measured width is truncated before comparing, not
  // rounded.
  EXPECT_EQ(longWidth, static_cast<int>(label->MeasureWidth("Hello there")));
  EXPECT_EQ(Tavek::CalculateLengthOfText("Hi", nullptr), 0);
}
