/*
 * Entering and resuming activate the object before turning raycast blocking on; pausing and
 * exiting only turn the blocking off, so the object stays active.
 */
#include "ui/UIPanelBase.h"

#include "core/ComUtil.h"
#include "engine/platform/Log.h"

void UIPanelBase::Awake() { canvasGroup = ComUtil::GetOrAddComponent<engine::CanvasGroup>(gameObject()); }

// Every concrete panel gives its own name; the base has none to give.
std::string UIPanelBase::GetName() const {
  engine::Log::Error("UIPanelBase::GetName is not implemented: a panel must name itself");
  return {};
}

void UIPanelBase::OnEnter(const Args& /*args*/) {
  gameObject()->SetActive(true);
  PanelEnable(true);
}

void UIPanelBase::OnResume() {
  gameObject()->SetActive(true);
  PanelEnable(true);
}

void UIPanelBase::OnPause() { PanelEnable(false); }

void UIPanelBase::OnExit() { PanelEnable(false); }

void UIPanelBase::PanelEnable(bool enable) {
  // Without a group, as before Awake has run, the call changes nothing.
  if (engine::CanvasGroup* group = canvasGroup.get()) group->SetBlocksRaycasts(enable);
}
