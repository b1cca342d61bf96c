#pragma once
// A short message that fades in, holds and fades out, optionally with a currency icon in front
// of the text. One object per canvas, reused; while it shows, every further request is dropped.
#include <string>
#include <tuple>
#include <vector>

#include "config/ConfigEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/RewardIcon.h"

class Toast : public engine::Behaviour {
 public:
  float fadeDuration = 0.2f;
  engine::Ref<engine::CanvasGroup> cg;
  engine::Ref<engine::Text> toastText;  // has a child "Image" for the shortfall icon
  std::string diamond;                  // sprite of diamond and coin shortfalls
  std::string money;                    // sprite of a money shortfall
  std::vector<RewardIcon> tipIcons;

  // Dropped while the toast shows; otherwise shows `text` for `duration` seconds of game time
  // between its fades.
  void ShowToast(const std::string& text, float duration, ResourcesType resourcesType);
  // Lays out the label for the text and picks the icon.
  void SetText(engine::Text* label, const std::string& text, ResourcesType resourcesType);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(Toast, fadeDuration), SW_FIELD(Toast, cg),    SW_FIELD(Toast, toastText),
                      SW_FIELD(Toast, diamond),      SW_FIELD(Toast, money), SW_FIELD(Toast, tipIcons)};
  }

 private:
  engine::Routine Display(std::string text, float duration);
  engine::Routine Fade(float from, float to);
};
