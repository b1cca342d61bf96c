#pragma once
// The base of every panel the panel manager drives: its registry name, how it is shown, whether
// it goes on the back stack, and what it does on entering, pausing, resuming and exiting.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "ui/UIShowType.h"
#include "ui/UIStatus.h"

class UIBase : public engine::Behaviour {
 public:
  using Args = std::vector<std::any>;

  UIStatus m_UIStatus = UIStatus::None;
  UIStatus CurrentStatus() const { return m_UIStatus; }

  virtual std::string GetName() const = 0;
  virtual UIShowType GetShowType() const { return UIShowType::Normal; }
  virtual bool IsIntoStack() const { return false; }
  virtual void OnEnter(const Args& args) = 0;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
  virtual void OnExit() = 0;
  virtual void OnUpdate(const Args& args) = 0;
};
