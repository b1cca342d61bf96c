#include "offers/AdsManager.h"

#include "core/GameLinks.h"
#include "engine/core/GameObject.h"

void AdsManager::Awake() {
  if (Instance) return;
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
  // The SDK's reward answer arrives off the frame; the action runs in the next one.
  GameLinks::rewardAdSucceeded = [] {
    if (AdsManager* ads = Instance.get()) ads->isSuccessCallback = true;
  };
}

void AdsManager::Update() {
  if (!isSuccessCallback) return;
  isSuccessCallback = false;
  std::function<void()> once = std::move(successCallback);
  successCallback = nullptr;
  if (once) once();
}
