/*
 * Finds the toast of the current canvas, keeps it for later calls, and brings it to the front
 * before passing a message on.
 */
#include "ui/ToastManager.h"

#include "engine/platform/Log.h"
#include "core/UIServices.h"

bool ToastManager::Find() {
  // The references turn false once their objects are destroyed, which forces a new lookup; until
  // then the cached canvas stays in use even if a hub has appeared since.
  if (canvas && curToast) return true;
  UIServices& services = UIServices::Current();
  engine::GameObject* holder =
      services.HasHub() ? services.HudCanvas() : engine::GameObject::Find("PrepareLoadingCanvas");
  canvas = holder;
  theToast.reset();
  curToast.reset();
  if (!holder) return false;
  if (engine::Transform* node = holder->transform()->Find("Toast")) {
    theToast = node->gameObject();
    curToast = node->gameObject()->GetComponent<Toast>();
  }
  return static_cast<bool>(curToast);
}

void ToastManager::Show(const std::string& text, float duration, ResourcesType resourcesType) {
  if (!Find()) {
    engine::Log::Warn("ToastManager: no toast to show \"{}\"", text);
    return;
  }
  theToast->transform()->SetAsLastSibling();
  curToast->ShowToast(text, duration, resourcesType);
}
