/*
 * A float strength is turned into a level by LevelOf and passed to the other Feedback, which
 * checks the preference, initialises on first use and logs.
 */
#include "ui/Haptics.h"

#include <algorithm>
#include <cmath>

#include "config/G.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Log.h"

HapticIntensity Haptics::LevelOf(float intensity) {
  const float steps = std::abs(intensity) / 0.33f;
  // Steps of 0.33: 0.5 gives 1.5, cut to 1, medium; 0.7 gives 2.1, heavy. Written as a negation so
  // that NaN is caught here too, before a cast to int that is undefined for it and for huge
  // values.
  if (!(steps < 2)) return HapticIntensity::Heavy;
  return static_cast<HapticIntensity>(std::clamp(static_cast<int>(steps), 0, 2));
}

void Haptics::Feedback(float intensity) { Feedback(LevelOf(intensity)); }

void Haptics::Init() {
  androidInited = true;
  // A desktop has no vibrator: the phone's line is kept for the developer only.
  engine::Log::Debug("Haptics::InitVibratorAndroid!");
}

void Haptics::Feedback(HapticIntensity hapticIntensity) {
  // A preference not stored yet counts as on.
  if (engine::PlayerPrefs::GetInt(G::HAPTICS, 1) == 0) return;
  if (!androidInited) Init();
  const int constant = hapticIntensity == HapticIntensity::Light    ? HapticFeedbackLight
                       : hapticIntensity == HapticIntensity::Medium ? HapticFeedbackMedium
                                                                    : HapticFeedbackHeavy;
  static constexpr const char* kNames[] = {"light", "medium", "heavy"};
  engine::Log::Debug("Haptics: {} feedback ({})", kNames[hapticIntensity == HapticIntensity::Light ? 0 : hapticIntensity == HapticIntensity::Medium ? 1 : 2], constant);
}
