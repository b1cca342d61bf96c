#include "core/LogicNodeMgr.h"

#include "core/SingletonAutoMono.h"

// The root follows the scene-component singleton rule: cached, else found, else made on an
// object named after its type.
LogicNodeMgr* LogicNodeMgr::Instance() { return SingletonAutoMono<LogicNodeMgr>::Instance(); }

bool LogicNodeMgr::IsInitialized() { return SingletonAutoMono<LogicNodeMgr>::IsInitialized(); }

void LogicNodeMgr::Update() {
  OnLogicFrameRoot();
  OnUpdateRoot();
}

void LogicNodeMgr::FixedUpdate() { OnFixedUpdateRoot(); }

void LogicNodeMgr::LateUpdate() { OnLateUpdateRoot(); }
