#pragma once
// Short vibration feedback in three strengths, switched off by the preference "Haptics". The
// desktop has no vibrator: each feedback is a log line.
#include "ui/HapticIntensity.h"

class Haptics {
 public:
  Haptics() = delete;

  inline static bool androidInited = false;
  inline static int HapticFeedbackLight = 0;
  inline static int HapticFeedbackMedium = 1;
  inline static int HapticFeedbackHeavy = 2;

  // Below 0.33 light, below 0.66 medium, otherwise heavy (of the magnitude).
  static void Feedback(float intensity);
  static void Feedback(HapticIntensity hapticIntensity);
  static HapticIntensity LevelOf(float intensity);

 private:
  static void Init();
};
