#pragma once
// The process-long reward service. Every optional reward is granted at once by the hub's reward
// gate, so the service is always ready; it still runs an action the SDK's reward callback hands
// over, once, in the next frame.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AdsManager : public engine::Behaviour {
 public:
  // The first one made; it lives across scene loads.
  inline static engine::Ref<AdsManager> Instance;

  std::function<void()> successCallback;
  bool isSuccessCallback = false;

  bool IsAdReady() const { return true; }

  void Awake() override;
  void Update() override;
};
