#pragma once
// Tween shortcuts for UI elements, on top of Tweens::To. Each tween is bound to the element it
// changes, so destroying the element ends it silently and Tweens::KillTweensOf(element) finds it.
#include "engine/core/Math.h"
#include "engine/motion/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UITweens {
 public:
  UITweens() = delete;

  // The alpha of a graphic's colour (its red, green and blue stay).
  static TweenPtr Fade(Graphic* graphic, float endAlpha, float duration);
  // The alpha of a whole group.
  static TweenPtr Fade(CanvasGroup* group, float endAlpha, float duration);
  static TweenPtr ToColor(Graphic* graphic, const Color& endColor, float duration);
  static TweenPtr FillAmount(Image* image, float endFill, float duration);
  static TweenPtr AnchorPos(RectTransform* rect, const Vector2& endPosition, float duration);
};

}  // namespace engine
