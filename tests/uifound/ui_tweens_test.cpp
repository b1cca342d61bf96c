/*
 * Starts the tween shortcuts on one UI element and checks that each brings its property to the end
 * value. Frames are run to the middle and past the end of a tween, and the last part destroys the
 * element while its tween is pending.
 */
#include "UiFoundSupport.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace uifound {
namespace {

using UITweensTest = UiTest;

TEST_F(UITweensTest, ShortcutsDriveTheirPropertyToTheEndValue) {
  engine::RectTransform* rect = engine::RectTransform::Create("Element", MakeCanvas("Canvas")->transform());
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetColor({0.2f, 0.4f, 0.6f, 1});
  image->SetType(engine::Image::Type::Filled);
  auto* group = rect->gameObject()->AddComponent<engine::CanvasGroup>();

  // Three tweens run side by side on one element. At 0.25 of 0.5 s the alpha has to be strictly
  // between its ends; 0.55 s in all is past the end.
  engine::UITweens::Fade(group, 0, 0.5f);
  engine::UITweens::FillAmount(image, 0.25f, 0.5f);
  engine::UITweens::AnchorPos(rect, {30, -40}, 0.5f);
  Run(0.25);
  EXPECT_GT(group->alpha(), 0.0f);
  EXPECT_LT(group->alpha(), 1.0f);
  Run(0.3);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
  EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(30, -40));

  engine::UITweens::Fade(image, 0.5f, 0.2f);
  Run(0.3);
  EXPECT_EQ(image->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.5f));  // only the alpha moved
  // Unlike Fade, this moves all four channels.
  engine::UITweens::ToColor(image, engine::Color(1, 0, 0, 1), 0.2f);
  Run(0.3);
  EXPECT_EQ(image->color(), engine::Color(1, 0, 0, 1));

  // Bound to the element: its destruction ends the tween, and it is found by its element.
  bool completed = false;
  engine::UITweens::Fade(image, 0, 1)->OnComplete([&] { completed = true; });
  EXPECT_TRUE(engine::Tweens::IsTweening(image));
  engine::Destroy(rect->gameObject());
  // Longer than the tween's one second, so a surviving tween would have completed and set the
  // flag.
  Run(1.2);
  EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace uifound
