/*
 * GetEmojiSprite points at the picture of a kind, drawing from a list through Pick where there are
 * several, and copies it out at the end.
 */
#include "ui/Emoji.h"

#include "engine/platform/Random.h"

namespace {
const std::string* Pick(const std::vector<std::string>& list) {
  // Null sends the caller to its fallback picture.
  if (list.empty()) return nullptr;
  // The size is passed as the upper bound, which relies on Range leaving it out.
  return &list[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(list.size())))];
}
}  // namespace

std::string Emoji::GetEmojiSprite(EmojiType emojiType) const {
  const std::string* picked = nullptr;
  switch (emojiType) {
    case EmojiType::Seat: picked = &seat; break;
    case EmojiType::Bus: picked = &bus; break;
    case EmojiType::Parking: picked = &parking; break;
    case EmojiType::Doctor: picked = &doctor; break;
    case EmojiType::Gravedigger: picked = &gravedigger; break;
    case EmojiType::Lifter: picked = &lifter; break;
    case EmojiType::Cemetery: picked = &cemetery; break;
    case EmojiType::AngryLevel: picked = &angryLevel; break;
    case EmojiType::Angry: picked = Pick(angry); break;
    case EmojiType::Work: picked = Pick(work); break;
    case EmojiType::Idle: picked = Pick(idle); break;
    case EmojiType::Time: break;
  }
  // Time itself, an empty list and an empty path all end at the time picture.
  return picked && !picked->empty() ? *picked : time;
}
