#pragma once
// Shows a toast from anywhere: the toast of the loading screen's canvas, or of the HUD's canvas
// once a game hub exists. One toast at a time; a request while one shows is dropped.
#include <string>

#include "config/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "ui/Toast.h"

class ToastManager {
 public:
  ToastManager() = delete;

  static void Show(const std::string& text, float duration, ResourcesType resourcesType = ResourcesType::None);

  // Looked up together and kept until the canvas is gone (a scene change).
  inline static engine::Ref<engine::GameObject> canvas;
  inline static engine::Ref<engine::GameObject> theToast;
  inline static engine::Ref<Toast> curToast;

 private:
  static bool Find();
};
