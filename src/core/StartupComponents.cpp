/*
 * Enters the component types used by the start-up scenes into the engine's registry, each under a
 * string name. Register takes the UI toolkit's types first and then the game's own, and keeps no
 * state of its own.
 */
#include "core/StartupComponents.h"

#include "core/AudioManager.h"
#include "core/GM.h"
#include "core/LoadWorldTip.h"
#include "core/Prepare.h"
#include "core/Prepareloading.h"
#include "core/Switchmaploading.h"
#include "core/TimeManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/MyZorvikSDK.h"
#include "services/ReviewUI.h"

void StartupComponents::Register() {
  using engine::ComponentRegistry;
  // The UI toolkit's own types, as far as these scenes use them; registering a type again
  // under its own name changes nothing.
  ComponentRegistry::Register<engine::RectTransform>("RectTransform");
  ComponentRegistry::Register<engine::Canvas>("Canvas");
  ComponentRegistry::Register<engine::CanvasGroup>("CanvasGroup");
  ComponentRegistry::Register<engine::Image>("Image");
  ComponentRegistry::Register<engine::Text>("Text");

  // The game's own components. Each name is a literal separate from the C++ type, so renaming a
  // class does not change the name it is registered under; anything that refers to a component by
  // that string depends on the literal staying the same.
  ComponentRegistry::Register<Prepare>("Prepare");
  ComponentRegistry::Register<Prepareloading>("Prepareloading");
  ComponentRegistry::Register<Switchmaploading>("Switchmaploading");
  ComponentRegistry::Register<LoadWorldTip>("LoadWorldTip");
  ComponentRegistry::Register<AudioManager>("AudioManager");
  ComponentRegistry::Register<MyZorvikSDK>("MyZorvikSDK");
  ComponentRegistry::Register<TimeManager>("TimeManager");
  ComponentRegistry::Register<GM>("GM");
  ComponentRegistry::Register<ReviewUI>("ReviewUI");
}
