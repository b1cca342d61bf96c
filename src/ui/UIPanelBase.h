#pragma once
// A managed panel driven through its group: entering and resuming show it and let it take
// input; pausing and exiting stop the input and leave it visible. Concrete panels name
// themselves.
#include "engine/ui/CanvasGroup.h"
#include "ui/UIBase.h"

class UIPanelBase : public UIBase {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;

  std::string GetName() const override;
  UIShowType GetShowType() const override { return UIShowType::Normal; }
  bool IsIntoStack() const override { return true; }
  void OnEnter(const Args& args) override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;
  void OnUpdate(const Args& /*args*/) override {}
  void PanelEnable(bool enable);

 protected:
  void Awake() override;
};
