#pragma once
// The HUD's emoji bubble: a random happy or sad face, one at a time.
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"

class BulletCharPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> panel;
  engine::Ref<engine::Image> emojiImage;  // the template of the bubble, never shown itself
  std::vector<std::string> happySprite;
  std::vector<std::string> badSprite;
  engine::Ref<engine::GameObject> emoji;  // the bubble now shown

  // Replaces the bubble with a new one.
  void ShowEmoji(bool isHappy);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(BulletCharPanel, panel), SW_FIELD(BulletCharPanel, emojiImage),
                      SW_FIELD(BulletCharPanel, happySprite), SW_FIELD(BulletCharPanel, badSprite)};
  }
};
