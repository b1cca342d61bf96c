#pragma once
// The look of a mover's or worker's emoji bubble: a bubble made earlier shows another emoji by
// swapping its image's sprite, the image found once and kept.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "ui/EmojiType.h"
#include "ui/SceneCanvas.h"

inline void SetBubbleLook(engine::GameObject& bubble, engine::Ref<engine::Image>& image, EmojiType type,
                          SceneCanvas* canvas) {
  if (!image)
    if (engine::Transform* first = bubble.transform()->GetChild(0))
      image = first->GetComponentInChildren<engine::Image>(true);
  if (engine::Image* i = image.get(); i && canvas && canvas->emoji) i->SetSprite(canvas->emoji->GetEmojiSprite(type));
}
