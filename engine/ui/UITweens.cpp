/*
 * Wraps Tweens::To with a getter and a setter for one property of a UI element. The element is
 * also passed as the tween's owner; the lambdas hold plain pointers to it, so they rely on the
 * tween ending when the element is destroyed.
 */
#include "engine/ui/UITweens.h"

#include "engine/motion/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TweenPtr UITweens::Fade(Graphic* graphic, float endAlpha, float duration) {
  return Tweens::To<float>(
      graphic, [graphic] { return graphic->color().a; }, [graphic](const float& a) { graphic->SetAlpha(a); },
      endAlpha, duration);
}

TweenPtr UITweens::Fade(CanvasGroup* group, float endAlpha, float duration) {
  return Tweens::To<float>(
      group, [group] { return group->alpha(); }, [group](const float& a) { group->SetAlpha(a); }, endAlpha,
      duration);
}

// Drives all four channels, alpha included, so a Fade running on the same graphic would write the
// same alpha.
TweenPtr UITweens::ToColor(Graphic* graphic, const Color& endColor, float duration) {
  return Tweens::To<Color>(
      graphic, [graphic] { return graphic->color(); }, [graphic](const Color& c) { graphic->SetColor(c); },
      endColor, duration);
}

// The end value is handed on as given, with no clamping here.
TweenPtr UITweens::FillAmount(Image* image, float endFill, float duration) {
  return Tweens::To<float>(
      image, [image] { return image->fillAmount(); }, [image](const float& f) { image->SetFillAmount(f); },
      endFill, duration);
}

TweenPtr UITweens::AnchorPos(RectTransform* rect, const Vector2& endPosition, float duration) {
  return Tweens::To<Vector2>(
      rect, [rect] { return rect->anchoredPosition(); },
      [rect](const Vector2& p) { rect->SetAnchoredPosition(p); }, endPosition, duration);
}

}  // namespace engine
