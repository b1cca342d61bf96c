#include "hub/StartupComponents.h"

#include "core/AudioManager.h"
#include "core/GM.h"
#include "hub/HubComponents.h"
#include "core/LoadWorldTip.h"
#include "hub/Prepare.h"
#include "hub/Prepareloading.h"
#include "hub/Switchmaploading.h"
#include "core/TimeManager.h"
#include "hub/RegisterAll.h"
#include "services/MyZorvikSDK.h"
#include "offers/AdsManager.h"
#include "services/ReviewUI.h"
#include "hub/UIComponents.h"

void StartupComponents::Register() {
  RegisterAll<Prepare, Prepareloading, Switchmaploading, LoadWorldTip, AudioManager, MyZorvikSDK, TimeManager, GM,
              ReviewUI, AdsManager>();
  HubComponents::Register();  // the world scenes'
  UIComponents::Register();   // the interface of both, and its links for start-up (toasts, the pop-up flag)
}
