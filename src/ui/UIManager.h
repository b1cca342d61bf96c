#pragma once
// A name-addressed panel manager with a back stack: panels register by name or load from the
// resources by name under the UI root; showing a stack panel pauses the one below it, hiding it
// resumes that one. The game's own panels open and close themselves; this serves panels that
// want a managed stack.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/SingletonAutoMono.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/UIBase.h"

class UIManager : public SingletonAutoMono<UIManager> {
 public:
  std::vector<engine::Ref<UIBase>> UIList;  // panels placed by the author
  std::map<std::string, engine::Ref<UIBase>> m_nameUIDict;
  std::vector<engine::Ref<UIBase>> m_uiStack;  // back is the top
  engine::Ref<engine::GameObject> m_gobjUIParent;  // the scene object "Canvas"
  std::string m_strUIPath = "/UI/";

  void InitUIMessage();
  // The first panel registered under a name keeps it.
  void AddUIBase(UIBase* uIBase);
  // Registered, or loaded from the resources and registered; null when neither.
  UIBase* GetUIBase(const std::string& uiName);
  void ShowUI(const std::string& uiName, const UIBase::Args& args = {});
  void HideUI(const std::string& uiName);
  void ExitUI(const std::string& uiName);
  void PushStack(UIBase* ui);
  void PopStack(UIBase* ui);
  UIBase* Top() const { return m_uiStack.empty() ? nullptr : m_uiStack.back().get(); }

  static constexpr auto Fields() { return std::tuple{SW_FIELD(UIManager, UIList)}; }

 private:
  UIBase* Registered(const std::string& uiName) const;
};
