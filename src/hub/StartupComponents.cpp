#include "hub/StartupComponents.h"

#include "core/AudioManager.h"
#include "core/GM.h"
#include "hub/HubComponents.h"
#include "core/LoadWorldTip.h"
#include "hub/Prepare.h"
#include "hub/Prepareloading.h"
#include "hub/Switchmaploading.h"
#include "core/TimeManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/MyZorvikSDK.h"
#include "services/ReviewUI.h"
#include "hub/UIComponents.h"

void StartupComponents::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Prepare>("Prepare");
  ComponentRegistry::Register<Prepareloading>("Prepareloading");
  ComponentRegistry::Register<Switchmaploading>("Switchmaploading");
  ComponentRegistry::Register<LoadWorldTip>("LoadWorldTip");
  ComponentRegistry::Register<AudioManager>("AudioManager");
  ComponentRegistry::Register<MyZorvikSDK>("MyZorvikSDK");
  ComponentRegistry::Register<TimeManager>("TimeManager");
  ComponentRegistry::Register<GM>("GM");
  ComponentRegistry::Register<ReviewUI>("ReviewUI");
  HubComponents::Register();  // the world scenes'
  UIComponents::Register();   // the interface of both, and its links for start-up (toasts, the pop-up flag)
}
