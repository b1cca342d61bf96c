/*
 * Shows a randomly chosen face by cloning the template image beside it and destroying the previous
 * clone; an empty sprite list or a missing template leaves the current bubble in place.
 */
#include "ui/BulletCharPanel.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Instantiate.h"

void BulletCharPanel::ShowEmoji(bool isHappy) {
  const std::vector<std::string>& sprites = isHappy ? happySprite : badSprite;
  if (sprites.empty() || !emojiImage) {
    engine::Log::Warn("BulletCharPanel: no {} face to show", isHappy ? "happy" : "sad");
    return;
  }
  const std::string& sprite =
      sprites[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(sprites.size())))];
  if (engine::GameObject* old = emoji.get()) engine::Destroy(old);
  engine::Image* copy = engine::Instantiate(emojiImage.get(), emojiImage->transform()->parent());
  if (!copy) return;
  emoji = copy->gameObject();
  copy->SetSprite(sprite);
  // The size is taken from the sprite, so this has to follow SetSprite.
  copy->SetNativeSize();
  copy->gameObject()->SetActive(true);
}
