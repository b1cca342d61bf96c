#pragma once
// The bubble pictures by kind, held by the world-space overlay. Sprites are catalogue paths.
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/EmojiType.h"

class Emoji : public engine::Behaviour {
 public:
  std::string time, seat, bus, parking, doctor, gravedigger, lifter, cemetery, angryLevel;
  std::vector<std::string> angry, work, idle;

  // Angry, Work and Idle draw one of their own list; the others have one picture each; a kind
  // without a picture shows the Time picture.
  std::string GetEmojiSprite(EmojiType emojiType) const;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(Emoji, time),     SW_FIELD(Emoji, seat),        SW_FIELD(Emoji, bus),
                      SW_FIELD(Emoji, parking),  SW_FIELD(Emoji, doctor),      SW_FIELD(Emoji, gravedigger),
                      SW_FIELD(Emoji, lifter),   SW_FIELD(Emoji, cemetery),    SW_FIELD(Emoji, angryLevel),
                      SW_FIELD(Emoji, angry),    SW_FIELD(Emoji, work),        SW_FIELD(Emoji, idle)};
  }
};
