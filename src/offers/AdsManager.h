#pragma once
// The rewarded-video gate. Declared with the readiness the game hub copies each frame; the gate
// arrives with the offers' subsystem.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AdsManager : public engine::Behaviour {
 public:
  // The one service object; none until the offers' subsystem makes it.
  inline static engine::Ref<AdsManager> Instance;

  // Every offer is granted without a video on this platform.
  bool IsAdReady() const { return true; }
};
