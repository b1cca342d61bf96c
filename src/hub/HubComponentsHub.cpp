/*
 * Registers the hub with the camera components, the HUD and its animations; GameSceneManager is
 * left to the facilities' list, so it does not appear here although its header is included.
 */
#include "core/Cam360View.h"
#include "core/CameraDepthMode.h"
#include "core/FlyCoin.h"
#include "core/ObjectsShowOrHide.h"
#include "hub/CameraManager.h"
#include "hub/GameManager.h"
#include "hub/GameSceneManager.h"
#include "hub/HubComponents.h"
#include "hub/RegisterAll.h"
#include "hud/PlayUI.h"
#include "hud/ProfitAni.h"
#include "hud/X2HeadAni.h"
#include "ui/ProgressAnimation.h"
#include "ui/RockerPanel.h"
#include "ui/SceneCanvas.h"

void HubComponents::RegisterHub() {
  RegisterAll<GameManager, CameraManager, CameraDepthMode, Cam360View, FlyCoin, PlayUI,
              RockerPanel, SceneCanvas>();
  RegisterAll<X2HeadAni, ProgressAnimation, ProfitAni>();
  RegisterAll<ObjectsShowOrHide>();
}
