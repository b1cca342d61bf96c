#include "offers/AdsManager.h"

#include "engine/core/GameObject.h"

void AdsManager::Awake() {
  if (Instance) return;
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void AdsManager::Update() {
  if (!isSuccessCallback) return;
  isSuccessCallback = false;
  std::function<void()> once = std::move(successCallback);
  successCallback = nullptr;
  if (once) once();
}
