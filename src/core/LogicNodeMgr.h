#pragma once
#include "core/LogicNode.h"

// The root of the update tree and event bus: one per scene, found or made on first use, and
// stepped by the engine's frame. It goes with its scene, and with it every listener, leaf and
// queued event; the first use in the next scene makes a fresh, empty root.
class LogicNodeMgr final : public LogicNode {
 public:
  // The cached root if alive; else a live one in the scene; else a new object "LogicNodeMgr".
  static LogicNodeMgr* Instance();
  // True while a live root is cached. Teardown code tests it before detaching, so that
  // shutting down never makes a root.
  static bool IsInitialized();

  // Each frame the frame step (deferred changes, queued events) and then the per-frame leaves;
  // each physics step and each late-frame phase their own leaves.
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
};
